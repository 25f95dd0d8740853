// A headless engine with the scripted ad network in place of the demo one, and a helper that
// starts the ad manager and waits until its first loads have been answered.
#pragma once

#include "engine/core/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Settings.h"
#include "game/ads/AdsManager.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/EngineFixture.h"

#include <memory>

namespace game::test {

class AdsManagerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
        InstallNetwork();
    }
    void TearDown() override {
        net.reset();
        EngineTest::TearDown();
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
    }
    void InstallNetwork() {
        net = std::make_shared<ads::ScriptedAdNetwork>();
        ads::AdSystem::Get().SetNetworks(net, net);
    }
    /// A manager on a fresh root object, 2 s in: every first load requested and answered.
    AdsManager& StartManager() {
        auto& m = eng::GameObject::Create("AdsManager").AddComponent<AdsManager>();
        RunFor(2.1);
        net->ClearCalls();
        return m;
    }

    std::shared_ptr<ads::ScriptedAdNetwork> net;
};

}  // namespace game::test
