/*
 * Plays one timeline cutscene and hands over when it ends. Start sets the playback speed; events
 * then call in by op name, showCutSceneText for a caption and CutSceneComplete for the end, which
 * shows the next cutscene or, with none set, has GameEnable begin the level.
 */
#include "game/levelflow/CutScene_Script.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "game/levelflow/GameEnable.h"
#include "game/menu/SingleCharacotrDisplay.h"

namespace game {

const eng::OpTable& CutScene_Script::Ops() const {
    static const eng::OpTable table{
        eng::Op("CutSceneComplete", &CutScene_Script::CutSceneComplete),
        eng::Op<int>("showCutSceneText", &CutScene_Script::showCutSceneText),
    };
    return table;
}

void CutScene_Script::Start() {
    if (!TimeLineCutScene) {
        eng::Log::Error("CutScene_Script \"{}\": no timeline; give the cutscene its PlayableDirector", gameObject().name);
        return;
    }
    TimeLineCutScene->RebuildGraph();
    TimeLineCutScene->SetSpeed(speed);
}

void CutScene_Script::CutSceneComplete() {
    if (NextCutscene) {
        NextCutscene->SetActive(true);
    } else if (GameEnable* enabler = GameEnable::instance) {
        enabler->ActivateGame();
    } else {
        eng::Log::Error("CutScene_Script \"{}\": the last cutscene ended but the scene has no GameEnable",
                        gameObject().name);
    }
    // Runs on each path, the error one included, so a finished cutscene does not stay up; it comes
    // last, after its successor has been started.
    gameObject().SetActive(false);
}

void CutScene_Script::showCutSceneText(int index) {
    eng::Log::Debug("yea");
    if (index < 0 || index >= static_cast<int>(TextStrings.size())) {
        eng::Log::Error("CutScene_Script \"{}\": no caption {} (it has {})", gameObject().name, index,
                        TextStrings.size());
        return;
    }
    // With five captions and three clips, index 4 gets a null voice and its text is still passed
    // on.
    eng::AudioClipRef voice = index < static_cast<int>(audioClips.size()) ? audioClips[index] : nullptr;
    if (textScript) textScript->ShowText(TextStrings[index], voice);
    else eng::Log::Warn("CutScene_Script \"{}\": no caption display for \"{}\"", gameObject().name, TextStrings[index]);
}

}  // namespace game
