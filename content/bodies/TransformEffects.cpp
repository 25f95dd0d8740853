/*
 * Plays a change of form with eight stretched boxes, a flash sphere and a spark emitter under one
 * root. MakeTransformEffect places the boxes in the old form and attaches an animator, whose
 * controller and clip are made on first use and then shared by every effect with the same
 * definition. The clip drives the objects purely by child name, so names and starting poses must
 * agree between the builder and the clip. Colours live only in the objects, which lets one clip
 * serve every character.
 */
#include "content/bodies/TransformEffects.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/CharacterSkins.h"
#include "content/bodies/FlashViewLimit.h"
#include "content/city/Layers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"

#include <map>

namespace content {
namespace {

using eng::Vec3;

// Box i of the old form becomes box i of the new one, so every arrangement must fill all eight in
// a matching order.
constexpr int kParts = 8;

struct PartPose {
    Vec3 position, scale;
};

/// Where each of the eight parts sits in a form (feet or wheels at y = 0, facing +Z).
std::array<PartPose, kParts> Arrangement(FormShape shape) {
    // Order: pelvis, torso, head, two arms, two legs, back. Against a vehicle, the arms turn into
    // front wheels and the legs into rear wheels.
    if (shape == FormShape::Robot)
        return {{{{0, 2.0f, 0}, {1.0f, 0.4f, 0.6f}},
                 {{0, 2.9f, 0}, {1.3f, 1.2f, 0.8f}},
                 {{0, 3.8f, 0}, {0.5f, 0.5f, 0.5f}},
                 {{-0.9f, 2.6f, 0}, {0.35f, 1.4f, 0.35f}},
                 {{0.9f, 2.6f, 0}, {0.35f, 1.4f, 0.35f}},
                 {{-0.35f, 0.9f, 0}, {0.45f, 1.8f, 0.45f}},
                 {{0.35f, 0.9f, 0}, {0.45f, 1.8f, 0.45f}},
                 {{0, 3.0f, -0.55f}, {0.9f, 0.9f, 0.3f}}}};
    // Overall width, height and length; any shape not tested here, such as the spaceship, takes
    // the last size.
    const Vec3 d = shape == FormShape::Car    ? Vec3(2.0f, 1.5f, 4.6f)
                   : shape == FormShape::Bus  ? Vec3(2.5f, 3.2f, 10.5f)
                   : shape == FormShape::Heli ? Vec3(3.0f, 3.2f, 7.0f)
                                              : Vec3(8.0f, 2.0f, 8.0f);
    // Wheels grow with the body up to 1.1 m: a car gets 1.5 * 0.45 = 0.675, while a bus would
    // reach 1.44 and is capped. Centring them at half their size rests them on the ground.
    const float w = d.x, h = d.y, l = d.z, wheel = std::min(h * 0.45f, 1.1f);
    return {{{{0, 0.55f * h, 0}, {w, 0.4f * h, 0.5f * l}},
             {{0, 0.85f * h, -0.1f * l}, {0.85f * w, 0.45f * h, 0.45f * l}},
             {{0, 0.5f * h, 0.42f * l}, {w, 0.3f * h, 0.16f * l}},
             {{-0.5f * w, wheel * 0.5f, 0.3f * l}, {0.3f, wheel, wheel}},
             {{0.5f * w, wheel * 0.5f, 0.3f * l}, {0.3f, wheel, wheel}},
             {{-0.5f * w, wheel * 0.5f, -0.3f * l}, {0.3f, wheel, wheel}},
             {{0.5f * w, wheel * 0.5f, -0.3f * l}, {0.3f, wheel, wheel}},
             {{0, 0.5f * h, -0.42f * l}, {w, 0.35f * h, 0.16f * l}}}};
}

// Shared by the clip and the object builder, so the keyed paths and the child names can't drift
// apart.
std::string PartPath(int i) { return "Part" + std::to_string(i); }

// Keys every box at 0, 0.55 and 1.25 s. The rotation is back at zero by the last key, so the new
// form stands upright, then holds still for the remaining quarter second.
eng::ClipPtr MakeClip(const TransformEffectDef& def) {
    const auto from = Arrangement(def.from), to = Arrangement(def.to);
    eng::ClipBuilder b(def.objectName);
    for (int i = 0; i < kParts; ++i) {
        const std::string p = PartPath(i);
        const PartPose& a = from[static_cast<size_t>(i)];
        const PartPose& z = to[static_cast<size_t>(i)];
        // Fold in towards the middle, tumble a quarter turn each way, unfold into the new form.
        const Vec3 folded = (a.position + z.position) * 0.5f * Vec3(0.4f, 1.0f, 0.4f) + Vec3(0, 1.2f, 0);
        const float turn = (i % 2 == 0 ? 1.0f : -1.0f) * 90.0f;
        b.Key(p, 0.0f, a.position).KeyScale(p, 0.0f, a.scale).KeyEuler(p, 0.0f, Vec3(0));
        b.Key(p, 0.55f, folded, eng::Ease::EaseIn).KeyScale(p, 0.55f, (a.scale + z.scale) * 0.35f, eng::Ease::EaseIn)
            .KeyEuler(p, 0.55f, {turn, turn * 0.5f, 0}, eng::Ease::EaseIn);
        b.Key(p, 1.25f, z.position, eng::Ease::EaseOut).KeyScale(p, 1.25f, z.scale, eng::Ease::EaseOut).KeyEuler(p, 1.25f, Vec3(0), eng::Ease::EaseOut);
    }
    b.KeyScale("Flash", 0.0f, Vec3(0.01f)).KeyScale("Flash", 0.6f, Vec3(3.0f), eng::Ease::EaseOut).KeyScale("Flash", 1.1f, Vec3(0.01f));
    // The flash ends switched off, so the key at time 0 is needed to bring it back when the clip
    // is replayed.
    b.KeyActive("Flash", 0.0f, true).KeyActive("Flash", 1.15f, false);
    // The event sits at the very end of the clip, after the last pose key, so the new form is
    // complete when the operation is called.
    b.Event(kTransformSeconds, def.completionOp);
    return b.Length(kTransformSeconds).Build();
}

// Keyed by the definition's address, so pass entries of the constant table rather than temporary
// copies, whose addresses may be reused by another definition.
std::shared_ptr<eng::AnimatorController> ControllerFor(const TransformEffectDef& def) {
    static std::map<const TransformEffectDef*, std::shared_ptr<eng::AnimatorController>> cache;
    auto& c = cache[&def];
    if (!c) {
        c = std::make_shared<eng::AnimatorController>();
        c->name = def.objectName;
        c->AddState("Transform", TransformEffectClip(def));
    }
    return c;
}

void AddSparks(eng::GameObject& parent, const eng::Color& a, const eng::Color& b) {
    eng::GameObject& go = BodyKit::Point("Sparks", parent.transform(), {0, 2.0f, 0});
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.duration = kTransformSeconds;
    ps.main.looping = false;
    ps.main.startLifetime = {0.3f, 0.8f};
    ps.main.startSpeed = {4.0f, 10.0f};
    ps.main.startSize = {0.08f, 0.25f};
    ps.main.startColor = {a, b};
    ps.main.gravityModifier = 0.8f;
    // Sparks already in flight stay behind in the world if the effect moves.
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.emission.rateOverTime = 30.0f;
    // Timed to the clip: the start, the tightest fold at 0.55 s and just before the unfolding
    // ends. With the steady rate this gives about 45 + 160 = 205 sparks a play, and the last can
    // outlive the clip.
    ps.emission.bursts = {{0.0f, 40}, {0.55f, 80}, {1.2f, 40}};
    ps.shape.shape = eng::ParticleShape::Sphere;
    ps.shape.radius = 1.5f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.end = {1, 1, 1, 0};
    ps.renderer.blend = eng::BillboardBlend::Additive;
}

}  // namespace

eng::ClipPtr TransformEffectClip(const TransformEffectDef& def) {
    static std::map<const TransformEffectDef*, eng::ClipPtr> cache;
    auto& clip = cache[&def];
    if (!clip) clip = MakeClip(def);
    return clip;
}

eng::GameObject& MakeTransformEffect(const TransformEffectDef& def, int character) {
    // A unit box, so each part's scale is directly its size in metres.
    static const eng::MeshPtr part = eng::MeshBuilder().RoundedBox({1, 1, 1}, 0.12f).Build("EffectPart");
    static const eng::MeshPtr flash = eng::MeshBuilder().Sphere(1.0f, eng::Color::White(), eng::Mat4(1), 12, 8).Build("EffectFlash");
    const SkinMaterials& m = SkinMaterialsOf(character);
    eng::GameObject& root = BodyKit::Root(def.objectName, "Untagged", Layers::Effect);
    const auto start = Arrangement(def.from);
    for (int i = 0; i < kParts; ++i) {
        const eng::MaterialPtr& paint = i == 0 || i == 1 ? m.primary : i == 2 || i == 7 ? m.accent : m.secondary;
        // Position and scale repeat the clip's first keys, so the old form already looks right
        // before the animator has run.
        auto& p = BodyKit::Part(PartPath(i), root.transform(), part, {paint}, start[static_cast<size_t>(i)].position);
        p.transform().SetLocalScale(start[static_cast<size_t>(i)].scale);
    }
    // A see-through glow of the character's colour, held to a share of every view that sees it.
    const eng::Color tint = SkinOf(character).glow;
    // Made anew on each call because the tint depends on the character, unlike the shared meshes.
    eng::MaterialPtr glow = eng::Material::Create({tint.r, tint.g, tint.b, 0.55f}, "EffectFlash");
    glow->shader = eng::ShaderKind::Unlit;
    glow->castsShadows = false;
    auto& f = BodyKit::Part("Flash", root.transform(), flash, {glow}, {0, 2.0f, 0});
    f.transform().SetLocalScale(Vec3(0.01f));
    f.AddComponent<FlashViewLimit>();
    AddSparks(root, SkinOf(character).glow, {1.0f, 0.9f, 0.5f});
    // Added once the parts and the flash exist, so the paths the clip keys are there to be found.
    root.AddComponent<eng::Animator>().SetController(ControllerFor(def));
    return root;
}

}  // namespace content
