/*
 * Compares the player's position with the desert square on each update and acts only on a
 * crossing. Entering saves the render settings in force and then replaces them; leaving puts the
 * saved ones back. Leave is only meaningful after Enter, and the inside_ flag keeps the two
 * alternating.
 */
#include "content/desert/DesertAmbience.h"

#include "content/desert/DesertPlan.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"
#include "game/enemies/AIContoller.h"
#include "game/levelflow/MainManager.h"

#include <cmath>

namespace content {
namespace {

constexpr eng::Color kHaze{0.93f, 0.72f, 0.45f, 1};

/// Where the player's body is: the body the population follows, else the robot.
const eng::Transform* PlayerBody() {
    if (game::AIContoller::manager && game::AIContoller::manager->player) return game::AIContoller::manager->player.get();
    const game::MainManager* mm = game::MainManager::instance;
    return mm && mm->Robot ? &mm->Robot->transform() : nullptr;
}

}  // namespace

const eng::MaterialPtr& DesertAmbience::Sky() {
    static const eng::MaterialPtr sky = eng::SkyMaterials::DayGradient({0.35f, 0.55f, 0.85f, 1}, kHaze, kHaze);
    return sky;
}

void DesertAmbience::Update() {
    const eng::Transform* body = PlayerBody();
    if (!body) return;
    // Height is ignored and the border itself counts as outside: a body at x 2740 gives exactly
    // -260 and is out, at 2741 it is in.
    const eng::Vec3 d = body->position() - DesertPlan::kOrigin;
    const bool inside = std::abs(d.x) < DesertPlan::kHalfSize && std::abs(d.z) < DesertPlan::kHalfSize;
    if (inside == inside_) return;
    inside_ = inside;
    if (inside) Enter();
    else Leave();
}

void DesertAmbience::Enter() {
    // Saved afresh on each entry and before the overwrite, so Leave returns whatever the city had
    // at that moment.
    citySky_ = eng::RenderSettings::skybox;
    cityFog_ = eng::RenderSettings::fogColor;
    cityAmbient_ = eng::RenderSettings::ambientLight;
    eng::RenderSettings::skybox = Sky();
    eng::RenderSettings::fogColor = kHaze;
    eng::RenderSettings::ambientLight = {0.5f, 0.44f, 0.36f, 1};
    if (formMusic) formMusic->mute = true;
    if (desertMusic) desertMusic->Play();
}

void DesertAmbience::Leave() {
    eng::RenderSettings::skybox = citySky_;
    eng::RenderSettings::fogColor = cityFog_;
    eng::RenderSettings::ambientLight = cityAmbient_;
    if (formMusic) formMusic->mute = false;
    if (desertMusic) desertMusic->Stop();
}

}  // namespace content
