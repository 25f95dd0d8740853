// Sky materials are ordinary materials with a sky shader; their looks live in named properties
// so game code can still tweak them (a sunset fades "_HorizonColor").
#include "engine/render/SkyMaterials.h"

namespace eng::SkyMaterials {

MaterialPtr DayGradient(const Color& top, const Color& horizon, const Color& bottom) {
    auto m = Material::Create(horizon, "DaySky");
    m->shader = ShaderKind::SkyGradient;
    m->SetColor("_TopColor", top);
    m->SetColor("_HorizonColor", horizon);
    m->SetColor("_BottomColor", bottom);
    return m;
}

MaterialPtr Galaxy(uint32_t seed, const Color& tint) {
    auto m = Material::Create(tint, "GalaxySky");
    m->shader = ShaderKind::SkyGalaxy;
    // Kept small so the shader's float hashing stays exact.
    m->SetFloat("_Seed", static_cast<float>(seed % 1000u));
    m->SetColor("_Tint", tint);
    return m;
}

}  // namespace eng::SkyMaterials
