/*
 * Builds the three-shot story that leads into the aeroplane flight, as a hidden container that
 * some other code shows. Each shot is an object with its own camera, a timeline, a director and a
 * script; the actors add their tracks to that timeline after the shot is made, and it goes to the
 * director last. One caption object with its voice source is shared by the three scripts, so it
 * has to exist before the first shot. The scripts are linked in story order, and only the first
 * shot is left active inside the container.
 */
#include "content/opening/StoryCutscene.h"

#include "content/bodies/AirVehicles.h"
#include "content/bodies/BodyKit.h"
#include "content/bodies/RobotBody.h"
#include "content/opening/OpeningSounds.h"
#include "content/opening/OpeningTuning.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelflow/CutSceneEvent.h"
#include "game/levelflow/CutScene_Script.h"
#include "game/levelflow/GameEnable.h"
#include "game/menu/SingleCharacotrDisplay.h"

#include <memory>
#include <string>

namespace content {
namespace {

namespace T = OpeningTuning;
using eng::Vec3;

using BodyKit::Puppet;  // an actor of the story: no game rule sees it

/// A camera move: from `from` to `to` over the shot, looking at `lookFrom` then `lookTo`.
eng::ClipPtr CameraMove(const Vec3& from, const Vec3& to, const Vec3& lookFrom, const Vec3& lookTo) {
    // Both the position and the look point move in a straight line, and the rotation is worked out
    // afresh at 0, 2 and 4 timeline seconds. The middle key keeps the camera near its subject;
    // turning straight from the first rotation to the last could swing the aim off the look point
    // halfway.
    eng::ClipBuilder b("ShotCamera");
    for (int k = 0; k <= 2; ++k) {
        const float u = static_cast<float>(k) / 2.0f;
        const Vec3 p = eng::Lerp(from, to, u);
        const Vec3 look = eng::Lerp(lookFrom, lookTo, u);
        b.Key("", T::kShotLength * u, p, eng::Ease::EaseInOut);
        b.KeyRotation("", T::kShotLength * u, eng::LookRotation(eng::Normalized(look - p)), eng::Ease::EaseInOut);
    }
    return b.Length(T::kShotLength).Build();
}

/// An actor walking from `from` to `to` during the shot (its body's animator plays `state`).
eng::ClipPtr WalkPath(const Vec3& from, const Vec3& to) {
    eng::ClipBuilder b("Walk");
    // One heading is held for the whole walk. It comes from the difference of the two points, so
    // `from` and `to` must not coincide.
    const eng::Quat facing = eng::LookRotation(eng::Normalized(to - from));
    b.Key("", 0, from).KeyRotation("", 0, facing);
    b.Key("", T::kShotLength, to).KeyRotation("", T::kShotLength, facing);
    return b.Length(T::kShotLength).Build();
}

// The handles a caller needs to finish a shot after MakeShot. The raw pointers own nothing; the
// timeline is shared, since the director receives it only when its tracks are complete.
struct Shot {
    eng::GameObject* root;
    std::shared_ptr<eng::TimelineAsset> timeline;
    eng::PlayableDirector* director;
    game::CutScene_Script* script;
};

// `index` is the shot's place in the story and picks its caption pair: shot 2 takes captions 4 and
// 5. With six captions it must stay within 0 to 2.
Shot MakeShot(const char* name, eng::Transform& parent, int index, game::SingleCharacotrDisplay& captions,
              const eng::ClipPtr& cameraMove) {
    eng::GameObject& root = eng::GameObject::Create(name, parent);
    eng::GameObject& cam = eng::GameObject::Create("ShotCamera", root.transform());
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.depth = 5.0f;  // over every gameplay camera while the story plays
    camera.fieldOfView = 50.0f;
    camera.farClipPlane = 1600.0f;

    auto timeline = std::make_shared<eng::TimelineAsset>();
    timeline->name = name;
    timeline->duration = T::kShotLength;
    timeline->AddAnimationTrack("Camera", "ShotCamera").Clip(0, T::kShotLength, cameraMove);
    // The numbers sent with "showText" follow the order in which TextStrings is filled below. The
    // end signal sits at 3.95 of 4 seconds, so it falls inside the timeline and not on its very
    // edge.
    timeline->AddSignalTrack("Story")
        .Signal(T::kFirstCaptionAt, "showText", 0)
        .Signal(T::kSecondCaptionAt, "showText", 1)
        .Signal(T::kShotLength - 0.05f, "cutScene_end");

    auto& director = root.AddComponent<eng::PlayableDirector>();
    auto& script = root.AddComponent<game::CutScene_Script>();
    script.TimeLineCutScene = director;
    script.textScript = captions;
    // The voices are synthesised (a tenth of a level's load) only for a level that will play the
    // story: it plays once per player, so a returning player's levels never hear them.
    const bool storyPlays = game::GameEnable::StoryDue() && !game::GameEnable::TutorialPending();
    for (int k = 0; k < 2; ++k) {
        script.TextStrings.push_back(T::kCaptions[static_cast<size_t>(index * 2 + k)]);
        // The clips are pushed in step with the captions, so both lists share an index. When the
        // story is not due the list stays empty and VoiceLines(), which synthesises all its lines
        // on the first call, is not called from here.
        if (storyPlays) script.audioClips.push_back(OpeningSounds::VoiceLines()[static_cast<size_t>(index * 2 + k)]);
    }
    root.AddComponent<game::CutSceneEvent>().cutScene_Script = script;
    return {&root, timeline, &director, &script};
}

// Splits an actor in two: the mover carries the path, while the body beneath it plays `state`, so
// the two tracks never drive the same object. The shot and its container stay unmoved, which lets
// path keys measured from the plaza serve as local positions.
eng::GameObject& Walker(const char* name, Shot& shot, eng::GameObject& body, const char* state, const Vec3& from,
                        const Vec3& to) {
    eng::GameObject& mover = eng::GameObject::Create(name, shot.root->transform());
    mover.transform().SetPosition(from);
    Puppet(body, mover.transform());
    shot.timeline->AddAnimationTrack(std::string(name) + "Path", mover).Clip(0, T::kShotLength, WalkPath(from, to));
    shot.timeline->AddAnimationTrack(std::string(name) + "Moves", body).State(0, T::kShotLength, state);
    return mover;
}

// Returns the caption's object and hands its display component back through `display`, which the
// shots need.
eng::GameObject& BuildCaptions(eng::Transform& parent, game::SingleCharacotrDisplay*& display) {
    eng::Canvas& canvas = eng::CreateCanvas("StoryCanvas", parent, 40);
    for (float y : {0.0f, 1.0f}) {
        // `y` is both the choice of bar and its vertical anchor: 0 pins to the bottom edge, 1 to
        // the top.
        eng::Image& bar = eng::CreateImage(y == 0 ? "LetterboxBottom" : "LetterboxTop", canvas.transform(), eng::Color::Black());
        bar.GetComponent<eng::RectTransform>()->PinTo({0.5f, y}, {4000, 260}, {0, 0});
    }
    eng::Text& text = eng::CreateText("Caption", canvas.transform(), "", 44, eng::Color::White());
    text.alignment = eng::TextAnchor::MiddleCenter;
    text.outlineWidth = 2.0f;
    text.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0}, {1500, 110}, {0, 70});
    auto& voice = text.gameObject().AddComponent<eng::AudioSource>();
    voice.playOnAwake = false;
    voice.volume = 0.8f;
    display = &text.gameObject().AddComponent<game::SingleCharacotrDisplay>();
    display->textComponent = text;
    display->timeLapse = T::kCaptionLetterPause;
    display->audioSource = voice;
    return text.gameObject();
}

}  // namespace

