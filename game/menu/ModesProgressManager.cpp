/*
 * Reads the saved career progress each time the object is enabled and writes it as a percentage to
 * the label and the bar.
 */
#include "game/menu/ModesProgressManager.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levelflow/SaveKeys.h"

#include <string>

namespace game {

void ModesProgressManager::UpdateProgressStatus() {
    if (!isCareerMode) return;
    ENG_CHECK_OR_RETURN(totalLevels > 0,
                        "ModesProgressManager: totalLevels is {}, the career bar is left as it was; it must be the "
                        "career's level count (above 0)", totalLevels);
    // Dividing by an int is exact enough here because the count is cast first: 7 of 30 gives
    // 23.33, which the label cuts to 23% while the bar keeps the fraction.
    progress = static_cast<float>(eng::PlayerPrefs::GetInt(SaveKeys::LevelProgressKey(0), 0)) / totalLevels * 100.0f;
    if (eng::Text* t = progressPercentageText.get()) t->text = std::to_string(static_cast<int>(progress)) + "%";
    if (eng::Slider* s = progressSlider.get()) s->SetValue(progress);
}

}  // namespace game
