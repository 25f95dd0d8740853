// The level's rewards beyond the completion itself: the drive-time ladder on the driving HUD,
// the completion screen's double-reward video, and the star rating prompt.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {
class MainManager;
}  // namespace game

namespace content {

/// The ladder's bar, goal markers and goal text, counting while `drivingCanvas` is shown.
void BuildDriveRewards(eng::GameObject& drivingCanvas);
/// The double-reward button and its success note on the completion screen's `card`.
void BuildDoubleRewardOffer(eng::GameObject& completedPanel, eng::Transform& card);
/// The rating prompt: five stars, RATE and LATER; it hides itself after a while.
void BuildRatingPanel(game::MainManager& mm, eng::Transform& panels);

}  // namespace content
