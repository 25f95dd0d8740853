/*
 * Starts a reveal whenever the panel is enabled. Items are taken in list order, each paired with
 * the place of the same index, and the tweens are not awaited. With the default wait of 0.5 s, one
 * item lands about when the next sets off.
 */
#include "game/levelflow/CompletePanel.h"

#include "engine/core/Log.h"
#include "packages/tween/Tween.h"

namespace game {

void CompletePanel::OnEnable() { StartCoroutine(Reveal()); }

eng::Routine CompletePanel::Reveal() {
    if (_pos.size() < objects.size())
        eng::Log::Error("CompletePanel on {}: {} items but {} places; the extra items stay hidden", gameObject().name,
                        objects.size(), _pos.size());
    const size_t count = std::min(objects.size(), _pos.size());
    for (size_t i = 0; i < count; ++i) {
        // Real time: the panels this reveals are shown with the game stopped (time scale 0).
        co_await eng::WaitForSecondsRealtime(time);
        // An empty entry is skipped only after its wait, so it leaves a gap in the rhythm.
        if (!objects[i] || !_pos[i]) continue;
        eng::GameObject& item = *objects[i];
        item.SetActive(true);
        tween::TweenOptions fly;
        fly.time = kFlySeconds;
        fly.ease = tween::Ease::InOutBack;
        fly.ignoreTimeScale = true;
        tween::Tween::MoveTo(item, _pos[i]->position(), fly);
        tween::Tween::ScaleTo(item, _pos[i]->localScale(), fly);
    }
}

}  // namespace game
