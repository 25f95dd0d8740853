// The level's keys as a desktop player presses them: a windowed engine on SDL's offscreen driver,
// key events pushed into SDL's own queue and read by the engine's event pump. Esc on the pause
// panel resumes, Esc over a result screen does nothing, Return closes the objective window right
// after the sky dive's landing, and every key written on a button presses that button in every
// form, while no key presses a button the screen does not offer.
#include "content/level/LevelScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "packages/weapons/DamagePack.h"
#include "support/GameFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using game::MainManager;
using game::SkyDiveManager;
using game::SkyDivePhase;
using game::TransformHandler;

// Drives the real level scene by synthetic SDL key events and checks panels, time scale, health
// and button clicks. SetUp replaces the base fixture's engine with a windowed one, PressKey sends
// one tap through the queue over two frames, and PlayLevel, WinLevel and KillPlayer bring a test
// to the state it needs. KeysOnScreen works out which keys the visible buttons advertise, and the
// walk through the forms compares that with what each key clicks. Time scale, preferences and the
// current manager are global, so SetUp prepares them and a level reload makes older manager
// references stale.
class LevelKeysTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Dropped first, because the assignment below would otherwise build the new engine while
        // the old one still lived.
        engine.reset();
        // The final 0 keeps a driver already chosen in the environment. This has to come before
        // the window opens, as SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = eng::Display::Open({1280, 720, false, "level keys", false});
        if (!display) GTEST_SKIP() << "the offscreen video driver could not open a window here";
        // Windowed, so the engine pumps SDL's queue; nothing is drawn until a picture is wanted.
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{false, 12345, dataDir->path()});
        eng::InputSystem::Get().AttachWindow(display->window());
        // Kept equal to the size passed to Display::Open, so change the two together.
        eng::SetHeadlessScreenSize({1280, 720});
        eng::Settings::Reset();
        // Preferences are reopened on this test's own folder before the SetInt calls below, so the
        // tutorial and cut scene flags land there.
        eng::PlayerPrefs::Close();
        eng::PlayerPrefs::Open(dataDir->path());
        // The scale is static and outlives a test: one that ends paused leaves 0.00001 and one
        // that ends on a result screen leaves 0. Either would all but stop the next level.
        eng::Time::timeScale = 1.0f;
        net = std::make_shared<ads::ScriptedAdNetwork>();
        net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterLevelScene();
        // The menu's scene name gets a scene with one bare object, so a load of it works without
        // the real menu's content.
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) {
            b.Step([] { eng::GameObject::Create("Menu"); });
        });
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
    }
    // Also runs when SetUp skips; the pointers are empty then and reset does nothing.
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        net.reset();
        eng::PlayerPrefs::Close();
        GameTest::TearDown();
        eng::Time::timeScale = 1.0f;
    }

    static void PushKey(SDL_Keycode key, bool down) {
        // Zeroed, so the repeat count is 0 and the event reads as a fresh press, not as a held key
        // repeating.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on error. A failure here returns from PushKey alone, not from the test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    /// Down for a frame, up for a frame, as a tap of the key.
    void PressKey(SDL_Keycode key) {
        PushKey(key, true);
        // Without this frame between them, press and release would reach the engine in the same
        // pump of the queue.
        Tick();
        PushKey(key, false);
        Tick();
    }
    // A null reference counts as hidden, and so does an object that is on itself but has a parent
    // switched off.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Falls back to Inactive without a manager, so RunUntil can poll it at any moment of the
    // level's life.
    static SkyDivePhase Phase() { return SkyDiveManager::instance ? SkyDiveManager::instance->phase() : SkyDivePhase::Inactive; }

    /// Draws from now on and writes the window's picture to the data folder (and to
    /// IRONSHIFT_SHOTS_DIR when set).
    void Picture(const std::string& name) {
        // The renderer is installed once, at the first picture, and stays for the rest of the
        // test. Later calls just draw two more frames and save.
        if (!drawing_) eng::InstallRenderer(*engine, display.get());
        drawing_ = true;
        Tick(2);
        display->SaveScreenshot((dataDir->path() / name).string());
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) display->SaveScreenshot(std::string(dir) + "/" + name);
    }

    /// The level without its opening, the objective window's START pressed by Return.
    MainManager& PlayLevel() {
        content::skipLevelOpening = true;
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Tick(3);
        MainManager* mm = MainManager::instance;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(mm);
        PressKey(SDLK_RETURN);
        EXPECT_FALSE(Shown(mm->objectivePanel)) << "Return presses START";
        return *mm;
    }

    /// Kills the level's enemies through their damage receivers until the target is reached,
    /// then waits out the celebration.
    static void WinLevel(MainManager& mm, const std::function<void()>& tick) {
        // Stops at the target or when the enemies run out, and returns at once; the callers wait
        // for the result panel with RunUntil.
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
            if (!d->isEnemy || d->isDead) continue;
            d->gameObject().SendMessage("ApplyDamage", 5000);
            // A frame after each hit lets the kill be counted before the score is compared with
            // the target, so no more enemies are hit than needed.
            tick();
            if (mm.pointsScored >= mm.CurrentTarget()) break;
        }
    }
    /// The body played now takes more than it can, through its own damage receiver.
    static void KillPlayer() {
        TransformHandler* th = TransformHandler::instance;
        // Damage goes to the body of the current form, so a player in the bus dies as the bus.
        // This receiver is sent a DamagePack, while the enemies above are sent a plain int.
        th->BodyOf(th->currentState)->SendMessage("ApplyDamage", weapons::DamagePack{100000, {}});
    }

    // The engine belongs to the base class, and C++ destroys derived members before base ones.
    // Without the resets in TearDown the display would therefore go before the engine that draws
    // on it.
    std::unique_ptr<eng::Display> display;
    std::shared_ptr<ads::ScriptedAdNetwork> net;
    bool drawing_ = false;
};

