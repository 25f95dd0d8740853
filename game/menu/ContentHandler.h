// The level panel's pages of four level buttons: it opens on the page of the player's progress
// and pages forward and back with wrap-around.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class ContentHandler final : public eng::Behaviour {
public:
    static constexpr int kLevelsPerPage = 4;

    std::vector<eng::Ref<eng::GameObject>> contents;  ///< the pages, in order
    int tempContent = 0;      ///< page shown
    int contentToEnable = 0;  ///< page of the player's progress
    int unlockedLevels = 0;   ///< progress value read from the store

    void OnEnable() override;
    const eng::OpTable& Ops() const override;

    /// Shows the page of the player's progress (mode 3 reads its own key, every other mode mode 0's).
    void CheckLevels();
    void nextContent();
    void prevContent();
    void DisableAllContents();

private:
    void ShowPage(int page);
};

}  // namespace game
