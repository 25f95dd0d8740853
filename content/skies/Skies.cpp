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

constexpr Color kDuskZenith{0.18f, 0.16f, 0.38f};
constexpr Color kDuskHorizon{0.92f, 0.52f, 0.30f};
constexpr Color kNightZenith{0.01f, 0.02f, 0.07f};
constexpr Color kNightHorizon{0.07f, 0.09f, 0.17f};

struct HourLook {
    Color zenith, horizon, ambient;
    float fogStart, fogEnd;  // metres, until the first frame takes the camera's range
    SunLight sun;
};

HourLook LookOf(Hour hour) {
    switch (hour) {
        case Hour::Dusk:
            return {kDuskZenith, kDuskHorizon, {0.42f, 0.33f, 0.36f, 1}, 250.0f, 750.0f, {{1.0f, 0.62f, 0.36f, 1}, 0.8f}};
        case Hour::Night:
            // Dark, but never so dark that a robot cannot be seen across a plaza.
            return {kNightZenith, kNightHorizon, {0.22f, 0.25f, 0.36f, 1}, 150.0f, 500.0f, {{0.55f, 0.65f, 1.0f, 1}, 0.35f}};
        case Hour::Day: break;
    }
    return {kZenith, kHorizon, {0.40f, 0.43f, 0.50f, 1}, 300.0f, 900.0f, {{1.0f, 0.96f, 0.88f, 1}, 1.05f}};
}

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

const eng::MaterialPtr& SkyOf(Hour hour) {
    static const eng::MaterialPtr dusk = [] {
        auto m = eng::SkyMaterials::DayGradient(kDuskZenith, kDuskHorizon, kDuskHorizon);
        m->name = "DuskSky";
        return m;
    }();
    static const eng::MaterialPtr night = [] {
        auto m = eng::SkyMaterials::DayGradient(kNightZenith, kNightHorizon, kNightHorizon);
        m->name = "NightSky";
        return m;
    }();
    switch (hour) {
        case Hour::Dusk: return dusk;
        case Hour::Night: return night;
        case Hour::Day: break;
    }
    return Day();
}

SunLight SunOf(Hour hour) { return LookOf(hour).sun; }

void Apply(Hour hour) {
    const HourLook look = LookOf(hour);
    eng::RenderSettings::skybox = SkyOf(hour);
    eng::RenderSettings::ambientLight = look.ambient;
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = look.horizon;
    // Until the first frame picks the viewing camera's range.
    eng::RenderSettings::fogStartDistance = look.fogStart;
    eng::RenderSettings::fogEndDistance = look.fogEnd;
    auto& haze = eng::GameObject::Create("HorizonFog").AddComponent<HorizonFog>();
    // The night's haze closes in: the far streets go dark rather than grey.
    if (hour == Hour::Night) {
        haze.startShare = 0.2f;
        haze.endShare = 0.6f;
    } else if (hour == Hour::Dusk) {
        haze.startShare = 0.35f;
        haze.endShare = 0.85f;
    }
}

void ApplyDay() { Apply(Hour::Day); }

}  // namespace content::Skies
