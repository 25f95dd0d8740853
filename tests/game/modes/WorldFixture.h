// The pieces the desert, board and world-trigger tests share: a level manager with its coin
// counter, the desert managers with their panels and buttons, a robot body that feels trigger
// volumes, and the scripted ad network behind a live ad manager.
#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/DesertGameManager.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/GameFixture.h"

#include <memory>
#include <string>

namespace game::test {

inline eng::GameObject& Obj(const std::string& name, bool active = true, eng::Transform* parent = nullptr) {
    eng::GameObject& go = parent ? eng::GameObject::Create(name, *parent) : eng::GameObject::Create(name);
    go.SetActive(active);
    return go;
}

class WorldTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
        eng::Analytics::ClearCaptured();
        eng::Time::timeScale = 1.0f;
        eng::Network::SetOverride(true);
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);  // a returning player: no controls tutorial
        net = std::make_shared<ads::ScriptedAdNetwork>();
        ads::AdSystem::Get().SetNetworks(net, net);
    }
    void TearDown() override {
        net.reset();
        eng::Network::SetOverride(std::nullopt);
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
        eng::Time::timeScale = 1.0f;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

    /// The ad manager with its first loads answered.
    AdsManager& Ads() {
        if (!AdsManager::instance) {
            eng::GameObject::Create("AdsManager").AddComponent<AdsManager>();
            RunFor(2.1);
            net->ClearCalls();
        }
        return *AdsManager::instance;
    }

    /// A level manager with a coin counter and coin notice.
    MainManager& Level() {
        eng::GameObject& go = Obj("Level");
        auto& mm = go.AddComponent<MainManager>();
        mm.pointsToScore = {1000000};
        mm.coinsText = Obj("Coins").AddComponent<eng::Text>();
        mm.coins = Obj("CoinNotice", false);
        mm.fillYourNitroNotification = Obj("FillNitro", false);
        mm.switchToVehicleForNitroNotification = Obj("SwitchForNitro", false);
        return mm;
    }

    /// The desert's manager with every panel, button and sequence object, hidden.
    DesertGameManager& Desert() {
        eng::GameObject& go = Obj("Desert");
        auto& d = go.AddComponent<DesertGameManager>();
        d.tpsControls = Obj("TpsControls");
        d.labEntranceParticle = Obj("LabParticle", false);
        d.labEntranceObjectivePanel = Obj("LabObjective", false);
        d.labEntranceCamera = Obj("LabCamera", false);
        d.labBoss = Obj("LabBoss", false);
        d.teleportToDesertButton = Obj("ToDesertBtn", false);
        d.teleportToCityBtn = Obj("ToCityBtn", false);
        d.exitObjectivePanel = Obj("ExitObjective", false);
        d.exitCutSceneCamera = Obj("ExitCamera", false);
        d.exitTeleportDevice = Obj("ExitDevice", false);
        d.exitEnemies = Obj("ExitEnemies", false);
        d.teleportToDesertNotificationPanel = Obj("ToDesertNote", false);
        d.teleportToCityNotificationPanel = Obj("ToCityNote", false);
        d.teleportToDesertPopup = Obj("ToDesertPopup", false);
        d.teleportToCityPopup = Obj("ToCityPopup", false);
        d.checkConnectionPopup = Obj("CheckConnection", false);
        eng::GameObject& spawner = Obj("DesertSpawner");
        d._createAiCamera = spawner.AddComponent<CreateAI>();
        return d;
    }

    /// A player body at `at` that feels trigger volumes, with its power handler's flags.
    static eng::GameObject& Body(bool robot, bool car, eng::Vec3 at = {0, 0, -100}) {
        eng::GameObject& go = Obj(robot ? "Robot" : "Car");
        go.tag = "Player";
        go.transform().SetPosition(at);
        go.AddComponent<eng::BoxCollider>().SetSize({1, 2, 1});
        go.AddComponent<eng::Rigidbody>().SetKinematic(true);
        auto& p = go.AddComponent<PowersHandler>();
        p.isRobot = robot;
        p.isCar = car;
        return go;
    }

    /// A trigger volume tagged `tag` at the origin.
    static eng::GameObject& Volume(const std::string& tag) {
        eng::GameObject& go = Obj(tag + "Volume");
        go.tag = tag;
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.SetSize({6, 4, 6});
        box.SetTrigger(true);
        return go;
    }

    std::shared_ptr<ads::ScriptedAdNetwork> net;
};

}  // namespace game::test
