/*
 * Caches the timeline on this object in Awake and plays it on request from a rebuilt graph.
 */
#include "game/menu/PlayerSelection_cutSceneScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"

namespace game {

const eng::OpTable& PlayerSelection_cutSceneScript::Ops() const {
    static const eng::OpTable table{eng::Op("Play", &PlayerSelection_cutSceneScript::Play)};
    return table;
}

void PlayerSelection_cutSceneScript::Awake() { CurrentCutScene = GetComponent<eng::PlayableDirector>(); }

void PlayerSelection_cutSceneScript::OnEnable() {
    if (auto* a = GetComponent<eng::Animator>()) a->SetEnabled(true);
}

void PlayerSelection_cutSceneScript::Play() {
    eng::PlayableDirector* d = CurrentCutScene.get();
    // Without a timeline on this object there is nothing to play, so the call ends quietly.
    if (!d) return;
    d->RebuildGraph();
    // Read at each call, so a changed speed applies from the next Play.
    d->SetSpeed(CutScenePlaySpeed);
    d->Play();
}

}  // namespace game
