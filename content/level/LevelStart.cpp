/*
 * Does nothing unless both manager instances exist; otherwise the level manager, if still due, is
 * initialized before the forms, and the robot clip replaces whatever the music source held.
 */
#include "content/level/LevelStart.h"

#include "engine/audio/AudioSource.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"

namespace content {

void LevelStart::Start() {
    game::MainManager* mm = game::MainManager::instance;
    game::TransformHandler* th = game::TransformHandler::instance;
    if (!mm || !th) return;
    if (!openedBySkyDive) mm->InitializeGame();
    th->InitializeGame();
    if (mm->mainAudioSource && mm->robotClip) {
        mm->mainAudioSource->clip = mm->robotClip;
        mm->mainAudioSource->Play();
    }
}

}  // namespace content
