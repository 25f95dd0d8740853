/*
 * Spins an object about its y axis, independent of frame rate.
 */
#include "content/menu/ShowWhileEnabled.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void Turntable::Update() { transform().Rotate({0, degreesPerSecond * eng::Time::deltaTime, 0}); }

}  // namespace content
