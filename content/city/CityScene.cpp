/*
 * Puts the city scene together as ordered build steps: sky and sun, then the steps the city
 * builder adds, then the camera. Registering only hands over the recipe that adds them.
 */
#include "content/city/CityScene.h"

#include "content/city/CityBuilder.h"
#include "content/city/FreeFlyCamera.h"
#include "content/skies/Skies.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace content {
namespace {

void BuildSkyAndSun() {
    Skies::ApplyDay();
    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50.0f, 35.0f, 0.0f});
    sun.AddComponent<eng::Light>().intensity = 1.05f;
}

void BuildCamera() {
    eng::GameObject& cam = eng::GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    // With the default tuning a 28 m wide road runs along x = 0, so x = 12 is still over its
    // carriageway.
    cam.transform().SetPosition({12.0f, 6.0f, -60.0f});
    cam.transform().SetEulerAngles({8.0f, 0.0f, 0.0f});  // down the avenue, not into a facade
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.farClipPlane = 1600.0f;
    cam.AddComponent<FreeFlyCamera>();
}

}  // namespace

void RegisterCityScene() {
    eng::SceneManager::RegisterScene("city", 102, [](eng::SceneBuild& build) {
        build.Step(BuildSkyAndSun);
        CityBuilder::Create()->AddSteps(build);
        build.Step(BuildCamera);
    });
}

}  // namespace content
