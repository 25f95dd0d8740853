/*
 * Shows one page of level buttons at a time by switching every page off and then one on.
 * CheckLevels, run on enable and callable by name, turns the saved progress into a page;
 * nextContent and prevContent move on from tempContent, which all three keep in step with the
 * visible page. An empty list of pages ends each of them early.
 */
#include "game/menu/ContentHandler.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameModes.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MainMenuManager.h"

#include <algorithm>

namespace game {

const eng::OpTable& ContentHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("CheckLevels", &ContentHandler::CheckLevels),
        eng::Op("nextContent", &ContentHandler::nextContent),
        eng::Op("prevContent", &ContentHandler::prevContent),
        eng::Op("DisableAllContents", &ContentHandler::DisableAllContents),
    };
    return table;
}

void ContentHandler::OnEnable() { CheckLevels(); }

void ContentHandler::CheckLevels() {
    // Every mode but 3 pages by mode 0's progress, even a mode with a key of its own: kept as the
    // level panel has always behaved.
    const char* key = MainMenuManager::modeIndex == GameModes::JetsWar ? SaveKeys::LevelProgressKey(GameModes::JetsWar)
                                                                  : SaveKeys::LevelProgressKey(GameModes::LevelBased);
    unlockedLevels = eng::PlayerPrefs::GetInt(key, 0);
    DisableAllContents();
    // Integer division by four: progress 0 to 3 gives page 0, and progress 9 gives page 2. With
    // five pages, progress 20 gives page 5, which is pulled back to 4 below.
    int page = unlockedLevels / kLevelsPerPage;
    const int pages = static_cast<int>(contents.size());
    if (pages == 0) return;
    if (page >= pages || page < 0) {
        // Progress past the last page: open the last one rather than index past the list.
        eng::Log::Warn("ContentHandler: progress {} needs page {}, but the panel has {} pages", unlockedLevels, page, pages);
        page = std::clamp(page, 0, pages - 1);
    }
    tempContent = contentToEnable = page;
    ShowPage(page);
}

void ContentHandler::nextContent() {
    DisableAllContents();
    const int pages = static_cast<int>(contents.size());
    if (pages == 0) return;
    // With three pages, page 2 is followed by page 0.
    tempContent = tempContent + 1 >= pages ? 0 : tempContent + 1;
    eng::Log::Debug("Temp Content : {}", tempContent);
    ShowPage(tempContent);
}

void ContentHandler::prevContent() {
    DisableAllContents();
    const int pages = static_cast<int>(contents.size());
    if (pages == 0) return;
    tempContent = tempContent <= 0 ? pages - 1 : tempContent - 1;
    eng::Log::Debug("Temp Content : {}", tempContent);
    ShowPage(tempContent);
}

void ContentHandler::DisableAllContents() {
    for (const auto& c : contents)
        if (c) c->SetActive(false);
}

void ContentHandler::ShowPage(int page) {
    // An empty page reference is skipped, so that step shows a blank panel while tempContent still
    // moves.
    if (page >= 0 && page < static_cast<int>(contents.size()) && contents[page]) contents[page]->SetActive(true);
}

}  // namespace game
