// Pictures of the game's screens as a player reaches them, at 16:9 and 4:3: a session by real
// input (RealInputSession.h) in a window of the aspect under test, and Shoot, which draws the
// window, writes the picture under the build tree's shots/<aspect>/ folder and fails when the
// screen meant is not up, the picture is one flat colour or a widget of the screen is drawn
// wrong (ScreenFaults.h).
#pragma once

#include "RealInputSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct Aspect {
    int width, height;
    const char* tag;  ///< the folder of its pictures: "16x9", "4x3"
};

class ScreenTour : public RealSessionTest, public testing::WithParamInterface<Aspect> {
protected:
    eng::Vec2 windowSize() const override;
    void SetUp() override;
    void TearDown() override;

    /// Where the pictures of this aspect go.
    std::filesystem::path Folder() const;
    /// Draws the window and writes it as `name`.png; fails when a screen of `screens` (object
    /// paths) is not shown, the picture is blank or a widget under them is drawn wrong.
    void Shoot(const std::string& name, const std::vector<std::string>& screens);
    /// The names of the shown top-level canvases (the HUDs of play), for a picture of play.
    static std::vector<std::string> ShownCanvases();
    /// The shown object named `name` under the shown object at `root` (nullptr when none).
    static eng::GameObject* Under(const std::string& root, const std::string& name);
    /// Clicks the object named `name` under `root`; a failure when there is none or it is covered.
    bool ClickUnder(const std::string& root, const std::string& name);
    /// Waits until the object at `path` has gone (a notice hiding itself), at most `seconds`.
    bool WaitGone(const std::string& path, double seconds = 6.0);

    static eng::GameObject& Robot();
    static eng::Vec3 RobotAt();
    /// Sets the robot down `metres` short of `target` (on the side it came from) and runs the
    /// rest by its keys until `done`; false when `done` never held. The tour's shortcut past
    /// the long walks of the city.
    bool ArriveAt(eng::Vec3 target, const std::function<bool()>& done, float metres = 6.0f);

    /// A returning player whose modes are all open, in the menu.
    void OpenMenuWithEveryMode();
    /// From the main menu through the character screen to mode `mode`'s card and SELECT.
    void ClickToMode(int mode);

    int shots = 0;  ///< pictures written by this test
};

/// How a test name shows its aspect: "1280x720".
inline void PrintTo(const Aspect& a, std::ostream* os) { *os << a.width << "x" << a.height; }

/// The two window shapes every picture is taken at.
inline const Aspect kAspects[] = {{1280, 720, "16x9"}, {1024, 768, "4x3"}};
std::string AspectName(const testing::TestParamInfo<Aspect>& info);

}  // namespace e2e
