/*
 * Finds the loaded city's map component by searching for its type.
 */
#include "content/city/CityMap.h"

#include "engine/core/Prefab.h"

namespace content {

CityMap* CityMap::Find() { return eng::FindObjectOfType<CityMap>(true); }

}  // namespace content
