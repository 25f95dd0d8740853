/*
 * Runs a level scene from its start to its result: it picks the first-play tutorial or normal
 * play, turns kills into points and coins, and ends the run as won, failed or mission done. A kill
 * goes through Killed, which pays, redraws the HUD and lets CheckCompletion start the end
 * routines. Those routines share isWon and isFailed, and whichever end begins first shuts out the
 * other. Result panels stop the time scale, so the buttons that leave them have to set it back to
 * 1. Progress and balances are stored through LevelProgress and PlayerPrefs, which outlive the
 * scene.
 */
#include "game/levelflow/MainManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameModes.h"
#include "game/GameScenes.h"
#include "game/ads/AdsManager.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/behaviours/Show.h"
#include "game/combat/EquipWeapon.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/Controls_Tutorial.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/HandleMapIcons.h"
#include "game/levelflow/LevelController.h"
#include "game/levelflow/LevelProgress.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/SensitivityHandler.h"
#include "game/transform/TransformHandler.h"

namespace game {

namespace {

void SetText(const eng::Ref<eng::Text>& t, std::string value) {
    if (t) t->text = std::move(value);
}

// A panel switched on under a hidden parent does not count as showing.
bool IsShowing(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

/// The vehicle package keeps every vehicle's sounds under a child with this exact name.
constexpr const char* kSoundRoot = "All Audio Sources";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle and play start

void MainManager::Awake() {
    // The newest manager takes the pointer, even while an older one is still alive.
    instance = this;
    // The scale is a static value, so a 0 or the pause rate left by an earlier scene would
    // otherwise freeze this one.
    eng::Time::timeScale = 1.0f;
}

void MainManager::OnDestroy() {
    // Cleared only when it still points here; an older manager destroyed late must not wipe out
    // its successor.
    if (instance == this) instance = nullptr;
}

const eng::OpTable& MainManager::Ops() const {
    // Built at the first call and shared by every instance. The names are plain text that callers
    // must match exactly; acceptMission passes one of them to Invoke.
    static const eng::OpTable table{
        eng::Op("DisableObjectivePanel", &MainManager::DisableObjectivePanel),
        eng::Op("OK", &MainManager::OK),
        eng::Op("HideSecondObj", &MainManager::HideSecondObj),
        eng::Op("EnableRobotCanvas", &MainManager::EnableRobotCanvas),
        eng::Op("EnableCarCanvas", &MainManager::EnableCarCanvas),
        eng::Op("EnableDragonCanvas", &MainManager::EnableDragonCanvas),
        eng::Op("DisableCanvases", &MainManager::DisableCanvases),
        eng::Op<int>("PlayAudio", &MainManager::PlayAudio),
        eng::Op("highJump", &MainManager::highJump),
        eng::Op("FireBallUp", &MainManager::FireBallUp),
        eng::Op("DragonTutorialEnable", &MainManager::DragonTutorialEnable),
        eng::Op("InitializeGame", &MainManager::InitializeGame),
        eng::Op("EnemyKilled", &MainManager::EnemyKilled),
        eng::Op("MummyKilled", &MainManager::MummyKilled),
        eng::Op("CarDestroyed", &MainManager::CarDestroyed),
        eng::Op("JetDestroyed", &MainManager::JetDestroyed),
        eng::Op<int>("CoinsEarned", &MainManager::CoinsEarned),
        eng::Op<int>("DiamondsEarned", &MainManager::DiamondsEarned),
        eng::Op<int>("GiveStuntCoins", &MainManager::GiveStuntCoins),
        eng::Op<int>("RaiseHealth", &MainManager::RaiseHealth),
        eng::Op("acceptMission", &MainManager::acceptMission),
        eng::Op("denyMission", &MainManager::denyMission),
        eng::Op("NextMission", &MainManager::NextMission),
        eng::Op("hideMissionObj", &MainManager::hideMissionObj),
        eng::Op("LevelFailed", &MainManager::LevelFailed),
        eng::Op("Pause", &MainManager::Pause),
        eng::Op("Resume", &MainManager::Resume),
        eng::Op("Restart", &MainManager::Restart),
        eng::Op("Home", &MainManager::Home),
        eng::Op("Next", &MainManager::Next),
    };
    return table;
}

void MainManager::Start() {
    // The test values go in before anything below reads the mode or the character, so the buttons
    // and the start event already follow them.
    if (isEditor) {
        MainMenuManager::modeIndex = testMode;
        PlayerSelection::selectedPlayerIndex = testPlayer;
    }
    // This is the exact opposite of GameEnable::TutorialPending. Keep the two in step, or the
    // story or the aeroplane could start over the tutorial, or neither side would start the level.
    if (eng::PlayerPrefs::HasKey(SaveKeys::TutorialLevel) || MainMenuManager::skipCutScene) NormalStart();
    else TutorialStart();
}

void MainManager::NormalStart() {
    Show(BlackScreen, false);
    ShowPowerButtons(PlayerSelection::selectedPlayerIndex);
    // Has to come before the label writes below: it fills the coin label too, and the later write
    // is the one that stays.
    UpdateScore();
    // The level's counter reads a missing balance as 500, as CoinsEarned does; UpdateScore reads 0.
    SetCoinsText(eng::PlayerPrefs::GetInt(SaveKeys::Cash, SaveKeys::CashFallbackInLevel));
    SetDiamondsText(eng::PlayerPrefs::GetInt(SaveKeys::Diamonds, 0));
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start,
                                     StartEventName(MainMenuManager::modeIndex, MainMenuManager::LevelNum));
    healthChecker = GetComponent<SensitivityHandler>();
}

void MainManager::TutorialStart() {
    if (SkyDiveManager* sky = SkyDiveManager::instance) sky->SetCanvases(true);
    // CurrentTarget needs at least one entry. For level 0 the label then reads "0 / 1000" and
    // stays there, because Killed adds no points while the tutorial is pending.
    if (pointsToScore.empty()) pointsToScore.push_back(0);
    pointsToScore[0] = 1000;
    if (RobotCreateAiScript) RobotCreateAiScript->SetTraffic(false);
    Show(TutorialLevel, true);
    if (Robot && TutorialLevelPlayerPos) {
        const eng::Transform& spawn = TutorialLevelPlayerPos->transform();
        // The body is placed before it is shown, so it first appears at the spawn point.
        Robot->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    }
    Show(Robot, true);
    Show(robotCam, true);
    Show(objectivePanel, false);
    // All controls start hidden because the tutorial routine, started below, reveals them one
    // lesson at a time.
    for (auto& b : PlayerCanvasBtns) Show(b, false);
    EnableRobotCanvas();
    StartCoroutine(Controls_Tutorial());
    UpdateScore();
}

// Character 0 gets the powerBtns_Player1 set and character 4 the powerBtns_Player5 set; any other
// index leaves every button hidden.
void MainManager::ShowPowerButtons(int character) {
    const std::vector<eng::Ref<eng::GameObject>>* sets[] = {&powerBtns_Player1, &powerBtns_Player2, &powerBtns_Player3,
                                                             &powerBtns_Player4, &powerBtns_Player5};
    // Everything is hidden before the chosen set is shown, so a button listed in two sets still
    // ends up visible.
    for (auto* set : sets)
        for (auto& b : *set) Show(b, false);
    if (character < 0 || character > 4) return;
    for (auto& b : *sets[character]) Show(b, true);
}

// The event carries the zero-based level number: the level the HUD calls "LEVEL 1" is reported as
// "Level Based 0 Started".
std::string MainManager::StartEventName(int modeIndex, int levelNum) {
    if (modeIndex == GameModes::LevelBased) return "Level Based " + std::to_string(levelNum) + " Started";
    if (modeIndex == GameModes::JetsWar) return "Level War Mode " + std::to_string(levelNum) + " Started";
    return "Mode " + std::to_string(modeIndex) + " Started";
}

// Only the level-based mode reports its level on a failure; the others, the jet mode included,
// give just the mode number.
std::string MainManager::FailEventName(int modeIndex, int levelNum) {
    if (modeIndex != GameModes::LevelBased) return "Mode " + std::to_string(modeIndex) + " Failed";
    return "Level " + std::to_string(levelNum) + " Failed";
}

void MainManager::InitializeGame() {
    if (TransformHandler* th = TransformHandler::instance) th->AssignObjects();
    Show(Robot, true);
    currentState = playerstate::robot;
}

// The routine ends by starting LevelCompleted on this manager, so finishing the tutorial takes the
// same path as winning a level.
eng::Routine MainManager::Controls_Tutorial() { return game::Controls_Tutorial::Play(*this); }

// ---------------------------------------------------------------------------------------------
// HUD

int MainManager::CurrentTarget() const {
    const int level = MainMenuManager::LevelNum;
    // An empty list yields 1073741824, a target out of reach of ordinary scoring, so the level
    // keeps running instead of being won at 0 points.
    ENG_CHECK_OR_RETURN_V(!pointsToScore.empty(), 1 << 30,
                          "MainManager: no points targets in the scene; the level cannot be won. Give the level "
                          "scene a target per level");
    if (level < 0 || level >= static_cast<int>(pointsToScore.size())) {
        eng::Log::ErrorOnce("MainManager:noTarget", "MainManager: no points target for level {}; using the last one",
                            level);
        // With 10 targets, level 12 plays for the entry at index 9.
        return pointsToScore.back();
    }
    return pointsToScore[level];
}

// Only redraws: it reads pointsScored and the stored balances, so callers must change those first.
void MainManager::UpdateScore() {
    const std::string line = std::to_string(pointsScored) + " / " + std::to_string(CurrentTarget());
    SetText(scoreText, line);
    SetText(SecondaryObjectiveText, line);
    SetText(levelNumberText, "LEVEL " + std::to_string(MainMenuManager::LevelNum + 1));
    SetCoinsText(eng::PlayerPrefs::GetInt(SaveKeys::Cash, 0));
    SetDiamondsText(eng::PlayerPrefs::GetInt(SaveKeys::Diamonds, 0));
}

void MainManager::SetCoinsText(int value) { SetText(coinsText, std::to_string(value)); }
void MainManager::SetDiamondsText(int value) { SetText(diamondsText, std::to_string(value)); }

// Closing the objective is what puts the player into the mode's form: the spaceship and helicopter
// modes transform here, and every mode but the spaceship's also gets its traffic switched on.
void MainManager::DisableObjectivePanel() {
    Show(objectivePanel, false);
    const int mode = MainMenuManager::modeIndex;
    TransformHandler* th = TransformHandler::instance;
    if (mode == GameModes::SpaceShipWars) {
        SetText(objetciveText, "Get the required points to complete this mission!");
        SetText(modeNameText, "SpaceShip Wars");
        if (th) th->TransformToSpaceShip();
    } else {
        if (AiCreateScript) AiCreateScript->SetTraffic(true);
        if (currentState == playerstate::robot) EnableRobotCanvas();
    }
    if (mode == GameModes::Heli) {
        // The helicopter mode shows the spaceship mode's name too; players know it by that.
        SetText(objetciveText, "Get the required points to complete this mission!");
        SetText(modeNameText, "SpaceShip Wars");
        if (th) th->TransformToHeliCopter();
    }
    if (scoreText) {
        // The label's parent is what gets shown and animated; a label at the top of the hierarchy
        // has none and is left as it is.
        if (eng::Transform* parent = scoreText->transform().parent()) {
            parent->gameObject().SetActive(true);
            if (auto* anim = parent->gameObject().GetComponent<eng::Animator>()) anim->SetEnabled(true);
        }
    }
}

void MainManager::OK() { Show(ObjectivePanel, false); }
void MainManager::HideSecondObj() { Show(SecondaryObjective, false); }

void MainManager::EnableRobotCanvas() {
    Show(carCanvas, false);
    Show(robotCanvas, true);
    if (robotCanvas && robotCanvas->transform().childCount() > 0) {
        // The object to show is found by position, the first child of the first child, so
        // reordering the canvas's children changes what appears here.
        eng::Transform* first = robotCanvas->transform().GetChild(0);
        if (first->childCount() > 0) first->GetChild(0)->gameObject().SetActive(true);
    }
}

void MainManager::EnableCarCanvas() {
    Show(carCanvas, true);
    Show(robotCanvas, false);
}

void MainManager::EnableDragonCanvas() { DisableCanvases(); }

void MainManager::DisableCanvases() {
    // When a TransformHandler exists, its five canvases are the ones hidden; this manager's own
    // two serve only as a stand-by without it.
    if (TransformHandler* th = TransformHandler::instance) {
        Show(th->robotCanvas, false);
        Show(th->carCanvas, false);
        Show(th->spaceShipCanvas, false);
        Show(th->heliCanvas, false);
        Show(th->FlyingCarCanvas, false);
    } else {
        Show(robotCanvas, false);
        Show(carCanvas, false);
    }
}

void MainManager::PlayAudio(int val) {
    if (!miniGunSound) return;
    // Any value but 0 starts the sound and 0 stops it, which lets one numbered op serve both
    // events.
    if (val != 0) miniGunSound->Play();
    else miniGunSound->Stop();
}

void MainManager::ShowNitroFillingNotification() { Show(fillYourNitroNotification, true); }
void MainManager::SwitchToVehicleForNitroPanel() { Show(switchToVehicleForNitroNotification, true); }

void MainManager::GunUpgraded() {
    Show(gunUpgrade, true);
    if (gunUpgrade)
        if (auto* anim = gunUpgrade->GetComponent<eng::Animator>()) anim->Play("In");
}

void MainManager::highJump() {
    if (Robot)
        if (auto* anim = Robot->GetComponentInChildren<eng::Animator>()) anim->SetTrigger("SuperPower");
    Show(fadePanel, true);
}

void MainManager::FireBallUp() {
    if (Robot)
        if (auto* anim = Robot->GetComponentInChildren<eng::Animator>()) anim->Play("Attack7");
    Show(fadePanel, true);
}

void MainManager::DragonTutorialEnable() {
    eng::PlayerPrefs::SetInt(SaveKeys::Pointer, 1);
    Show(pointerFlyActivate, true);
    Show(pointerFlyUp, true);
}

// ---------------------------------------------------------------------------------------------
// Scoring

void MainManager::Killed(int points, const eng::Ref<eng::GameObject>& popUp) {
    // The controls tutorial teaches the guns on a sparring robot: it pays nothing, as its end
    // pays nothing, and its lessons, not a score, decide when it is over.
    if (GameEnable::TutorialPending()) {
        if (explosionSound) explosionSound->Play();
        return;
    }
    // The points go in first because both UpdateScore and CheckCompletion read them: at 4600 of
    // 5000, a 500-point kill makes 5100 and wins at once.
    pointsScored += points;
    // Paid before the redraw, so UpdateScore finds a stored balance. On a missing key this counts
    // from 500 and stores 600, where UpdateScore alone would show 0.
    CoinsEarned(100);
    UpdateScore();
    CheckCompletion();
    if (explosionSound) explosionSound->Play();
    Show(popUp, true);
}

// The three kinds of kill differ in points and pop-up only; the 100 coins are the same for each.
void MainManager::EnemyKilled() { Killed(500, enemyKilledText); }
void MainManager::MummyKilled() { Killed(50, mummyKilledText); }
void MainManager::CarDestroyed() { Killed(200, carDestroyedText); }

void MainManager::CheckCompletion() {
    // Further kills past the target start this routine again; LevelCompleted lets only one run
    // through, by way of isPlayed.
    if (pointsScored >= CurrentTarget()) StartCoroutine(LevelCompleted());
    // Nothing else starts the mission's end: a running mission completes on its own target.
    if (isMissionAssigned && !isMissionCompleted && pointsScored >= pointsToScoreMissionMode)
        StartCoroutine(LevelCompletedMissionMode());
}

// Jets are counted by themselves and add nothing to pointsScored, so this path wins by number of
// jets and never calls CheckCompletion.
void MainManager::JetDestroyed() {
    ++jetsDestroyed;
    const int level = MainMenuManager::LevelNum;
    const LevelController* jets = nullptr;
    // The level number is checked against the list, and the entry against null, before use; if
    // either fails, jets stays null and the win test is skipped.
    if (level >= 0 && level < static_cast<int>(airPlanes.size()) && airPlanes[level])
        jets = airPlanes[level]->GetComponent<LevelController>();
    if (jets) {
        // With three waves listed, the third jet wins the level.
        if (jetsDestroyed >= static_cast<int>(jets->enemyWaves.size())) StartCoroutine(LevelCompleted());
    } else {
        // A jet shot down in a level without a jet wave set counts for coins only.
        eng::Log::Warn("MainManager: level {} has no jet waves; the jet counts for coins only", level);
    }
    eng::Log::Debug("Jet Destroyed");
    UpdateScore();
    CoinsEarned(100);
    if (explosionSound) explosionSound->Play();
}

void MainManager::CoinsEarned(int val) {
    // The label shows what AddCash returns, the balance after clamping, so it agrees with the
    // stored value even at the upper limit.
    SetCoinsText(LevelProgress::AddCash(val, SaveKeys::CashFallbackInLevel));
}

void MainManager::DiamondsEarned(int val) { SetDiamondsText(LevelProgress::AddDiamonds(val, 0)); }

void MainManager::GiveStuntCoins(int amount) {
    CoinsEarned(amount);
    ShowCoinsTrail();
}

void MainManager::ShowCoinsTrail() { StartCoroutine(ShowTrail(coinsTrail)); }
void MainManager::ShowDiamondTrail() { StartCoroutine(ShowTrail(diamondsTrail)); }

// The list is taken by value so that the routine owns its copy across the waits; a reference could
// be left pointing at a list that has changed or gone.
eng::Routine MainManager::ShowTrail(std::vector<eng::Ref<eng::GameObject>> pieces) {
    for (auto& piece : pieces) {
        Show(piece, true);
        // Real time keeps the trail going while a result panel has stopped the game. Five pieces
        // appear at 0, 0.25, 0.5, 0.75 and 1 second.
        co_await eng::WaitForSecondsRealtime(0.25);
    }
}

// ---------------------------------------------------------------------------------------------
// Health

void MainManager::ReducePlayerHealth(float val) {
    // The bar and carHealth are lowered side by side, but only carHealth decides the failure; a
    // missing bar does not keep the player alive.
    if (PlayerHealthObj) PlayerHealthObj->SetValue(PlayerHealthObj->value() - val);
    carHealth -= val;
    // Exactly 0 already fails the level. Hits after that start the routine again, and it tells
    // them apart by isFailed.
    if (carHealth <= 0) StartCoroutine(failedActive());
}

void MainManager::updatedplayerhealth() {
    if (HealthSlider) HealthSlider->SetValue(static_cast<float>(MaxHealthVal));
}

void MainManager::RaiseHealth(int amount) {
    MaxHealthVal += amount;
    // The body the traffic follows is the one being played.
    if (AIContoller* m = AIContoller::manager; m && m->player)
        if (auto* receiver = m->player->gameObject().GetComponent<DamageManager>()) receiver->_health();
}

// Call this when the played body changes: RaiseHealth looks for the DamageManager on AIContoller's
// player, so an outdated one would send the update to the wrong body.
void MainManager::UpdateAIPlayer(eng::Transform& player) {
    if (AIContoller::manager) AIContoller::manager->player = &player;
    ChangeAiTarget(player);
}

void MainManager::ChangeAiTarget(eng::Transform& target) {
    if (TransformHandler* th = TransformHandler::instance) th->ChangeAiTarget(target);
}

// ---------------------------------------------------------------------------------------------
// Missions

void MainManager::acceptMission() {
    // state is the form the mission asks for, set by GetMissionScript when the player enters a
    // giver's volume, while currentState is this manager's record of the form being played.
    TransformHandler* th = TransformHandler::instance;
    // currentState here stays robot for the whole run, so a car or bus giver always transforms.
    if (state == playerstate::robot) {
        if (currentState != playerstate::robot && th) th->TransformToRobot();
    } else if (state == playerstate::bus) {
        if (currentState != playerstate::bus && th) th->TransformToCar();
    } else if (state == playerstate::spaceShip) {
        eng::Log::Debug("insiteBus");
        if (currentState != playerstate::spaceShip && th) th->TransformToSpaceShip();
    }
    if (missionsObj)
        if (auto* icons = missionsObj->GetComponent<HandleMapIcons>()) icons->DisableIcons();
    SetText(scoreText, std::to_string(pointsScored) + "/" + std::to_string(pointsToScoreMissionMode));
    Show(missionAssignPanel, false);
    // From here CheckCompletion tests the mission's target too. Points already scored count
    // towards it: with 400 scored and a target of 900, 500 more complete it.
    isMissionAssigned = true;
    // The markers are off at once, but the givers' root is hidden 0.3 seconds later, through the
    // op of this name.
    Invoke("hideMissionObj", 0.3f);
}

void MainManager::denyMission() { Show(missionAssignPanel, false); }

void MainManager::NextMission() {
    // These resets belong together: if the old points stayed, the next mission accepted could
    // complete on its first kill.
    isMissionCompleted = false;
    pointsScored = 0;
    isMissionAssigned = false;
    // The mission's result panel stopped the time; without this the game would stay frozen after
    // it closes.
    eng::Time::timeScale = 1.0f;
    SetText(scoreText, "GetMission");
    // A placeholder target until a giver sets a real one. It still fits a 32-bit int, whose top is
    // 2147483647.
    pointsToScoreMissionMode = 1000000000;
    Show(completePanelMissionMode, false);
    // Enabling the givers' root again also brings back the map markers, through
    // HandleMapIcons::OnEnable, if that component is on it.
    Show(missionsObj, true);
    if (AdsManager::instance) AdsManager::instance->ShowNimboInterstitial();
}

void MainManager::hideMissionObj() { Show(missionsObj, false); }

// ---------------------------------------------------------------------------------------------
// Level end

eng::GameObject* MainManager::CurrentBus() const {
    // The selected index comes from the menu and may lie outside this scene's list, so callers
    // must expect null.
    const int i = PlayerSelection::selectedPlayerIndex;
    if (i < 0 || i >= static_cast<int>(Bus.size())) return nullptr;
    return Bus[i].get();
}

eng::Routine MainManager::LevelCompleted() {
    // A run ends one way: a level that has begun to fail is not won by a last kill.
    if (isFailed) co_return;
    // Set before the wait, so a fatal hit during the next second can no longer turn the win into a
    // failure.
    isWon = true;
    co_await eng::WaitForSeconds(1);
    // Several copies of this routine may be waiting here after quick kills. The first to wake sets
    // isPlayed below and the others stop, so the celebration and the reward come once.
    if (isPlayed) co_return;
    if (TransformHandler* th = TransformHandler::instance) th->HideAllPlayers();
    isPlayed = true;
    Show(victoryCelebration, true);
    if (eng::GameObject* bus = CurrentBus()) bus->SetActive(false);
    if (mainAudioSource) mainAudioSource->Stop();
    DisableCanvases();
    co_await eng::WaitForSeconds(5);
    if (!eng::PlayerPrefs::HasKey(SaveKeys::TutorialLevel)) {
        // The first-play run goes straight to the menu, with no result panel and no reward; the
        // key written next makes later runs start normally.
        Home();
        eng::PlayerPrefs::SetInt(SaveKeys::TutorialLevel, 1);
    } else if (CompletedCounter >= 5) {
        // From 0, five wins raise the counter to 5; the sixth lands here, shows the rating panel
        // and starts the count again.
        LevelCompletedCustom();
        Show(rateUsPanel, true);
        CompletedCounter = 0;
    } else {
        LevelCompletedCustom();
        ++CompletedCounter;
    }
}

void MainManager::LevelCompletedCustom() {
    if (isFailed) return;
    const int mode = MainMenuManager::modeIndex;
    const int level = MainMenuManager::LevelNum;
    // Everything in this block happens once per scene; a second call must not pay the reward
    // again.
    if (!isCompleted) {
        DisableCanvases();
        Show(CompletedPanel, true);
        // From here on, anything that waits on scaled time stands still until one of the buttons
        // restores the scale.
        eng::Time::timeScale = 0.0f;
        // Finishing level 3 stores 4 as the highest unlocked level, unless a greater one is
        // already stored.
        LevelProgress::RecordCompletion(mode, level);
        // Index 5 is the level shown as "LEVEL 6"; winning it unlocks the character with index 4.
        if (mode == GameModes::LevelBased && level == 5) eng::PlayerPrefs::SetInt(SaveKeys::UnlockPlayer(4), 1);
        if (mode == GameModes::JetsWar) {
            if (auto* weapon = eng::FindObjectOfType<EquipWeapon>(true)) weapon->UnEquipWeapon();
            Show(aimCanvas, false);
        }
        isCompleted = true;
        // Level 0 pays 500 coins, level 1 pays 1000 and level 5 pays 3000.
        const int coinsPaid = 500 * level + 500;
        LevelProgress::AddCash(coinsPaid, 0);
        LevelProgress::AddDiamonds(10, 0);
        SetText(rewardText, std::to_string(coinsPaid));
        SetText(diamondsRewardTxt, "10");
        // Next has nowhere to go after a mode's last level.
        Show(nextButton, level + 1 < static_cast<int>(pointsToScore.size()));
        // Traffic is switched off before the cars are destroyed, so that no new ones take their
        // place.
        if (AiCreateScript) AiCreateScript->SetTraffic(false);
        DestroyAllCars();
        HideSoundRoot();
    }
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Complete, "Level " + std::to_string(level) + " Completed");
}

eng::Routine MainManager::LevelCompletedMissionMode() {
    if (isFailed) co_return;
    if (!isMissionCompleted) {
        // Set before the wait: kills made during these three seconds would otherwise have
        // CheckCompletion start the routine again and pay the 1000 coins twice.
        isMissionCompleted = true;
        co_await eng::WaitForSeconds(3);
        Show(completePanelMissionMode, true);
        LevelProgress::AddCash(1000, 0);
        eng::Time::timeScale = 0.0f;
    }
    if (AdsManager::instance) AdsManager::instance->ShowQuarraInterstital();
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Complete, "Mission Mode Completed");
}

