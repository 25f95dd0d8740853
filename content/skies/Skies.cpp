#include "content/skies/Skies.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"

#include <string>

namespace content::Skies {
namespace {

using eng::Color;

constexpr Color kZenith{0.20f, 0.42f, 0.82f};
constexpr Color kHorizon{0.74f, 0.80f, 0.88f};
constexpr Color kBelow{0.32f, 0.36f, 0.34f};

}  // namespace

const eng::MaterialPtr& Day() {
    static const eng::MaterialPtr sky = [] {
        auto m = eng::SkyMaterials::DayGradient(kZenith, kHorizon, kBelow);
        m->name = "DaySky";
        return m;
    }();
    return sky;
}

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
    eng::RenderSettings::fogStartDistance = 300.0f;
    eng::RenderSettings::fogEndDistance = 1500.0f;
}

}  // namespace content::Skies
