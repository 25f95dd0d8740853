/*
 * The constructor makes the materials and the ramp wedge up front, while building shells are
 * extruded when a plan first asks for one and then handed out again from a map. BuildingMesh and
 * Facade belong together: a shell's walls are drawn with the facade of the plan's palette, its
 * roof with the roof material.
 */
#include "content/city/CityArt.h"

#include "content/city/CityPalette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureGen.h"

#include <array>
#include <string>

namespace content {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace {
/// One facade texture tile is this many metres wide (four window columns) and four storeys high.
constexpr float kFacadeTileMetres = 12.0f;
}

CityArt::CityArt(const CityTuning& tuning) : tuning_(tuning) {
    for (int p = 0; p < CityLayout::kPalettes; ++p) {
        auto m = eng::Material::Create(Color::White(), "Facade" + std::to_string(p));
        // The seed shifts by 31 per palette, so palettes 0, 1 and 2 get seed, seed + 31 and seed +
        // 62 instead of sharing one.
        m->texture = eng::TextureGen::BuildingWindows(128, 128, 4, 4, CityPalette::kWalls[static_cast<size_t>(p)], CityPalette::kLitWindow,
                                                      CityPalette::kDarkWindow, tuning.seed + static_cast<uint32_t>(p) * 31u, 0.3f);
        m->textureScale = Vec2(1.0f / kFacadeTileMetres, 1.0f / (4.0f * tuning.storeyHeight));
        // Lit windows keep a little glow under the fog and in shadow.
        m->emission = {0.05f, 0.045f, 0.03f, 1};
        facades_.push_back(std::move(m));
    }
    roof = eng::Material::Create(CityPalette::kRoof, "Roof");
    ground = eng::Material::Create(Color::White(), "CityGround");
    ground->castsShadows = false;
    props = eng::Material::Create(Color::White(), "CityProps");
    glow = eng::Material::Create(CityPalette::kLampGlow, "LampGlow");
    glow->emission = CityPalette::kLampGlow;
    glow->castsShadows = false;
    ramp = eng::Material::Create(Color::White(), "Ramp");
    ramp->texture = eng::TextureGen::Stripes(64, 8, CityPalette::kRampYellow, CityPalette::kRampDark, true);
    rampMesh = eng::MeshBuilder().Wedge({1, 1, 1}).Build("Ramp");
}

eng::MeshPtr CityArt::BuildingMesh(const BuildingPlan& plan) {
    // Palette is left out because the wall colour comes from the material. Size is left out too,
    // so two plans with equal keys must have equal sizes, or the second gets the first one's
    // shell.
    const auto key = std::make_tuple(plan.footprint, plan.storeyClass, plan.turned);
    if (auto it = buildingMeshes_.find(key); it != buildingMeshes_.end()) return it->second;
    const Vec3 s = plan.size;
    const std::array<Vec2, 4> outline{Vec2{-s.x * 0.5f, -s.z * 0.5f}, {s.x * 0.5f, -s.z * 0.5f}, {s.x * 0.5f, s.z * 0.5f},
                                      {-s.x * 0.5f, s.z * 0.5f}};
    eng::MeshBuilder b;
    b.Extrude(outline, s.y);
    // Walls must be finished before this call and roof parts added after it, to match the
    // facade-then-roof order of the materials.
    b.NewSubMesh();
    // Roof: a parapet slab and a plant room, so skylines are not flat boxes.
    b.Box({s.x + 0.4f, 0.6f, s.z + 0.4f}, Color::White(), eng::Pose({0, s.y + 0.3f, 0}));
    b.Box({s.x * 0.3f, 2.5f, s.z * 0.25f}, Color{0.8f, 0.8f, 0.8f}, eng::Pose({s.x * 0.15f, s.y + 1.25f, -s.z * 0.1f}));
    auto mesh = b.Build("Building" + std::to_string(plan.footprint) + (plan.turned ? "T" : "") + "x" + std::to_string(plan.storeyClass));
    buildingMeshes_[key] = mesh;
    return mesh;
}

}  // namespace content
