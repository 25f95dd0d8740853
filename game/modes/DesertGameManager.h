// The desert area's manager: its teleport buttons and the ads that pay for a trip, the count of
// the mission mummies (replacements, then the lab's reveal), the lab door and its boss, the exit
// sequence after the boss, and the treasure box. One per level scene, reached through `instance`.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

#include <vector>

namespace eng {
class Animator;
}

namespace game {

class CreateAI;

class DesertGameManager : public eng::Behaviour {
public:
    static inline DesertGameManager* instance = nullptr;

    /// Coins in the treasure box.
    static constexpr int kTreasureCoins = 5000;
    /// The mission-mummy death that reveals the lab.
    static constexpr int kLabRevealCount = 7;
    /// Real seconds from a granted trip to its cutscene.
    static constexpr float kTeleportDelay = 2.0f;
    /// Real seconds before the lab reveal and the exit show; game / real seconds they stay.
    static constexpr float kSequenceLead = 3.0f;
    static constexpr float kSequenceShow = 5.0f;

    eng::Ref<eng::GameObject> tpsControls;
    eng::Ref<CreateAI> _createAiCamera;                 ///< the desert's traffic spawner
    std::vector<eng::Ref<eng::Transform>> mummySpawnPoints;
    eng::Prefab mummyTemplate;
    eng::Ref<eng::Animator> labDoorAnimator;            ///< enabling it opens the door
    eng::Ref<eng::GameObject> labEntranceParticle, labEntranceObjectivePanel, labEntranceCamera, labBoss;
    eng::Ref<eng::GameObject> teleportToDesertButton, teleportToCityBtn;
    eng::Ref<eng::GameObject> exitObjectivePanel, exitCutSceneCamera, exitTeleportDevice, exitEnemies;
    eng::Ref<eng::GameObject> teleportDeviceTemp;       ///< the device the robot stands at
    eng::Ref<eng::GameObject> teleportToDesertNotificationPanel, teleportToCityNotificationPanel;
    eng::Ref<eng::GameObject> teleportToDesertPopup, teleportToCityPopup, checkConnectionPopup;
    eng::Ref<eng::Transform> mummyParent;               ///< where replacements are put; empty: the scene root
    int totalMummyEnemies = 7;  ///< deaths after which no replacement is spawned
    int mummyCounter = 0;       ///< mission mummies killed so far

    void Awake() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    // --- Teleport to the desert ---
    void EnableTeleportToDesertBtn(eng::GameObject& device);
    void DisableTeleportToDesertBtn();
    void OnTeleportToDesertBtnClick();
    void ShowRewardedInterstitalForTeleToDesert();
    void GiveTeleportToDesertReward();
    // --- Teleport to the city ---
    void EnableTeleportToCityBtn(eng::GameObject& device);
    void DisableTeleportToCityBtn();
    void OnTeleportToCityBtnClick();
    void ShowRewardedInterstitalForTeleToCity();
    void GiveTeleportToCityReward();
    /// Hides either pop-up (its cancel button): the player stays where they are.
    void OnTeleportPopupCancel();

    // --- The desert's chain ---
    /// A mission mummy died: count it, replace it, or reveal the lab on the seventh.
    void OnEnemyDeath();
    void SpawnDesertEnemy();
    void OnEnemyClearance();
    eng::Routine OnEnemyClearanceCall();
    eng::Routine OnShowLabEntranceComplete();
    void OnLabEntrance();
    void OnLabBossDeath();
    eng::Routine OnLabBossDeathCall();
    void CollectTreasureBox();

private:
    eng::Routine TeleportRoutine(bool toCity);
    void StartTeleport(bool toCity);
};

}  // namespace game
