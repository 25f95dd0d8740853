/*
 * Drives the game to a screen by clicks and keys, then pictures that screen and checks it. Tests
 * first open the menu or a level, use the click and walk helpers to bring a screen up, and call
 * Shoot with the object paths that should be showing. Shoot joins both kinds of check: the pixels
 * read back are tested for size and blankness, and the widgets' layout is tested by ScreenFaults.
 * The aspect parameter sets the window size, the picture folder and the test name together.
 */
#include "ScreenTour.h"

#include "ScreenFaults.h"

#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MenuSelection.h"

#include <iostream>

namespace e2e {

// The tag must hold only letters, digits or underscores, as GoogleTest requires of parameter
// names: "16x9" gives "at16x9".
std::string AspectName(const testing::TestParamInfo<Aspect>& info) { return std::string("at") + info.param.tag; }

eng::Vec2 ScreenTour::windowSize() const { return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }

void ScreenTour::SetUp() {
    RealSessionTest::SetUp();
    std::filesystem::create_directories(Folder());
    std::cout << "pictures go to " << Folder().string() << std::endl;
    RecordProperty("pictures", Folder().string());
}

// These are statics that outlive the test, so they are put back before the next one in the same
// process starts.
void ScreenTour::TearDown() {
    content::skipLevelOpening = false;
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    RealSessionTest::TearDown();
}

std::filesystem::path ScreenTour::Folder() const { return std::filesystem::path(IRONSHIFT_SHOTS_FOLDER) / GetParam().tag; }

void ScreenTour::Shoot(const std::string& name, const std::vector<std::string>& screens) {
    SCOPED_TRACE(name + " at " + GetParam().tag);
    std::vector<const eng::GameObject*> shown;
    for (const std::string& path : screens) {
        const eng::GameObject* go = eng::GameObject::Find(path);
        // A missing screen is a failure but not the end: the picture is still taken, which helps
        // to see what was up instead. Only a found object can be passed on to ScreenFaults.
        EXPECT_TRUE(go && go->activeInHierarchy()) << path << " is not showing for the picture " << name;
        if (go) shown.push_back(go);
    }
    SetDrawing(true);
    Tick(2);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    eng::Display* display = eng::Display::Current();
    ASSERT_TRUE(display && display->ReadPixels(px, w, h)) << "no picture";
    EXPECT_EQ(w, GetParam().width);
    EXPECT_EQ(h, GetParam().height);
    ASSERT_TRUE(Screenshot(name));
    SetDrawing(false);
    // With an error code the copy reports failure as a test failure instead of throwing, and a
    // picture from an earlier run is replaced.
    std::error_code ec;
    std::filesystem::copy_file(dataDir->path() / (name + ".png"), Folder() / (name + ".png"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << "cannot write " << (Folder() / (name + ".png")).string() << ": " << ec.message();
    ++shots;
    // Two equal halves of grey 100 and 112 have a spread of exactly 6 and would still fail.
    EXPECT_GT(BrightnessSpread(px, w, h), 6.0) << name << " is one flat colour";
    for (const std::string& fault : ScreenFaults(shown, windowSize())) ADD_FAILURE() << name << ": " << fault;
}

// Only canvases without a parent are listed, so each name can serve as a path for Shoot.
std::vector<std::string> ScreenTour::ShownCanvases() {
    std::vector<std::string> out;
    for (const eng::Canvas* c : eng::FindObjectsOfType<eng::Canvas>())
        if (c->isRootCanvas() && c->gameObject().activeInHierarchy() && !c->gameObject().transform().parent())
            out.push_back(c->gameObject().name);
    return out;
}

// Searches depth first with its own stack, leaving out hidden branches and the root itself. The
// last child is popped first, so of two siblings with the same name the later one is found.
eng::GameObject* ScreenTour::Under(const std::string& root, const std::string& name) {
    eng::GameObject* top = eng::GameObject::Find(root);
    if (!top || !top->activeInHierarchy()) return nullptr;
    std::vector<eng::Transform*> open{&top->transform()};
    while (!open.empty()) {
        eng::Transform* t = open.back();
        open.pop_back();
        if (!t->gameObject().activeInHierarchy()) continue;
        if (t->gameObject().name == name && t != &top->transform()) return &t->gameObject();
        for (eng::Transform* c : t->children()) open.push_back(c);
    }
    return nullptr;
}

bool ScreenTour::ClickUnder(const std::string& root, const std::string& name) {
    eng::GameObject* go = Under(root, name);
    EXPECT_TRUE(go) << "no " << name << " showing under " << root;
    return go && Click(*go);
}

// An object that never existed also counts as gone, so check that it showed first.
bool ScreenTour::WaitGone(const std::string& path, double seconds) {
    return RunUntil([path] { return !Active(path); }, seconds);
}

// Valid only while a level is loaded, since the manager's instance is dereferenced unchecked.
eng::GameObject& ScreenTour::Robot() { return *game::MainManager::instance->Robot; }
eng::Vec3 ScreenTour::RobotAt() { return Robot().transform().position(); }

// When the robot is right at the target there is no side to come from, so +x is used: with 6
// metres it lands at target + (6, 1, 0). Physics is synced after the jump, and 0.4 seconds let the
// robot drop from its raised start before the run, which has 8 seconds.
bool ScreenTour::ArriveAt(eng::Vec3 target, const std::function<bool()>& done, float metres) {
    eng::Vec3 from = Flat(RobotAt() - target);
    if (glm::length(from) < 0.5f) from = {1, 0, 0};
    Robot().transform().SetPosition(target + from * metres + eng::Vec3{0, 1.0f, 0});
    eng::Physics::SyncTransforms();
    RunFor(0.4);
    return RunTo(target, done, 8.0);
}

// The unlocks are stored before the menu opens, so it comes up with them already in place.
void ScreenTour::OpenMenuWithEveryMode() {
    eng::PlayerPrefs::SetInt(game::SaveKeys::AdvancedMode, 1);
    eng::PlayerPrefs::SetInt(game::SaveKeys::HeliMode, 1);
    eng::PlayerPrefs::SetInt(game::SaveKeys::SpaceShipWarMode, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
}

// Each step waits for its control to show before clicking it. A failed ASSERT only leaves this
// method, so a caller that must stop too should wrap it in ASSERT_NO_FATAL_FAILURE.
void ScreenTour::ClickToMode(int mode) {
    for (const char* path : {"MainMenu/PlayButton", "PlayerSelectionPanel/NextButton"}) {
        ASSERT_TRUE(RunUntil([path] { return Active(path); }, 5.0)) << path << " never showed";
        RunFor(0.3);
        ASSERT_TRUE(Click(path));
    }
    const std::string card = "ModeSelection/ModeCard" + std::to_string(mode);
    ASSERT_TRUE(RunUntil([card] { return Active(card); }, 5.0)) << card << " never showed";
    RunFor(0.3);
    ASSERT_TRUE(Click(card));
    if (mode == 3) {  // the bought advanced modes open their own card
        ASSERT_TRUE(RunUntil([] { return Active("AdvancedModeSelection/Box/JetsWarCard"); }, 3.0));
        ASSERT_TRUE(Click("AdvancedModeSelection/Box/JetsWarCard"));
    }
    ASSERT_TRUE(RunUntil([] { return Active("ModeSelection/SelectModeButton"); }, 3.0)) << "no SELECT for mode " << mode;
    ASSERT_TRUE(Click("ModeSelection/SelectModeButton"));
}

}  // namespace e2e
