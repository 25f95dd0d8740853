// The field-of-view test droids and their weapons share: is a box inside an eye's cone and
// distance band? No line of sight is checked here; AISight adds the ray.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Transform.h"

namespace game {

struct Sight {
    /// True when `bounds` lies between rangeMin and rangeMax of `eye` and within half of `fov`
    /// (degrees) of its forward axis, by its centre or, failing that, its top or bottom edge.
    static bool IsVisible(const eng::Bounds& bounds, const eng::Transform& eye, float fov, float rangeMin,
                          float rangeMax);
};

}  // namespace game
