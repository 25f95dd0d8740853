// Taps on 3D objects: on a click (press and release close together) it casts the camera's ray
// through the pointer, takes the nearest renderer whose object (or a parent) holds a behaviour
// marked eng::IPointerTarget, and sends OnPointerClick to that object's behaviours. Renderers are
// hit by their world bounds, which is plenty for showpieces standing apart. Put it on the object
// of the camera that looks at them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"

#include <map>

namespace eng {
class Camera;
}

namespace game {

class ObjectTapPicker final : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> camera;  ///< casts the rays; default the camera on this object, else the main camera
    float clickSlop = 12.0f;       ///< pixels a pointer may move between press and release; default 12

    void Update() override;

    /// Distance along `ray` to the box, or a negative value when it misses.
    static float Hit(const eng::Ray& ray, const eng::Bounds& box);
    /// Sends a click at `screen` (window pixels, y down) as a tap there would; true when something took it.
    bool ClickAt(eng::Vec2 screen, int pointerId = 0);

private:
    std::map<int, eng::Vec2> downAt_;
};

}  // namespace game
