/*
 * Scales each turn by frame time, so the speed holds at any frame rate.
 */
#include "content/bodies/Spin.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void Spin::Update() { transform().Rotate(axis, degreesPerSecond * eng::Time::deltaTime, eng::Space::Self); }

}  // namespace content
