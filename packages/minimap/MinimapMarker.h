// A marker on the map: a flat shape on the map layer over a world object. It follows that object
// (or stays where it was put) and, when asked, turns with it — the player's arrow. Switching the
// marker's object on and off is how a game shows and hides what the map points at.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace minimap {

enum class MarkerShape { Disc, Arrow, Square };

class MinimapMarker : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> follow;                 ///< empty: the marker keeps its place
    std::function<eng::Transform*()> followWhat;     ///< asked every frame before `follow`, when set
    bool turnWithFollow = false;                     ///< face the way the followed object faces
    float mapHeight = -200.0f;                       ///< the marker's height (on the map layer's plane)

    /// A marker of `shape`, `size` metres across, in `color`, on `mapLayer` at height `mapY`.
    static MinimapMarker& Create(const std::string& name, MarkerShape shape, float size, const eng::Color& color,
                                 int mapLayer, float mapY, eng::Transform* parent = nullptr);

    void LateUpdate() override;
};

}  // namespace minimap