TEST_F(LevelKeysTest, ReturnRightAfterTheSkyDivesLandingClosesTheObjectiveWindow) {
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    ASSERT_TRUE(SkyDiveManager::instance);
    SkyDiveManager::instance->BoostPlaneSPeed();
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::Landed; }, 60.0)) << "the robot never landed";
    MainManager* mm = MainManager::instance;
    ASSERT_TRUE(RunUntil([mm] { return Shown(mm->objectivePanel); }, 3.0)) << "the objective window never showed";
    // Keep this press directly after the wait: a frame in between would no longer test the moment
    // the window appears.
    PressKey(SDLK_RETURN);
    EXPECT_FALSE(Shown(mm->objectivePanel)) << "Return on the first frame of the window";
}

TEST_F(LevelKeysTest, TheObjectiveWindowHoldsTheFightUntilStart) {
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    ASSERT_TRUE(SkyDiveManager::instance);
    SkyDiveManager::instance->BoostPlaneSPeed();
    MainManager* mm = MainManager::instance;
    ASSERT_TRUE(RunUntil([mm] { return Shown(mm->objectivePanel); }, 60.0)) << "the objective window never showed";
    auto* robotHealth = mm->Robot->GetComponent<game::DamageManager>();
    ASSERT_TRUE(robotHealth);
    const int full = robotHealth->HP;
    const float bar = mm->HealthSlider->value();
    // Where every enemy robot stands, so a step towards the player shows.
    auto enemies = [] {
        // Holds references and not raw pointers, so an enemy that is gone by the time of the
        // comparison can be recognised and left out.
        std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Vec3>> out;
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>())
            if (d->isEnemy && !d->isDead) out.emplace_back(d->gameObject(), d->transform().position());
        return out;
    };
    auto moved = [](const std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Vec3>>& before) {
        int n = 0;
        // Adds 1 for an enemy more than 0.5 units from its old place: 0.4 adds nothing, 0.6 adds
        // one. A destroyed enemy adds nothing.
        for (const auto& [enemy, at] : before) n += enemy && eng::Distance(enemy->transform().position(), at) > 0.5f;
        return n;
    };
    Tick();
    const auto before = enemies();
    // With an empty list the later check for zero moved enemies would pass without proving
    // anything.
    ASSERT_FALSE(before.empty()) << "the level has enemy robots";
    RunFor(25.0);  // a player reading the objective, or away from the keyboard
    EXPECT_EQ(robotHealth->HP, full) << "nothing reached the robot behind the window";
    EXPECT_EQ(mm->HealthSlider->value(), bar);
    EXPECT_EQ(moved(before), 0) << "no enemy took a step before START";
    EXPECT_FALSE(mm->isFailed);

    PressKey(SDLK_RETURN);
    ASSERT_FALSE(Shown(mm->objectivePanel));
    EXPECT_EQ(eng::Time::timeScale, 1.0f) << "START lets time run";
    // Measured against the same snapshot as the wait before START, so the two results differ just
    // by the key press.
    EXPECT_TRUE(RunUntil([&] { return moved(before) > 0; }, 20.0)) << "after START the enemies come";
}

