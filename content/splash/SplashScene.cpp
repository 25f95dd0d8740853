/*
 * Registers the splash scene and builds it in code. Registration starts the sound bank's worker;
 * the build lays out a camera and one canvas, whose object also carries the components that do the
 * work. SplashScreen is given the slider and the status text, LoadingBarHold watches that same
 * slider against the navigation mesh bake, and MenuPreload loads the menu in the background
 * meanwhile.
 */
#include "content/splash/SplashScene.h"

#include "content/city/CityNavMesh.h"
#include "content/splash/LoadingBarHold.h"
#include "content/splash/MenuPreload.h"
#include "content/sounds/SoundBank.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuLinks.h"
#include "game/menu/SplashScreen.h"

namespace content {
namespace {

void BuildSplash() {
    game::MenuLinks::RegisterDefaults();
    eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();

    eng::GameObject& camera = eng::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<eng::Camera>();
    cam.clearFlags = eng::CameraClearFlags::SolidColor;
    cam.backgroundColor = {0.02f, 0.02f, 0.04f};

    eng::Canvas& canvas = eng::CreateCanvas("SplashCanvas", 0);
    eng::Image& back = eng::CreateImage("Backdrop", canvas.transform());
    back.sprite = eng::Sprites::Gradient({0.14f, 0.16f, 0.26f}, {0.01f, 0.01f, 0.03f});
    back.GetComponent<eng::RectTransform>()->StretchToParent();

    eng::Text& title = eng::CreateText("Title", canvas.transform(), "IRONSHIFT", 170, {0.98f, 0.62f, 0.12f});
    title.alignment = eng::TextAnchor::MiddleCenter;
    title.outlineWidth = 6;
    title.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {1600, 220}, {0, 140});
    eng::Text& tag = eng::CreateText("Tagline", canvas.transform(), "Robots that drive. Cars that fight.", 46);
    tag.alignment = eng::TextAnchor::MiddleCenter;
    tag.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {1400, 80}, {0, 10});

    eng::Slider& bar = eng::CreateSlider("LoadingBar", canvas.transform(), {1100, 44}, 0, 1, 0);
    // The bar is a display: input must not move it, since LoadingBarHold reads its value to decide
    // when to wait.
    bar.interactable = false;
    bar.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0}, {1100, 44}, {0, 220});
    eng::Text& status = eng::CreateText("LoadingText", canvas.transform(), "", 38, {0.85f, 0.88f, 0.95f});
    status.alignment = eng::TextAnchor::MiddleCenter;
    status.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0}, {1100, 60}, {0, 150});

    auto& splash = canvas.gameObject().AddComponent<game::SplashScreen>();
    splash.loadingSlider = &bar;
    splash.loadingText = &status;
    // At 0.25 s per bar this is 4 bars a second; kSplashFillSeconds must stay above zero.
    splash.fillerSpeed = 1.0f / kSplashFillSeconds;

    // The first launch bakes the city's navigation mesh here, so no level load ever has to.
    auto& warmup = canvas.gameObject().AddComponent<CityNavMeshWarmup>();
    // Both references are needed: with either unset, LateUpdate returns at once and nothing waits
    // for the bake. Once the slider reaches 85% of its range, an unfinished warmup gets FinishNow.
    auto& hold = canvas.gameObject().AddComponent<LoadingBarHold>();
    hold.bar = &bar;
    hold.work = &warmup;
    // The menu is built behind the splash's wait, so it opens in the frame the bar is full.
    canvas.gameObject().AddComponent<MenuPreload>();
}

}  // namespace

// Prepare returns without waiting for the sounds, and repeated calls start no second worker.
// BuildSplash is not called here but handed over as the scene's one build step.
void RegisterSplashScene() {
    // The menu's first sounds would otherwise be synthesised inside the frame that builds it.
    SoundBank::Prepare();
    eng::SceneManager::RegisterScene(game::GameScenes::Splash, game::GameScenes::SplashIndex, [](eng::SceneBuild& b) { b.Step(BuildSplash); });
}

}  // namespace content
