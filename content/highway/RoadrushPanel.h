// The menu's entry panel of the highway game (mode 2): the best runs, the choice of body among
// those the player owns, day or night, PLAY, and BACK to the mode selection.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace content::highway {

/// Builds the panel ("RoadrushPanel", hidden) under `parent`.
eng::GameObject& BuildRoadrushPanel(eng::Transform& parent);

}  // namespace content::highway