void MainManager::LevelFailed() { StartCoroutine(failedActive()); }

eng::Routine MainManager::failedActive() {
    // A won level stays won: the player's bodies are hidden and the enemies may still land a
    // shot, a wreck may still roll into a hazard.
    if (isWon) co_return;
    if (!isFailed) {
        // Set before the wait, so that LevelCompleted refuses a last kill made in these three
        // seconds and later hits take the short branch below.
        isFailed = true;
        co_await eng::WaitForSeconds(3);
        DisableCanvases();
        LevelFailedCustom();
        // The time stops only after the wait; stopping it earlier would keep the scaled wait from
        // ending, and the panel would never appear.
        eng::Time::timeScale = 0.0f;
    } else {
        co_await eng::WaitForSeconds(0.1);
    }
    HideSoundRoot();
    Show(aimCanvas, false);
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Fail,
                                     FailEventName(MainMenuManager::modeIndex, MainMenuManager::LevelNum));
}

void MainManager::LevelFailedCustom() { Show(failedPanel, true); }

// Chooses by component, not by name: whatever carries a DistanceCleanup is destroyed, car or not.
void MainManager::DestroyAllCars() {
    for (DistanceCleanup* car : eng::FindObjectsOfType<DistanceCleanup>(true)) {
        eng::Log::Debug("Destroy Object : {}", car->gameObject().name);
        eng::Destroy(car->gameObject());
    }
}

