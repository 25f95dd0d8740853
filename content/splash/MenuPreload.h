// Builds the menu scene in the background from the splash's first frames, held back until the
// splash loads it: the splash's timer leaves those frames with nothing to draw, and the menu then
// opens in the frame its bar is full instead of being built in one long frame after it.
#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace eng {
struct AsyncOperation;
}

namespace content {

class MenuPreload final : public eng::Behaviour {
public:
    void Start() override;
    /// 0..1: share of the menu's build done; 1 once every step ran, or when there is nothing to
    /// build (no menu registered).
    float progress() const;

private:
    std::shared_ptr<eng::AsyncOperation> load_;
};

}  // namespace content
