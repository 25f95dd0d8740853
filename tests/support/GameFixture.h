// The engine fixture for tests of the game and above: the session the game carries between
// scenes (mode, level, character, level counter, opening skip) starts at its defaults and is put
// back after, so no test inherits the last one's choices whatever order they run in.
// Header only: the engine's own tests link no game code.
#pragma once

#include "game/levelflow/Session.h"
#include "support/EngineFixture.h"

namespace eng::test {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        game::Session::Reset();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        game::Session::Reset();
    }
};

}  // namespace eng::test