void MainManager::HideSoundRoot() {
    if (eng::GameObject* sounds = eng::GameObject::Find(kSoundRoot)) sounds->SetActive(false);
}

void MainManager::Pause() {
    // The first-play tutorial cannot be paused.
    if (!eng::PlayerPrefs::HasKey(SaveKeys::TutorialLevel) && !MainMenuManager::skipCutScene) return;
    // A result screen has already stopped the game; pausing under it would let time run again
    // at the pause rate and leave a second panel behind the first.
    if (IsShowing(CompletedPanel) || IsShowing(failedPanel)) return;
    // Nearly stopped but not zero. At this rate a scaled wait of 3 seconds would take 300000 real
    // seconds, so a running end routine in effect holds until Resume.
    eng::Time::timeScale = 0.00001f;
    Show(pausePanel, true);
    if (eng::GameObject* sounds = eng::GameObject::Find(kSoundRoot)) {
        // Remembered so that Resume switches the same object back on without searching for it by
        // name.
        tempAudio = sounds;
        sounds->SetActive(false);
    }
    if (AdsManager::instance) AdsManager::instance->ShowQuarraInterstital();
}

void MainManager::Resume() {
    eng::Time::timeScale = 1.0f;
    Show(pausePanel, false);
    if (tempAudio) {
        tempAudio->SetActive(true);
        // Dropped after use, so a later Resume does not turn the sounds on again after a result
        // screen has hidden them.
        tempAudio.reset();
    }
}

