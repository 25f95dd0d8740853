#include "content/skies/Skies.h"

#include "content/skies/HorizonFog.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"

#include <string>

namespace content::Skies {
namespace {

using eng::Color;

constexpr Color kZenith{0.20f, 0.42f, 0.82f};
constexpr Color kHorizon{0.74f, 0.80f, 0.88f};
// Below the horizon the sky shows only where the far plane has cut the ground off, and there the
// ground has already faded into the fog: the same colour, so the cut never shows as a band.
constexpr Color kBelow = kHorizon;

}  // namespace

const eng::MaterialPtr& Day() {
    static const eng::MaterialPtr sky = [] {
        auto m = eng::SkyMaterials::DayGradient(kZenith, kHorizon, kBelow);
        m->name = "DaySky";
        return m;
    }();
    return sky;
}

eng::Color HorizonColour() { return kHorizon; }

const std::array<eng::MaterialPtr, 3>& Galaxies() {
    static const std::array<eng::MaterialPtr, 3> skies = [] {
        std::array<eng::MaterialPtr, 3> s{eng::SkyMaterials::Galaxy(11, {0.55f, 0.30f, 0.85f}),   // violet nebula
                                          eng::SkyMaterials::Galaxy(23, {0.20f, 0.55f, 0.90f}),   // blue arm
                                          eng::SkyMaterials::Galaxy(37, {0.90f, 0.40f, 0.25f})};  // red dust
        for (size_t i = 0; i < s.size(); ++i) s[i]->name = "GalaxySky" + std::to_string(i);
        return s;
    }();
    return skies;
}

void ApplyDay() {
    eng::RenderSettings::skybox = Day();
    eng::RenderSettings::ambientLight = {0.40f, 0.43f, 0.50f, 1};
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = kHorizon;
    // Until the first frame picks the viewing camera's range.
    eng::RenderSettings::fogStartDistance = 300.0f;
    eng::RenderSettings::fogEndDistance = 900.0f;
    eng::GameObject::Create("HorizonFog").AddComponent<HorizonFog>();
}

}  // namespace content::Skies
