/*
 * Forwards a cutscene's named events to cutScene_Script, both the end and the captions. When no
 * script is set the event is logged as an error and dropped, so nothing is ended or shown from
 * here.
 */
#include "game/levelflow/CutSceneEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/levelflow/CutScene_Script.h"

namespace game {

const eng::OpTable& CutSceneEvent::Ops() const {
    static const eng::OpTable table{
        eng::Op("cutScene_end", &CutSceneEvent::cutScene_end),
        eng::Op<int>("showText", &CutSceneEvent::showText),
    };
    return table;
}

void CutSceneEvent::cutScene_end() {
    if (cutScene_Script) cutScene_Script->CutSceneComplete();
    else eng::Log::Error("CutSceneEvent on \"{}\": no cutscene to end; set cutScene_Script", gameObject().name);
}

// The index is passed on unchecked, so it must be one that showCutSceneText accepts.
void CutSceneEvent::showText(int index) {
    eng::Log::Debug("yesCAlled");
    if (cutScene_Script) cutScene_Script->showCutSceneText(index);
    else eng::Log::Error("CutSceneEvent on \"{}\": no cutscene for caption {}; set cutScene_Script", gameObject().name, index);
}

}  // namespace game