// Restart and Home also serve the pause panel, where Pause has already asked for an advert;
// testing the result panels avoids a second one there.
void MainManager::ShowInterstitialIfOnResultScreen() {
    if ((IsShowing(CompletedPanel) || IsShowing(failedPanel)) && AdsManager::instance)
        AdsManager::instance->ShowQuarraInterstital();
}

void MainManager::Restart() {
    eng::Time::timeScale = 1.0f;
    Show(loading, true);
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex());
    // Reads the panels after the load has been requested, so it counts on this scene's objects
    // still being there at that moment.
    ShowInterstitialIfOnResultScreen();
}

void MainManager::Home() {
    eng::Time::timeScale = 1.0f;
    Show(loading, true);
    eng::SceneManager::LoadScene(GameScenes::Menu);
    ShowInterstitialIfOnResultScreen();
}

void MainManager::Next() {
    // With 10 targets, level 9 is the last: 9 + 1 >= 10 leads home. LevelCompletedCustom hides the
    // button by the same rule.
    if (MainMenuManager::LevelNum + 1 >= static_cast<int>(pointsToScore.size())) {
        // Past a mode's last level there is no target to play for: back to the menu instead.
        eng::Log::Warn("MainManager: level {} is the last of mode {}; Next goes home", MainMenuManager::LevelNum,
                       MainMenuManager::modeIndex);
        Home();
        return;
    }
    // LevelNum is static and survives the load: the same scene is loaded again, and its new
    // manager reads the raised number.
    MainMenuManager::LevelNum += 1;
    Show(loading, true);
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex());
    eng::Time::timeScale = 1.0f;
    ShowInterstitialIfOnResultScreen();
}

}  // namespace game
