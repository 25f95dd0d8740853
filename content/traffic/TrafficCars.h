// Traffic cars: real cars on ray-cast wheels, each kind in several paints, driven along the road
// network by the traffic driver. Every car can be destroyed (a car kill) and leaves a wreck.
#pragma once

#include "content/traffic/TrafficArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <memory>
#include <vector>

namespace roads {
class RoadNetwork;
}

namespace content {

/// One traffic car of `kind` in `paint`, driving `network`: root tagged "AIVehicle" (the chassis
/// collider), its "Body" tagged "Vehicle" (the cabin collider), on the traffic layer.
eng::GameObject& MakeTrafficCar(TrafficArt::CarKind kind, const eng::Color& paint, std::shared_ptr<const roads::RoadNetwork> network);
/// The spawner's car templates: the two police cars first, then every civilian kind in turns of paint.
std::vector<eng::Prefab> TrafficCarTemplates(std::shared_ptr<const roads::RoadNetwork> network);

}  // namespace content
