/*
 * Turns its object about the world's up axis, scaled by frame time.
 */
#include "content/showroom/Spinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace content {

void Spinner::Update() { transform().Rotate(eng::Vector3::up, degreesPerSecond * eng::Time::deltaTime, eng::Space::World); }

}  // namespace content
