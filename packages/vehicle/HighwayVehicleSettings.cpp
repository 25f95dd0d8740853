/*
 * Keeps one profile in a function-local static, built on first call.
 */
#include "packages/vehicle/HighwayVehicleSettings.h"

namespace vehicle {

HighwayVehicleProfile& HighwayVehicleSettings() {
    static HighwayVehicleProfile profile;
    return profile;
}

}  // namespace vehicle