TEST_F(LevelKeysTest, EscPausesAndOnThePausePanelResumes) {
    MainManager& mm = PlayLevel();
    // The second round shows that resuming leaves the level in a state that can be paused again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PressKey(SDLK_ESCAPE);
        ASSERT_TRUE(Shown(mm.pausePanel)) << "Esc pauses";
        // Pausing slows time to a tiny fraction, while the failed and complete screens set it to
        // exactly 0; the tests tell the two apart by this value.
        EXPECT_FLOAT_EQ(eng::Time::timeScale, 0.00001f);
        PressKey(SDLK_ESCAPE);
        EXPECT_FALSE(Shown(mm.pausePanel)) << "Esc on PAUSED presses RESUME [ESC], not the pause button under it";
        EXPECT_EQ(eng::Time::timeScale, 1.0f);
    }
    PressKey(SDLK_ESCAPE);
    Picture("keys-paused.png");
    // Checked after the picture, whose two extra frames must not close the panel.
    EXPECT_TRUE(Shown(mm.pausePanel));
}

TEST_F(LevelKeysTest, OnLevelFailedEscDoesNothingAndEnterRestarts) {
    MainManager& mm = PlayLevel();
    KillPlayer();
    ASSERT_TRUE(RunUntil([&] { return Shown(mm.failedPanel); }, 4.0));
    PressKey(SDLK_ESCAPE);
    // Ten more frames give a pause panel that opens late the chance to show itself.
    Tick(10);
    EXPECT_FALSE(Shown(mm.pausePanel)) << "no PAUSED behind LEVEL FAILED";
    EXPECT_EQ(eng::Time::timeScale, 0.0f) << "the failed screen keeps the game stopped";
    Picture("keys-failed-after-esc.png");
    PressKey(SDLK_RETURN);
    Tick(2);
    // A null instance would also differ from the old manager, so the next check means a reload
    // only once this one has passed.
    ASSERT_TRUE(MainManager::instance);
    // Just the address of mm is compared. It refers to the manager of the level that was unloaded,
    // so its members must not be read from here on.
    EXPECT_NE(MainManager::instance, &mm) << "RESTART [ENTER] reloads the level";
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

TEST_F(LevelKeysTest, OnLevelCompleteEscDoesNothingAndEnterPlaysTheNextLevel) {
    MainManager& mm = PlayLevel();
    WinLevel(mm, [this] { Tick(); });
    ASSERT_TRUE(RunUntil([&] { return Shown(mm.CompletedPanel); }, 8.0));
    PressKey(SDLK_ESCAPE);
    Tick(10);
    EXPECT_FALSE(Shown(mm.pausePanel)) << "no PAUSED behind LEVEL COMPLETE";
    EXPECT_EQ(eng::Time::timeScale, 0.0f);
    RunFor(1.5);  // the reward rows fly in, on real time
    Picture("keys-complete-after-esc.png");
    PressKey(SDLK_KP_ENTER);
    Tick(2);
    // LevelNum counts from zero, so 1 is the second level.
    EXPECT_EQ(game::MainMenuManager::LevelNum, 1) << "NEXT [ENTER] takes the keypad's Enter too";
    EXPECT_NE(MainManager::instance, &mm);
}

/// What the screen offers by key: every shown, uncovered button whose label ends in "[KEY]" or
/// that carries a key caption under it.
std::map<std::string, std::vector<eng::Button*>> KeysOnScreen() {
    std::map<std::string, std::vector<eng::Button*>> out;
    for (eng::Button* button : eng::FindObjectsOfType<eng::Button>(true)) {
        const eng::GameObject& go = button->gameObject();
        if (!go.activeInHierarchy() || !button->IsInteractable()) continue;
        const auto* rect = go.GetComponent<eng::RectTransform>();
        // Asks the UI what a press at the button's centre would hit. A button without a
        // RectTransform gets null and is left out.
        const eng::GameObject* top = rect ? eng::UiSystem::Get().PressTargetAt(rect->GetScreenRect().center()) : nullptr;
        // The hit may be the button itself or something inside it, such as its label; anything
        // else lies on top of it.
        if (!top || !(top == &go || top->transform().IsChildOf(go.transform()))) continue;  // covered: not offered
        std::string shown;
        if (const eng::Transform* label = go.transform().Find("Text"))
            if (const auto* text = label->gameObject().GetComponent<eng::Text>()) {
                const size_t open = text->text.rfind("[");
                // Takes the text between the last "[" and a closing "]" at the very end. "RESUME
                // [ESC]" has 12 characters with "[" at 7, so 3 characters from 8 give "ESC". The
                // check for npos comes first, so back() is not called on an empty string.
                if (open != std::string::npos && text->text.back() == ']')
                    shown = text->text.substr(open + 1, text->text.size() - open - 2);
            }
        // Read after the label, so a caption replaces a key found there.
        if (const eng::Transform* caption = go.transform().Find("KeyHint"))
            if (const auto* text = caption->gameObject().GetComponent<eng::Text>()) shown = text->text;
        if (!shown.empty()) out[shown].push_back(button);
    }
    return out;
}

TEST_F(LevelKeysTest, EveryKeyOnAButtonPressesItInEveryFormAndNoOtherKeyPressesAnything) {
    // The keys a desktop player may try; each is named as the screen would write it.
    const std::vector<std::pair<std::string, SDL_Keycode>> keys = {
        {"ESC", SDLK_ESCAPE}, {"ENTER", SDLK_RETURN}, {"C", SDLK_c}, {"B", SDLK_b}, {"R", SDLK_r},
        {"1", SDLK_1}, {"2", SDLK_2}, {"3", SDLK_3}, {"4", SDLK_4}, {"5", SDLK_5}, {"6", SDLK_6},
        {"9", SDLK_9}, {"T", SDLK_t}, {"E", SDLK_e}, {"F", SDLK_f}, {"TAB", SDLK_TAB}, {"BACKSPACE", SDLK_BACKSPACE},
    };
    MainManager* mm = nullptr;
    // Each row starts from where the one before it ended, so their order matters. mustOffer is a
    // minimum: other keys found on the screen are tried as well.
    struct Screen {
        const char* name;
        std::function<void()> reach;  // from the screen before, by keys where a key leads there
        std::vector<std::string> mustOffer;
    };
    auto transformed = [&](game::playerstate form) {
        // Captures form by value because this function outlives the call that made it; the rows
        // call it straight after the key press.
        return [this, form] {
            ASSERT_TRUE(RunUntil([form] { return TransformHandler::instance->currentState == form; }, 1.0));
            RunFor(2.5);  // the effect plays out and the form's controls show
        };
    };
    const Screen screens[] = {
        {"objective window", [&] {
             content::skipLevelOpening = true;
             eng::SceneManager::LoadScene("GamePlayBackUp");
             Tick(3);
             mm = MainManager::instance;
         }, {"ENTER"}},
        {"robot", [&] { PressKey(SDLK_RETURN); Tick(); }, {"ESC", "C", "B", "1", "2"}},
        {"car", [&] { PressKey(SDLK_c); transformed(game::playerstate::car)(); }, {"ESC", "R"}},
        {"robot again", [&] { PressKey(SDLK_r); transformed(game::playerstate::robot)(); }, {"ESC", "C", "B", "1"}},
        {"bus", [&] { PressKey(SDLK_b); transformed(game::playerstate::bus)(); }, {"ESC", "R"}},
        {"paused in the bus", [&] { PressKey(SDLK_ESCAPE); }, {"ESC"}},
        {"level failed", [&] {
             // Resumes first, since at the pause's time scale the death would hardly advance and
             // the failed panel would not come in time.
             PressKey(SDLK_ESCAPE);
             KillPlayer();
             ASSERT_TRUE(RunUntil([&] { return Shown(mm->failedPanel); }, 6.0));
         }, {"ENTER"}},
        {"objective window after RESTART", [&] {
             PressKey(SDLK_RETURN);
             Tick(3);
             ASSERT_NE(MainManager::instance, mm) << "RESTART [ENTER] reloads the level";
             // The rows capture mm by reference, so this one assignment moves the later ones over
             // to the reloaded level.
             mm = MainManager::instance;
         }, {"ENTER"}},
        {"rating prompt over level complete", [&] {
             PressKey(SDLK_RETURN);
             MainManager::CompletedCounter = 5;  // the sixth completion asks for a rating
             WinLevel(*mm, [this] { Tick(); });
             ASSERT_TRUE(RunUntil([&] { return Shown(mm->rateUsPanel); }, 8.0));
         }, {"ESC"}},
        {"level complete", [&] { PressKey(SDLK_ESCAPE); }, {"ENTER"}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.reach();
        // A failed ASSERT inside reach leaves just that lambda. Without this check the walk would
        // go on from the wrong screen.
        if (HasFatalFailure()) return;
        // Taken before the listeners are swapped, and valid for this screen only, as it holds raw
        // button pointers.
        const auto offered = KeysOnScreen();
        for (const std::string& key : screen.mustOffer) EXPECT_TRUE(offered.count(key)) << key << " is not on screen";
        // Every button now only counts its clicks, so trying a key changes nothing on screen.
        std::map<eng::Button*, int> clicks;
        std::vector<std::pair<eng::Button*, eng::UiEvent<>>> saved;
        for (eng::Button* button : eng::FindObjectsOfType<eng::Button>(true)) {
            // Hidden and covered buttons are swapped too, so a key that reaches one of them is
            // noticed.
            saved.emplace_back(button, button->onClick);
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([&clicks, button] { ++clicks[button]; });
        }
        for (const auto& [shown, code] : keys) {
            clicks.clear();
            PressKey(code);
            const auto it = offered.find(shown);
            if (it == offered.end()) {
                for (const auto& [button, n] : clicks)
                    ADD_FAILURE() << shown << " pressed " << button->gameObject().path() << ", which shows no such key";
                continue;
            }
            EXPECT_EQ(clicks.size(), 1u) << shown << ": one key press is one button";
            // Must follow the size check, because operator[] adds an entry of 0 for a button that
            // was not clicked and would change the count.
            EXPECT_EQ(clicks[it->second.front()], 1) << shown << " did not press " << it->second.front()->gameObject().path();
        }
        // The real listeners have to be back before the next row, whose keys must work again, and
        // before clicks, which the counters refer to, goes out of scope.
        for (auto& [button, listeners] : saved) button->onClick = listeners;
    }
}

TEST_F(LevelKeysTest, KeysThatNoButtonShowsLeaveTheRobotAlone) {
    MainManager& mm = PlayLevel();
    auto* animator = mm.Robot->GetComponent<eng::Animator>();
    ASSERT_TRUE(animator);
    RunFor(1.0);
    for (SDL_Keycode key : {SDLK_0, SDLK_5, SDLK_6, SDLK_7, SDLK_8, SDLK_9, SDLK_k}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        PressKey(key);
        // Five frames let a wrongly started attack reach the animator's current state before it is
        // read.
        Tick(5);
        for (const char* power : {"Attack7", "Attack20", "AttackNew"})
            EXPECT_FALSE(animator->GetCurrentStateInfo().IsName(power)) << "a power no button offers";
        EXPECT_EQ(eng::GameObject::Find("ShockWave"), nullptr) << "the spin's shock wave without the spin";
    }
}

}  // namespace
