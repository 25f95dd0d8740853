#include "content/opening/TutorialArea.h"

#include "content/bodies/BodyKit.h"
#include "content/combat/EnemyRobots.h"
#include "content/opening/OpeningTuning.h"
#include "content/sounds/SoundBank.h"
#include "content/uikit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/levelflow/DisablePointer.h"
#include "game/levelflow/MainManager.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/PlayingText.h"
#include "game/levelflow/TutorialPrompt.h"

#include <cmath>
#include <string>

namespace content {
namespace {

namespace T = OpeningTuning;
using eng::Color;
using eng::Vec3;

using UiKit::kGold;

eng::MeshPtr YardMesh() {
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        b.Cylinder(T::kYardRadius, 0.04f, {0.20f, 0.42f, 0.78f}, eng::Pose({0, 0.02f, 0}), 48);
        b.Cylinder(T::kYardRadius - 1.2f, 0.05f, {0.86f, 0.86f, 0.90f}, eng::Pose({0, 0.03f, 0}), 48);
        b.Cylinder(3.0f, 0.06f, {0.90f, 0.25f, 0.20f}, eng::Pose({0, 0.04f, 0}), 32);  // the start mark
        for (int i = 0; i < T::kYardCones; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(T::kYardCones);
            const Vec3 at{std::cos(a) * T::kYardRadius, 0, std::sin(a) * T::kYardRadius};
            b.Cone(0.5f, 1.4f, {1.0f, 0.45f, 0.08f}, eng::Pose(at));
        }
        // A practice target at the far edge, facing the start.
        b.Cylinder(1.8f, 0.3f, {0.95f, 0.95f, 0.95f}, eng::Pose({0, 2.6f, T::kYardRadius - 2.0f}, {90, 0, 0}), 32);
        b.Cylinder(1.1f, 0.35f, {0.90f, 0.20f, 0.18f}, eng::Pose({0, 2.6f, T::kYardRadius - 2.0f}, {90, 0, 0}), 32);
        b.Box({0.3f, 2.6f, 0.3f}, {0.3f, 0.3f, 0.32f}, eng::Pose({0, 1.0f, T::kYardRadius - 1.8f}));
        return b.Build("TrainingYard");
    }();
    return mesh;
}

/// An arrow on a hint card pointing toward the control it explains; it shows when the
/// instruction is typed and goes away by itself.
eng::GameObject& Pointer(eng::Transform& card, eng::ArrowDirection dir, eng::Vec2 anchor, eng::Vec2 pos) {
    eng::Image& arrow = eng::CreateImage("Pointer", card, kGold);
    arrow.sprite = eng::Sprites::Arrow(dir);
    arrow.GetComponent<eng::RectTransform>()->PinTo(anchor, {90, 90}, pos);
    arrow.gameObject().AddComponent<game::DisablePointer>();
    arrow.gameObject().SetActive(false);
    return arrow.gameObject();
}

/// Words the card for the input in use and types it one letter at a time with a tick, then
/// shows its pointer.
struct Wordings {
    game::TutorialPrompt::Wording keys, touch, pad;
};

void TypeOnShow(eng::GameObject& card, eng::GameObject& pointer, const Wordings& wording) {
    eng::Transform* label = card.transform().Find("Text");
    auto* text = label ? label->gameObject().GetComponent<eng::Text>() : nullptr;
    if (!text) return;
    // The prompt first: its OnEnable picks the words the typing then types.
    auto& prompt = card.AddComponent<game::TutorialPrompt>();
    prompt.keysAndMouse = wording.keys;
    prompt.touch = wording.touch;
    prompt.gamepad = wording.pad;
    prompt.pointer = pointer;
    auto& typing = card.AddComponent<game::PlayingText>();
    prompt.typing = typing;
    typing.message = {text->text};
    typing.letterPause = 0.03f;
    typing.myText = *text;
    typing.okBtn = pointer;
    auto& tick = card.AddComponent<eng::AudioSource>();
    tick.playOnAwake = false;
    tick.volume = 0.4f;
    tick.clip = SoundBank::Get().Clip(SoundBank::kTypingTick);
    typing.audiosource = tick;
}

eng::GameObject& DragonHint(eng::Transform& hud, const char* name, const char* text, eng::ArrowDirection dir,
                            eng::Vec2 anchor, eng::Vec2 pos) {
    eng::Image& card = eng::CreateImage(name, hud, {0.05f, 0.08f, 0.14f, 0.82f});
    card.sprite = eng::Sprites::RoundedRect(22);
    card.type = eng::ImageType::Sliced;
    card.GetComponent<eng::RectTransform>()->PinTo(anchor, {460, 90}, pos);
    eng::Text& label = eng::CreateText("Text", card.transform(), text, 34, kGold);
    label.alignment = eng::TextAnchor::MiddleCenter;
    eng::Image& arrow = eng::CreateImage("Arrow", card.transform(), kGold);
    arrow.sprite = eng::Sprites::Arrow(dir);
    arrow.GetComponent<eng::RectTransform>()->PinTo({1, 0.5f}, {70, 70}, {50, 0});
    card.gameObject().AddComponent<game::DisablePointer>();
    card.gameObject().SetActive(false);
    return card.gameObject();
}

}  // namespace

