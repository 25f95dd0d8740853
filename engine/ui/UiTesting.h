// Taps and drags by object path for tests and bot scripts. They go through Input like a
// player's finger, so the next frame's BeginFrame dispatches them: call, then Tick once.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace eng::ui {

/// Finds `path` ("Canvas/Panel/PlayButton", matched by its last names like GameObject::Find),
/// checks its rect centre is on screen and not covered, and queues a press and release there.
/// False, with a log line saying why, when it is missing, hidden, off screen or covered.
bool TapObject(std::string_view path, int pointerId = 0);
/// Same for an object already in hand.
bool TapObject(const GameObject& go, int pointerId = 0);
/// Queues a press at the centre of `path`, `steps` moves totalling `delta` pixels, and a release.
bool DragObject(std::string_view path, Vec2 delta, int steps = 4, int pointerId = 0);
/// Drags the slider at `path` from its current value to `normalized` (0..1 of its range).
bool DragSlider(std::string_view path, float normalized, int pointerId = 0);

/// Why a press at the centre of `go` as drawn would not reach it (hidden, off screen, covered by
/// another widget); empty when it would. `centre` gets that point in window pixels either way.
std::string WhyUnreachable(const GameObject& go, Vec2& centre);

/// The object at `path`, hidden ones included (nullptr when there is none).
GameObject* FindIncludingHidden(std::string_view path);

}  // namespace eng::ui
