// The level scene's manager: decides between the first-play tutorial and a normal level, keeps
// the HUD (score against target, level, coins, diamonds, health), turns kills into points and
// coins, and ends the run with the completion or failed screen and the navigation after it.
// One per level scene; other behaviours reach it through `instance`.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/transform/PlayerState.h"
#include "game/transform/Transformation.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Slider;
class Text;
}  // namespace eng

namespace game {

class CreateAI;
class SensitivityHandler;

class MainManager final : public eng::Behaviour {
public:
    /// The live manager; null outside the level scene.
    static inline MainManager* instance = nullptr;
    /// Completions since the last rating prompt; lives for the whole run of the app.
    static inline int CompletedCounter = 0;

    // --- Test settings (off in the shipped scene) ---
    bool isEditor = false;  ///< when set, scene start plays testMode with testPlayer; default off
    int testMode = 0;       ///< mode played when isEditor is set
    int testPlayer = 0;     ///< character played when isEditor is set

    // --- Player bodies and cameras ---
    eng::Ref<eng::GameObject> Robot;               ///< the robot body
    eng::Ref<eng::GameObject> CarTwo;              ///< the car body
    std::vector<eng::Ref<eng::GameObject>> Bus;    ///< one vehicle body per character, by selectedPlayerIndex
    eng::Ref<eng::GameObject> robotCam;            ///< the robot's follow camera object
    eng::Ref<eng::GameObject> vehicleCam;          ///< the vehicle camera object
    eng::Ref<eng::GameObject> robotCanvas;         ///< the robot's touch controls
    eng::Ref<eng::GameObject> carCanvas;           ///< the driving controls
    playerstate currentState = playerstate::robot; ///< set to robot at play start and never changed after
    playerstate state = playerstate::robot;        ///< the form the mission on offer asks for

    // --- Score and level data ---
    std::vector<int> pointsToScore;                   ///< points target per LevelNum
    int pointsScored = 0;                             ///< points in this run
    int jetsDestroyed = 0;                            ///< jets destroyed in this run
    std::vector<eng::Ref<eng::GameObject>> airPlanes; ///< jet-mode level roots by LevelNum, each with a LevelController
    float carHealth = 100.0f;                         ///< the car's health; the run fails at 0
    eng::Ref<eng::Slider> PlayerHealthObj;            ///< bar showing carHealth
    eng::Ref<eng::Slider> HealthSlider;               ///< bar showing the robot's health
    int MaxHealthVal = 1000;                          ///< the player's health; every player body copies it

    // --- Display ---
    eng::Ref<eng::Text> scoreText;               ///< "points / target"; its parent carries the score animation
    eng::Ref<eng::GameObject> SecondaryObjective; ///< second score line window
    eng::Ref<eng::Text> SecondaryObjectiveText;  ///< same text as scoreText
    eng::Ref<eng::Text> levelNumberText;         ///< "LEVEL n"
    eng::Ref<eng::Text> modeNameText;            ///< the objective window's mode name
    eng::Ref<eng::Text> objetciveText;           ///< the objective window's text
    eng::Ref<eng::GameObject> objectivePanel;    ///< level-start objective window, closed by its start button
    eng::Ref<eng::GameObject> ObjectivePanel;    ///< a second info window closed by OK
    eng::Ref<eng::GameObject> scorePanel;        ///< the score block of the HUD
    eng::Ref<eng::Text> coinsText;               ///< coin counter
    eng::Ref<eng::Text> diamondsText;            ///< diamond counter
    std::vector<eng::Ref<eng::GameObject>> coinsTrail;     ///< reward-trail pieces shown one after another
    std::vector<eng::Ref<eng::GameObject>> diamondsTrail;  ///< same for diamonds
    eng::Ref<eng::GameObject> coins;             ///< shown when a coin is picked up
    eng::Ref<eng::GameObject> diamonds;          ///< shown when a diamond is picked up
    eng::Ref<eng::GameObject> enemyKilledText;   ///< kill pop-ups
    eng::Ref<eng::GameObject> mummyKilledText;
    eng::Ref<eng::GameObject> carDestroyedText;
    eng::Ref<eng::AudioSource> explosionSound;   ///< played on every kill
    eng::Ref<eng::GameObject> gunUpgrade;        ///< weapon-upgrade banner
    eng::Ref<eng::GameObject> fadePanel;         ///< shown by the power triggers
    eng::Ref<eng::GameObject> fillYourNitroNotification;
    eng::Ref<eng::GameObject> switchToVehicleForNitroNotification;
    eng::Ref<eng::AudioSource> miniGunSound;     ///< loops while the mini gun fires
    std::vector<eng::Ref<eng::GameObject>> powerBtns_Player1;  ///< power buttons of each character
    std::vector<eng::Ref<eng::GameObject>> powerBtns_Player2;
    std::vector<eng::Ref<eng::GameObject>> powerBtns_Player3;
    std::vector<eng::Ref<eng::GameObject>> powerBtns_Player4;
    std::vector<eng::Ref<eng::GameObject>> powerBtns_Player5;

    // --- Missions ---
    eng::Ref<eng::GameObject> missionsObj;        ///< root of the mission givers and their map icons
    eng::Ref<eng::GameObject> missionAssignPanel; ///< the offer (accept / deny)
    eng::Ref<eng::Text> missionText;              ///< the offer's statement
    int pointsToScoreMissionMode = 1000000000;    ///< the mission's target; huge while none is assigned
    bool isMissionAssigned = false;
    bool isMissionCompleted = false;
    eng::Ref<eng::GameObject> completePanelMissionMode;  ///< mission complete screen (Next)