std::vector<minimap::MapArea> YardOnMap(const Vec3& spot) {
    const eng::Vec2 c{spot.x, spot.z};
    const float ring = T::kYardRadius, floor = T::kYardRadius - 1.2f;
    return {{c - eng::Vec2{ring, ring}, c + eng::Vec2{ring, ring}, {0.20f, 0.42f, 0.78f, 1}},
            {c - eng::Vec2{floor, floor}, c + eng::Vec2{floor, floor}, {0.86f, 0.86f, 0.90f, 1}}};
}

TutorialArea BuildTutorialArea(game::MainManager& mm, const Vec3& spot) {
    TutorialArea out;
    eng::GameObject& yard = eng::GameObject::Create("TutorialLevel");
    yard.transform().SetPosition(spot);
    BodyKit::Part("Yard", yard.transform(), YardMesh(), {eng::Material::Create(Color::White(), "TrainingYard")});
    eng::GameObject& start = eng::GameObject::Create("TutorialLevelPlayerPos", yard.transform());
    start.transform().SetLocalPosition({0, 0.1f, 0});
    yard.SetActive(false);
    mm.TutorialLevel = yard;
    mm.TutorialLevelPlayerPos = start;
    out.yard = yard;
    out.startPos = start;

    // Lesson cards, each worded for keys and mouse, touch and gamepad. The fire card's arrow
    // points down at the FIRE button, so only the touch wording, which names that button, shows
    // it; the look and move cards point the way they ask to go.
    struct Hint {
        eng::ArrowDirection dir;
        eng::Vec2 anchor, pos;
        Wordings words;
    };
    const Hint hints[] = {
        {eng::ArrowDirection::Down, {1, 0}, {160, -150},
         {{"Hold the left mouse button or Ctrl to attack", false}, {"Hold FIRE to attack", true}, {"Hold RB to attack", false}}},
        {eng::ArrowDirection::Right, {1, 0.5f}, {60, 0},
         {{"Move the mouse right to look around", true}, {"Swipe right to look around", true},
          {"Push the right stick right to look around", true}}},
        {eng::ArrowDirection::Right, {1, 0.5f}, {60, 0},
         {{"Press D to move right", true}, {"Push the stick right to move", true}, {"Push the left stick right to move", true}}},
    };
    for (size_t i = 0; i < mm.TutorialObjects.size() && i < std::size(hints); ++i) {
        eng::GameObject* card = mm.TutorialObjects[i].get();
        if (!card) continue;
        eng::GameObject& pointer = Pointer(card->transform(), hints[i].dir, hints[i].anchor, hints[i].pos);
        TypeOnShow(*card, pointer, hints[i].words);
    }

    // A sparring robot waits outside the ring, facing the start; the tutorial sends it in at
    // the lesson that asks the player to fight and calls it off once that lesson is done.
    eng::GameObject& sparring = MakeLevelEnemy(EnemyKind::CustomGunner, spot + eng::Vec3{T::kSparringRight, 0, T::kSparringAhead},
                                               &yard.transform(), 0);
    sparring.name = "SparringRobot";
    sparring.transform().SetForward({-T::kSparringRight, 0, -T::kSparringAhead});
    if (auto* brain = sparring.GetComponent<game::RobotEnemyAICustom>()) brain->engagement.engageDistance = 0.0f;

    if (mm.scorePanel) {
        eng::Transform& hud = mm.scorePanel->transform().root();
        mm.pointerFlyActivate = DragonHint(hud, "PointerFlyActivate", "Tap the dragon to fly", eng::ArrowDirection::Right,
                                           {0.75f, 0.3f}, {0, 0});
        mm.pointerFlyUp = DragonHint(hud, "PointerFlyUp", "Push up to climb", eng::ArrowDirection::Up, {0.25f, 0.45f}, {0, 0});
    }
    return out;
}

}  // namespace content
