// A headless engine whose preference store starts empty and is dropped after, so no test sees
// another's balances or best runs.
#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace highway::test {

class PrefsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        eng::PlayerPrefs::Close();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::PlayerPrefs::Close();
    }
};

}  // namespace highway::test
