// The renderers, cameras and lights that are enabled on active objects right now, in the order
// they were enabled. Components add and remove themselves in OnEnable / OnDisable, so nothing
// here ever points at a hidden or destroyed component.
#pragma once

#include <vector>

namespace eng {

class MeshRenderer;
class Camera;
class Light;

/// A component's place in a RenderWorld list; copies start outside any list.
struct RenderSlot {
    int index = -1;
    RenderSlot() = default;
    RenderSlot(const RenderSlot&) {}
    RenderSlot& operator=(const RenderSlot&) { return *this; }
};

namespace RenderWorld {

const std::vector<MeshRenderer*>& Renderers();
/// In enable order; Camera::main() takes the first tagged one.
const std::vector<Camera*>& Cameras();
const std::vector<Light*>& Lights();

void Add(MeshRenderer& r, RenderSlot& slot);
void Remove(MeshRenderer& r, RenderSlot& slot);
void Add(Camera& c);
void Remove(Camera& c);
void Add(Light& l);
void Remove(Light& l);

}  // namespace RenderWorld
}  // namespace eng
