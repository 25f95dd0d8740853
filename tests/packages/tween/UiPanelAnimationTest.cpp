// Panel animations: in shows, out hides, both play while the game is paused, and a panel's
// children are found and played together.
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "packages/tween/UiPanelAnimation.h"
#include "support/EngineFixture.h"

namespace tween {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

using UiPanelAnimationTest = eng::test::EngineTest;

TEST_F(UiPanelAnimationTest, PlayInShowsAHiddenPanelAndGrowsItToItsOwnScale) {
    GameObject& panel = GameObject::Create("Panel");
    // A scale other than 1 shows that the panel returns to its own size and not to a fixed one.
    panel.transform().SetLocalScale(Vec3(2, 2, 1));
    auto& anim = panel.AddComponent<UiPanelAnimation>();
    panel.SetActive(false);
    eng::Time::timeScale = 0.0f;  // menus open while the game is paused

    anim.PlayIn();
    EXPECT_TRUE(panel.activeSelf());
    // The panel is already shrunk when PlayIn returns, with no tick between, so it never shows at
    // full size for a frame.
    EXPECT_LT(panel.transform().localScale().x, 0.01f);
    // The two waits bracket the length: still playing at 0.15 s and done by 0.45 s. Both pass at
    // time scale 0, so the animation must run on real time.
    RunFor(0.15);
    EXPECT_TRUE(anim.isPlaying());
    RunFor(0.3);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(panel.transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(UiPanelAnimationTest, PlayOutHidesThePanelAtTheEndAndPutsItsPoseBack) {
    GameObject& panel = GameObject::Create("Panel");
    auto& anim = panel.AddComponent<UiPanelAnimation>();
    int finished = 0;
    anim.onOutFinished = [&] { ++finished; };
    anim.PlayOut();
    RunFor(0.1);
    EXPECT_TRUE(panel.activeSelf()) << "still playing";
    RunFor(0.2);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(finished, 1);
    // The scale is restored once the panel is hidden, so switching it on later without an
    // animation shows it at full size.
    EXPECT_EQ(panel.transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(UiPanelAnimationTest, EachEffectStartsAwayFromRestAndEndsAtRest) {
    struct Case {
        const char* what;
        PanelEffect effect;
    };
    const Case cases[] = {{"slide from left", PanelEffect::SlideFromLeft}, {"slide from top", PanelEffect::SlideFromTop},
                          {"fade", PanelEffect::Fade}, {"scale pop", PanelEffect::ScalePop}};
    GameObject& canvas = GameObject::Create("Canvas");
    for (const Case& c : cases) {
        eng::RectTransform& rect = eng::CreateUiObject(c.what, canvas.transform());
        // A resting place away from the origin catches a slide that ends at zero instead of where
        // the panel belongs.
        rect.anchoredPosition = Vec2(10, 20);
        auto& anim = rect.gameObject().AddComponent<UiPanelAnimation>();
        float alpha = -1.0f;
        anim.setAlpha = [&](float a) { alpha = a; };
        anim.in.effect = c.effect;
        // Linear keeps the first frame near the start of the effect. A steep ease might already be
        // past half way.
        anim.in.ease = Ease::Linear;
        anim.PlayIn();
        Tick();
        // The effects work on different properties: slides on the position, the fade on alpha and
        // the pop on the scale. One of them being off is enough.
        const bool away = rect.anchoredPosition != Vec2(10, 20) || alpha < 0.5f ||
                          rect.gameObject().transform().localScale().x < 0.5f;
        EXPECT_TRUE(away) << c.what;
        RunFor(0.5);
        EXPECT_EQ(rect.anchoredPosition, Vec2(10, 20)) << c.what;
        EXPECT_EQ(rect.gameObject().transform().localScale(), Vec3(1, 1, 1)) << c.what;
        // Expected of every effect, so slides and pops also have to report full alpha, not just
        // the fade.
        EXPECT_EQ(alpha, 1.0f) << c.what;
    }
}

TEST_F(UiPanelAnimationTest, APanelPlaysEveryAnimationBelowItHiddenOnesIncluded) {
    GameObject& panel = GameObject::Create("InsufficientCash");
    GameObject& title = GameObject::Create("Title", panel.transform());
    GameObject& button = GameObject::Create("OkButton", panel.transform());
    title.AddComponent<UiPanelAnimation>();
    button.AddComponent<UiPanelAnimation>().in.delay = 0.1f;
    // The button is hidden in its own right as well as through its parent, so showing the panel
    // alone would not bring it back. The search has to reach inactive children and switch them on.
    button.SetActive(false);
    panel.SetActive(false);

    UiPanelAnimation::PlayInAll(panel);
    // Long enough for the button, which starts 0.1 s after the title.
    RunFor(0.6);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(title.activeSelf());
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(button.transform().localScale(), Vec3(1, 1, 1));

    // Only objects with an animation of their own are hidden, so a caller who wants the whole
    // panel gone must hide it as well.
    UiPanelAnimation::PlayOutAll(panel);
    RunFor(0.5);
    EXPECT_TRUE(panel.activeSelf()) << "the panel itself has no animation and stays";
    EXPECT_FALSE(title.activeSelf());
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(UiPanelAnimationTest, APulseBreathesWhileEnabledAndSettlesWhenSwitchedOff) {
    GameObject& icon = GameObject::Create("GoalIcon");
    auto& anim = icon.AddComponent<UiPanelAnimation>();
    anim.SetEnabled(false);
    anim.pulse = true;
    // The flag is set while the component is off, so it is in place when enabling starts the
    // pulse.
    anim.SetEnabled(true);
    float biggest = 1.0f;
    // 60 frames are one second, long enough for the pulse to reach its largest size.
    for (int i = 0; i < 60; ++i) {
        Tick();
        biggest = std::max(biggest, icon.transform().localScale().x);
    }
    EXPECT_NEAR(biggest, anim.pulseScale, 0.01f);
    anim.SetEnabled(false);
    // No tick comes between, so switching off has to restore the scale at once. The second check,
    // half a second on, shows that nothing goes on moving it.
    EXPECT_EQ(icon.transform().localScale(), Vec3(1, 1, 1));
    RunFor(0.5);
    EXPECT_EQ(icon.transform().localScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace tween
