// One timeline cutscene of a chain: it plays at its own speed (half speed by default), shows its
// captions with their voices when the timeline's events ask, and at its end shows the next
// cutscene, or, after the last one, lets the level begin.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace eng {
class PlayableDirector;
}

namespace game {

class SingleCharacotrDisplay;

class CutScene_Script final : public eng::Behaviour {
public:
    eng::Ref<eng::PlayableDirector> TimeLineCutScene;  ///< this cutscene's timeline
    float speed = 0.5f;                                ///< playback speed; default 0.5 (half speed)
    eng::Ref<eng::GameObject> NextCutscene;            ///< shown when this one ends; empty: the level begins
    std::vector<std::string> TextStrings;              ///< captions by index
    std::vector<eng::AudioClipRef> audioClips;         ///< voice clip of each caption (may be shorter)
    eng::Ref<SingleCharacotrDisplay> textScript;       ///< the typewriter caption display

    void Start() override;
    const eng::OpTable& Ops() const override;

    /// The timeline's end: the next cutscene, or the level; then this cutscene hides.
    void CutSceneComplete();
    /// Shows caption `index` with its voice.
    void showCutSceneText(int index);
};

}  // namespace game