StoryCutscene BuildStoryCutscene(const Vec3& landing, int character, eng::GameObject& airplaneContainer) {
    StoryCutscene out;
    eng::GameObject& container = eng::GameObject::Create("CutSceneContainer");
    out.container = container;
    game::SingleCharacotrDisplay* captions = nullptr;
    // Fills `captions`, which is null until now and is dereferenced by each MakeShot below.
    out.caption = BuildCaptions(container.transform(), captions);
    const Vec3 L = landing;

    // 1. Over the avenue, down onto the plaza where the rogue machines walk in.
    Shot walkIn = MakeShot("StoryShot1", container.transform(), 0, *captions,
                           CameraMove(L + Vec3{-70, 60, -90}, L + Vec3{-40, 28, -55}, L, L + Vec3{0, 2, 8}));
    for (int i = 0; i < 4; ++i) {
        // Spreads the four evenly about the centre, at -10.5, -3.5, 3.5 and 10.5 metres. The 0.6
        // on the end point draws them together as they come: the outer pair finishes at 6.3 either
        // side.
        const float side = static_cast<float>(i) * 7.0f - 10.5f;
        Walker(("Rogue" + std::to_string(i)).c_str(), walkIn, MakeEnemyRobot(), "Run", L + Vec3{side, 0.1f, 40},
               L + Vec3{side * 0.6f, 0.1f, 6});
    }

    // 2. The hero robot on the plaza, the camera circling low as it powers up.
    Shot hero = MakeShot("StoryShot2", container.transform(), 1, *captions,
                         CameraMove(L + Vec3{12, 2.5f, -10}, L + Vec3{-12, 4.5f, -9}, L + Vec3{0, 3, 0}, L + Vec3{0, 3.5f, 0}));
    {
        eng::GameObject& robot = Puppet(MakeRobot(character), hero.root->transform());
        robot.transform().SetPosition(L + Vec3{0, 0.1f, 0});
        // Facing -Z turns the robot towards the camera, which passes in front of it at z -10 to
        // -9.
        robot.transform().SetRotation(eng::LookRotation({0, 0, -1}));
        hero.timeline->AddAnimationTrack("HeroMoves", robot).State(0, 1.2f, "Idle").State(1.2f, T::kShotLength, "SuperPower");
    }

    // 3. The aeroplane on the plaza; the robot walks up to its door, and the real flight is readied.
    Shot boarding = MakeShot("StoryShot3", container.transform(), 2, *captions,
                             CameraMove(L + Vec3{-45, 9, -40}, L + Vec3{-38, 14, -10}, L + Vec3{10, 3, -6}, L + Vec3{20, 4, 4}));
    {
        eng::GameObject& plane = Puppet(MakeAeroplane(), boarding.root->transform());
        plane.transform().SetPosition(L + Vec3{22, 0.1f, 6});
        plane.transform().SetRotation(eng::LookRotation({0, 0, 1}));
        Walker("Hero", boarding, MakeRobot(character), "Walk", L + Vec3{-6, 0.1f, -16}, L + Vec3{18, 0.1f, 0});
        // Switches on the real flight's container from 3.5 seconds, so it is already active when
        // the end signal comes at 3.95. The plane seen in this shot is a separate puppet.
        boarding.timeline->AddActivationTrack("Handover", airplaneContainer).Span(T::kShotLength - 0.5f, T::kShotLength);
    }

    // The boarding shot is given no successor, which makes it the last.
    walkIn.script->NextCutscene = *hero.root;
    hero.script->NextCutscene = *boarding.root;
    for (Shot* s : {&walkIn, &hero, &boarding}) {
        s->director->SetAsset(s->timeline);
        out.shots.push_back(*s->root);
    }
    // With the later shots switched off themselves, showing the container brings up the first one
    // alone.
    hero.root->SetActive(false);
    boarding.root->SetActive(false);
    container.SetActive(false);
    return out;
}

}  // namespace content
