// The real level scene loaded headless for a mode and level, as play finds it once the sky dive
// is over: a returning player (no tutorial), no opening, nothing ticked past the first frames.
#pragma once

#include "content/level/LevelScene.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace content::test {

class LoadedLevelTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterLevelScene();
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::skipLevelOpening = true;
    }

    /// Loads level `level` (zero-based) of `mode`; nullptr when the scene did not come up.
    game::MainManager* Load(int mode, int level) {
        game::MainMenuManager::modeIndex = mode;
        game::MainMenuManager::LevelNum = level;
        game::MainManager* before = game::MainManager::instance;
        eng::SceneManager::LoadScene("GamePlayBackUp");
        for (int i = 0; i < 30 && (game::MainManager::instance == nullptr || game::MainManager::instance == before); ++i)
            Tick();
        Tick();
        return game::MainManager::instance != before ? game::MainManager::instance : nullptr;
    }
};

}  // namespace content::test
