// The corner map: an orthographic camera looking straight down on the map layer from above its
// target, turning with the target's heading so "up" on the map is always where the target faces.
// The map layer is the map's alone: while the view is enabled no other camera draws it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "packages/minimap/MapPlan.h"

namespace eng {
class Camera;
}

namespace minimap {

class MinimapView : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;  ///< followed; empty: the view stays where it is
    int mapLayer = 31;                ///< the layer of the map's geometry and markers
    /// Metres above the map plane; default 20. Close on purpose: a scene's distance fog counts
    /// from every camera, and a short-sighted scene (a fog ending a few hundred metres out) would
    /// fog a map seen from far above into one flat colour.
    float height = 20.0f;
    float radius = 60.0f;             ///< half the map's height on screen, in world metres
    bool rotateWithTarget = true;     ///< the map turns so the target always faces up

    /// Makes the view: a camera drawing only `mapLayer` into `rect` of the window (x, y, w, h as
    /// parts of it, y from the top), above every camera of depth below `depth`.
    static MinimapView& Create(const MapPlan& plan, int mapLayer, const eng::Vec4& rect, float depth = 50.0f);
    /// The map geometry of `plan`: one flat mesh on `mapLayer` at height `y` (its areas within
    /// half a metre above it; markers go higher).
    static eng::GameObject& BuildMap(const MapPlan& plan, int mapLayer, float y);

    void SetTarget(eng::Transform& t) { target = t; }
    /// Where a world point shows on the view, as parts of its rectangle (0..1, y from the top).
    eng::Vec2 ViewPointOf(const eng::Vec3& world) const;
    eng::Camera* camera() const;

    void LateUpdate() override;

private:
    void Place();
    void KeepOtherCamerasOffTheMap() const;
};

}  // namespace minimap
