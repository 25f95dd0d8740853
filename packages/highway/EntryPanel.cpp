/*
 * Lets the player pick a body and the time of day, and starts the race. The choices live in
 * PlayerPrefs and not in the panel: each action writes there, then Refresh() reads everything back
 * and redraws. The static functions apply the same ownership rules without a panel.
 */
#include "packages/highway/EntryPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "packages/highway/ScoreTable.h"

#include <algorithm>

namespace highway {

// The results are indexes into the full bodies list, not positions among the owned ones; the
// stored choice uses the same numbering.
std::vector<int> EntryPanel::OwnedOf(const std::vector<BodyChoice>& bodies, const std::function<bool(int owner)>& owns) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(bodies.size()); ++i)
        if (!owns || owns(bodies[static_cast<size_t>(i)].owner)) out.push_back(i);
    return out;
}

int EntryPanel::ChosenOf(const std::vector<BodyChoice>& bodies, const std::function<bool(int owner)>& owns) {
    const std::vector<int> owned = OwnedOf(bodies, owns);
    // This 0 is also returned for an empty list, so callers must check the range before indexing,
    // as Refresh() does.
    if (owned.empty()) return 0;
    const int stored = eng::PlayerPrefs::GetInt(kBodyKey, owned.front());
    // The stored index may be out of range or belong to a body the player doesn't own; searching
    // the owned list rejects both.
    return std::find(owned.begin(), owned.end(), stored) != owned.end() ? stored : owned.front();
}

bool EntryPanel::Night() { return eng::PlayerPrefs::GetInt(kNightKey, 0) == 1; }

void EntryPanel::Step(int direction) {
    const std::vector<int> owned = OwnedBodies();
    if (owned.empty()) return;
    const auto at = std::find(owned.begin(), owned.end(), chosen()) - owned.begin();
    const auto n = static_cast<long>(owned.size());
    // Steps within the owned list and wraps at both ends. With owned {0, 2, 5} and 0 chosen,
    // Previous gives (-1 % 3 + 3) % 3 = 2, which is body 5; without the added n the index would be
    // negative.
    eng::PlayerPrefs::SetInt(kBodyKey, owned[static_cast<size_t>(((at + direction) % n + n) % n)]);
    Refresh();
}

void EntryPanel::Next() { Step(1); }
void EntryPanel::Previous() { Step(-1); }

void EntryPanel::ToggleNight() {
    eng::PlayerPrefs::SetInt(kNightKey, Night() ? 0 : 1);
    Refresh();
}

void EntryPanel::Play() {
    if (sceneName.empty()) {
        eng::Log::Error("EntryPanel: no race scene set; PLAY does nothing");
        return;
    }
    // Stores the resolved choice, because chosen() may have fallen back to the first owned body.
    // It has to be written before the race scene loads.
    eng::PlayerPrefs::SetInt(kBodyKey, chosen());
    eng::SceneManager::LoadScene(sceneName);
}

void EntryPanel::Refresh() {
    const int body = chosen();
    if (eng::Text* t = bodyName.get())
        t->text = body < static_cast<int>(bodies.size()) ? bodies[static_cast<size_t>(body)].name : std::string();
    if (eng::Text* t = bodyDetail.get())
        t->text = body < static_cast<int>(bodies.size()) ? bodies[static_cast<size_t>(body)].detail : std::string();
    if (eng::Text* t = timeOfDay.get()) t->text = Night() ? "NIGHT" : "DAY";
    if (eng::Text* t = bestScores.get()) {
        // Loaded afresh on each refresh, so runs saved since the last one show up.
        ScoreTable table(scoreKey);
        table.Load();
        std::string lines;
        const auto& e = table.entries();
        for (int i = 0; i < std::min(scoresShown, static_cast<int>(e.size())); ++i) {
            const ScoreEntry& s = e[static_cast<size_t>(i)];
            lines += std::to_string(i + 1) + ".  " + std::to_string(s.score) + "   " + std::to_string(s.metres) + " m\n";
        }
        t->text = lines.empty() ? std::string("No runs yet.\nSet the first record!") : lines;
    }
    if (onBodyShown) onBodyShown(body);
}

void EntryPanel::OnEnable() { Refresh(); }

}  // namespace highway