    // --- First-play tutorial ---
    eng::Ref<eng::GameObject> TutorialLevel;           ///< the tutorial area
    eng::Ref<eng::GameObject> TutorialLevelPlayerPos;  ///< where the robot starts in it
    eng::Ref<eng::GameObject> BlackScreen;             ///< cover lifted when play starts
    std::vector<eng::Ref<eng::GameObject>> PlayerCanvasBtns;  ///< controls revealed one by one (at least 3)
    std::vector<eng::Ref<eng::GameObject>> TutorialObjects;   ///< hints shown one by one (at least 3)
    eng::Ref<CreateAI> RobotCreateAiScript;            ///< the tutorial area's traffic spawner
    eng::Ref<eng::GameObject> pointerFlyActivate;      ///< dragon tutorial hints
    eng::Ref<eng::GameObject> pointerFlyUp;

    // --- Level end ---
    eng::Ref<eng::GameObject> CompletedPanel;    ///< completion screen (Next, Restart, Home)
    eng::Ref<eng::GameObject> failedPanel;       ///< failed screen (Restart, Home)
    eng::Ref<eng::GameObject> pausePanel;
    eng::Ref<eng::GameObject> loading;           ///< full-screen loading cover
    eng::Ref<eng::GameObject> rateUsPanel;       ///< rating prompt, every sixth completion
    eng::Ref<eng::GameObject> victoryCelebration;///< fireworks shown when the level is won
    eng::Ref<eng::GameObject> nextButton;        ///< the completion screen's Next; hidden after a mode's last level
    eng::Ref<eng::Text> rewardText;              ///< coins paid
    eng::Ref<eng::Text> diamondsRewardTxt;       ///< diamonds paid
    eng::Ref<eng::AudioSource> mainAudioSource;  ///< the form music
    eng::AudioClipRef robotClip, busClip, carClip, spaceShipClip;  ///< form music per form
    eng::Ref<eng::GameObject> aimCanvas;         ///< weapon aiming overlay; optional
    eng::Ref<CreateAI> AiCreateScript;           ///< the level's traffic spawner; optional
    eng::Ref<eng::GameObject> tempAudio;         ///< the sound root hidden by Pause, shown again by Resume
    eng::Ref<SensitivityHandler> healthChecker;  ///< the driving sensitivity settings on this object, if any
    std::vector<Transformation> transformation;  ///< kept for content; nothing reads it

    bool isPlayed = false;     ///< the completion routine passed its first wait
    bool isCompleted = false;  ///< the reward was paid
    bool isFailed = false;     ///< the failure routine has begun; the level can no longer be won
    bool isWon = false;        ///< the completion routine has begun; the level can no longer fail

    // --- Lifecycle ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    // --- Play start and HUD ---
    /// Landing of the sky dive: bodies handed to TransformHandler, the robot shown.
    void InitializeGame();
    /// Refreshes score line, level number and counters.
    void UpdateScore();
    /// The objective window's start button.
    void DisableObjectivePanel();
    void OK();
    void HideSecondObj();
    void EnableRobotCanvas();
    void EnableCarCanvas();
    void EnableDragonCanvas();
    /// Hides every control canvas of the forms.
    void DisableCanvases();
    /// Non-zero plays the mini gun loop, zero stops it.
    void PlayAudio(int val);
    void ShowNitroFillingNotification();
    void SwitchToVehicleForNitroPanel();
    void GunUpgraded();
    /// Power triggers of the robot.
    void highJump();
    void FireBallUp();
    void DragonTutorialEnable();

    // --- Scoring ---
    void EnemyKilled();
    void MummyKilled();
    void CarDestroyed();
    void JetDestroyed();
    /// Adds coins (a missing balance reads as 500 here) and refreshes the counter.
    void CoinsEarned(int val);
    void DiamondsEarned(int val);
    void GiveStuntCoins(int amount);
    void ShowCoinsTrail();
    void ShowDiamondTrail();
    /// The points target of the current level (the last entry past the end, with an error line).
    int CurrentTarget() const;

    // --- Health ---
    /// Enemy cars hurt the car; at 0 the run fails.
    void ReducePlayerHealth(float val);
    /// The health bar follows MaxHealthVal.
    void updatedplayerhealth();
    /// The health-raise control: more health, copied into the followed body.
    void RaiseHealth(int amount);

    // --- Traffic retargeting ---
    void UpdateAIPlayer(eng::Transform& player);
    void ChangeAiTarget(eng::Transform& target);

    // --- Missions ---
    void acceptMission();
    void denyMission();
    void NextMission();
    void hideMissionObj();

    // --- Level end ---
    eng::Routine LevelCompleted();
    void LevelCompletedCustom();
    eng::Routine LevelCompletedMissionMode();
    void LevelFailed();
    void LevelFailedCustom();
    void DestroyAllCars();
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void Next();

    eng::Routine Controls_Tutorial();
    eng::Routine failedActive();
    eng::Routine ShowTrail(std::vector<eng::Ref<eng::GameObject>> pieces);

    /// The analytics names of this run.
    static std::string StartEventName(int modeIndex, int levelNum);
    static std::string FailEventName(int modeIndex, int levelNum);

private:
    void NormalStart();
    void TutorialStart();
    void ShowPowerButtons(int character);
    void CheckCompletion();
    void Killed(int points, const eng::Ref<eng::GameObject>& popUp);
    void ShowInterstitialIfOnResultScreen();
    void SetCoinsText(int value);
    void SetDiamondsText(int value);
    static void HideSoundRoot();
    eng::GameObject* CurrentBus() const;
};

}  // namespace game
