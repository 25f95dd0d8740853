// The entry panel of the highway game: the player's best runs, which of the player's bodies
// drives (only the owned ones are offered), day or night, and PLAY, which opens the race scene.
// The choices are kept in the preference store, so the panel opens on the last ones.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Text;
}

namespace highway {

struct BodyChoice {
    std::string name;  ///< shown on the panel, e.g. "BLAZE CAR"
    int owner = 0;     ///< which character it belongs to (owns() is asked about this)
    std::string detail;  ///< a line under the name, e.g. how it handles
};

class EntryPanel final : public eng::Behaviour {
public:
    static constexpr const char* kBodyKey = "RoadrushBody";    ///< index into bodies of the last choice
    static constexpr const char* kNightKey = "RoadrushNight";  ///< 1 when the last run was at night

    std::vector<BodyChoice> bodies;                  ///< every body that could drive, in order
    std::function<bool(int owner)> owns;             ///< whether the player owns that character; empty: all owned
    std::string sceneName;                           ///< the race scene PLAY opens
    std::string scoreKey = "RoadrushScores";         ///< the score table shown
    int scoresShown = 5;                             ///< lines of the best-runs list; default 5
    eng::Ref<eng::Text> bodyName, bodyDetail, bestScores, timeOfDay;
    std::function<void(int body)> onBodyShown;       ///< a preview can follow the choice

    /// The body stored as chosen, when the player owns it; else the first owned one (0 when none).
    int chosen() const { return ChosenOf(bodies, owns); }
    /// The same for any list: what the race scene builds.
    static int ChosenOf(const std::vector<BodyChoice>& bodies, const std::function<bool(int owner)>& owns);
    /// Whether the next run is at night.
    static bool Night();
    /// Indexes of the bodies the player owns, in order.
    std::vector<int> OwnedBodies() const { return OwnedOf(bodies, owns); }
    static std::vector<int> OwnedOf(const std::vector<BodyChoice>& bodies, const std::function<bool(int owner)>& owns);

    void Next();
    void Previous();
    void ToggleNight();
    /// Stores the choices and loads the race scene.
    void Play();
    /// Shows the chosen body, the time of day and the best runs.
    void Refresh();

    void OnEnable() override;

private:
    void Step(int direction);
};

}  // namespace highway
