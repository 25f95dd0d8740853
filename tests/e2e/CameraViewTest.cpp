// What the player sees in the level through the real renderer: the robot's camera with a
// building or a street light right behind it stays on the robot's side, the car and the bus are
// framed so the road ahead shows, and the transformation's flash covers only part of the picture.
// The forms are switched by real key events through SDL's queue. Pictures go to the test's data
// folder and to IRONSHIFT_SHOTS_DIR when set.
#include "content/city/Layers.h"
#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"
#include "packages/vehicle/VehicleCamera.h"
#include "support/GameFixture.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

using eng::Vec3;
using game::TransformHandler;

class CameraView : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{false, 12345, dataDir->path()});
        display = eng::Display::Open({1280, 720, false, "camera", false});
        if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
        eng::InstallRenderer(*engine, display.get()).SetViewportSize(1280, 720);
        eng::Renderer::Instance()->AttachDisplay(nullptr);
        eng::InputSystem::Get().AttachWindow(display->window());
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::MainMenuManager::modeIndex = 0;
        game::MainMenuManager::LevelNum = 0;
        content::skipLevelOpening = true;
        content::RegisterLevelScene();
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Tick(4);
        mm = game::MainManager::instance;
        th = TransformHandler::instance;
        ASSERT_NE(mm, nullptr);
        ASSERT_NE(th, nullptr);
        mm->DisableObjectivePanel();
        Tick(3);
    }
    void TearDown() override {
        content::skipLevelOpening = false;
        engine.reset();  // the renderer goes before its context
        display.reset();
        eng::PlayerPrefs::Close();
        GameTest::TearDown();
    }

    /// A key going down or up through SDL's own event queue, as a keyboard sends it.
    static void SendKey(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
    void PressKey(SDL_Keycode key) {
        for (bool down : {true, false}) {
            SendKey(key, down);
            Tick();
        }
    }

    /// Draws the next frames into the window and saves the last one. The software rasteriser
    /// costs tens of milliseconds a frame, so the level plays undrawn between pictures.
    void Shot(const std::string& name) {
        eng::Renderer::Instance()->AttachDisplay(display.get());
        Tick(2);
        const std::string file = "camera-" + name + ".png";
        ASSERT_TRUE(display->SaveScreenshot((dataDir->path() / file).string()));
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) display->SaveScreenshot(std::string(dir) + "/" + file);
        ExpectVaried(name);
        eng::Renderer::Instance()->AttachDisplay(nullptr);
    }

    /// The rendered frame: no one colour over more than 60 % of it.
    void ExpectVaried(const std::string& name) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(display->ReadPixels(px, w, h));
        std::map<uint32_t, int> counts;  // colours rounded to 16 levels a channel
        int samples = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4 * 37, ++samples)
            ++counts[(px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4)];
        int most = 0;
        for (const auto& [colour, n] : counts) most = std::max(most, n);
        EXPECT_LT(static_cast<float>(most) / static_cast<float>(samples), 0.6f) << name << ": one colour fills the picture";
    }

    /// A side of a building facing open street (14 m clear in front at chest height) whose
    /// outward normal is `normal` (by default along x, so the street in front runs along z).
    struct Wall {
        Vec3 foot, normal;
    };
    static std::optional<Wall> StreetWallNear(const Vec3& from, std::vector<Vec3> normals = {{1, 0, 0}, {-1, 0, 0}}) {
        std::optional<Wall> best;
        float bestDistance = 1e9f;
        for (eng::GameObject* b : eng::GameObject::FindGameObjectsWithTag("Building")) {
            auto* box = b->GetComponent<eng::BoxCollider>();
            if (!box) continue;
            const eng::Bounds bounds = box->bounds();
            for (const Vec3 n : normals) {
                const Vec3 foot = Vec3(bounds.center.x, bounds.min().y, bounds.center.z) + n * glm::dot(bounds.extents, glm::abs(n));
                const float d = eng::Distance(foot, from);
                if (d >= bestDistance) continue;
                if (eng::Physics::Raycast(foot + n * 0.2f + Vec3(0, 2.5f, 0), n, 14.0f)) continue;
                best = Wall{foot, n};
                bestDistance = d;
            }
        }
        return best;
    }

    /// A street light with 12 m of open road on one side: its foot and the way to the road.
    static std::optional<Wall> LampPostNear(const Vec3& from) {
        std::optional<Wall> best;
        float bestDistance = 1e9f;
        for (eng::BoxCollider* box : eng::FindObjectsOfType<eng::BoxCollider>()) {
            // The poles: thin, 7 m tall colliders on each block's props.
            if (box->gameObject().name != "Props" || box->size().x > 0.5f || box->size().y < 6.0f) continue;
            const Vec3 foot = box->bounds().center - Vec3(0, box->bounds().extents.y, 0);
            const float d = eng::Distance(foot, from);
            if (d >= bestDistance) continue;
            for (const Vec3 n : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
                if (eng::Physics::Raycast(foot + n * 0.3f + Vec3(0, 2.5f, 0), n, 12.0f)) continue;
                best = Wall{foot, n};
                bestDistance = d;
                break;
            }
        }
        return best;
    }

    /// Puts the robot at `feet` facing `facing`, its camera straight behind it.
    void PlaceRobot(const Vec3& feet, const Vec3& facing) {
        eng::GameObject& robot = *mm->Robot;
        robot.transform().SetPosition(feet);
        robot.transform().SetRotation(eng::LookRotation(facing, eng::Vector3::up));
        th->robotCam->SnapToTarget();
        Tick(10);
    }

    /// Whether a sphere the size of the near plane's corner at `at` is inside anything solid
    /// but the player's own bodies.
    static bool InsideSomething(const Vec3& at) {
        for (eng::Collider* c : eng::Physics::OverlapSphere(at, 0.3f, eng::Physics::DefaultRaycastLayers,
                                                            eng::QueryTriggerInteraction::Ignore))
            if (c->gameObject().tag != "Player" && c->transform().root().gameObject().tag != "Player") return true;
        return false;
    }

    std::unique_ptr<eng::Display> display;
    game::MainManager* mm = nullptr;
    TransformHandler* th = nullptr;
};

TEST_F(CameraView, TheRobotsCameraStaysOnThePlayersSideOfAWallAndALampPostBehindIt) {
    struct Case {
        const char* name;
        std::optional<Wall> obstacle;
        float standOff;  // metres from the obstacle to the robot's feet
    };
    const Vec3 spawn = mm->Robot->transform().position();
    for (Case c : {Case{"wall", StreetWallNear(spawn), 2.0f}, Case{"lamp-post", LampPostNear(spawn), 2.5f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.obstacle) << "the city has a " << c.name << " by open street";
        PlaceRobot(c.obstacle->foot + c.obstacle->normal * c.standOff, c.obstacle->normal);
        const Vec3 eye = th->robotCam->cameraTransform()->position();
        EXPECT_GT(glm::dot(eye - c.obstacle->foot, c.obstacle->normal), 0.3f) << "the camera is on the robot's side";
        EXPECT_FALSE(InsideSomething(eye));
        EXPECT_GT(eye.y, mm->Robot->transform().position().y + 4.2f) << "above the robot's head, not inside its body";
        Shot(std::string("robot-") + c.name);
        // Walked out into the street, the camera glides back to its full distance.
        PlaceRobot(c.obstacle->foot + c.obstacle->normal * 12.0f, c.obstacle->normal);
        RunFor(2.0);
        EXPECT_NEAR(th->robotCam->currentDistance(), std::hypot(th->robotCam->distance, th->robotCam->height - th->robotCam->targetHeight), 0.05f);
    }
}

TEST_F(CameraView, TheCarAndTheBusAreFramedWithTheRoadAheadInView) {
    std::optional<Wall> wall = StreetWallNear(mm->Robot->transform().position());
    ASSERT_TRUE(wall);
    // On the road in front of the wall; the vehicles come out facing +z, along the street.
    PlaceRobot(wall->foot + wall->normal * 9.0f, {0, 0, 1});
    struct Case {
        const char* name;
        SDL_Keycode key;
    };
    for (Case c : {Case{"car", SDLK_c}, Case{"bus", SDLK_b}}) {
        SCOPED_TRACE(c.name);
        PressKey(c.key);
        RunFor(3.0);
        ASSERT_TRUE(th->vehicleCam && th->vehicleCam->target());
        const eng::Transform& body = *th->vehicleCam->target();
        const eng::Transform& eye = th->vehicleCam->transform();
        float nose = 0.0f;
        for (const eng::MeshRenderer* r : body.gameObject().GetComponentsInChildren<eng::MeshRenderer>())
            nose = std::max(nose, glm::dot(r->bounds().max() - body.position(), body.forward()));
        eng::RaycastHit ground;
        ASSERT_TRUE(eng::Physics::Raycast(eye.position(), eye.forward(), ground, 200.0f,
                                          content::Layers::Mask(content::Layers::Ground)));
        const float ahead = glm::dot(ground.point - body.position(), body.forward()) - nose;
        EXPECT_GT(ahead, 2.0f) << "the middle of the picture is road ahead of the nose";
        EXPECT_LT(ahead, 30.0f) << "near enough to steer by";
        EXPECT_FALSE(InsideSomething(eye.position()));
        Shot(c.name);
        PressKey(SDLK_r);
        RunFor(3.0);
    }
}

TEST_F(CameraView, TheBusCameraStaysInFrontOfAWallBehindTheBus) {
    // The bus comes out facing +z; a wall facing +z stands 2 m behind its rear bumper, where the
    // chase view would want to be.
    std::optional<Wall> wall = StreetWallNear(mm->Robot->transform().position(), {{0, 0, 1}});
    ASSERT_TRUE(wall);
    PlaceRobot(wall->foot + wall->normal * 7.5f, {0, 0, 1});
    PressKey(SDLK_b);
    RunFor(3.0);
    ASSERT_TRUE(th->vehicleCam && th->vehicleCam->target());
    const Vec3 eye = th->vehicleCam->transform().position();
    EXPECT_GT(glm::dot(eye - wall->foot, wall->normal), 0.3f) << "the camera is on the bus's side of the wall";
    EXPECT_FALSE(InsideSomething(eye));
    Shot("bus-by-wall");
}

TEST_F(CameraView, TheTransformationFlashSpansOnlyAPartOfThePicture) {
    std::optional<Wall> wall = StreetWallNear(mm->Robot->transform().position());
    ASSERT_TRUE(wall);
    PlaceRobot(wall->foot + wall->normal * 9.0f, {0, 0, 1});
    struct Case {
        const char* name;
        SDL_Keycode key;
    };
    // The switch back to the robot comes after W is held: once the car has driven off, the
    // robot's camera, left where the car came out, looks at the effect from afar.
    for (Case c : {Case{"flash-to-car", SDLK_c}, Case{"flash-to-robot", SDLK_r}, Case{"flash-to-bus", SDLK_b}}) {
        SCOPED_TRACE(c.name);
        if (c.key == SDLK_r) {
            SendKey(SDLK_w, true);
            RunFor(2.0);
            SendKey(SDLK_w, false);
            RunFor(0.5);
        }
        PressKey(c.key);
        float widest = 0.0f;
        for (int frame = 0; frame < 80; ++frame) {
            Tick();
            for (eng::MeshRenderer* glow : eng::FindObjectsOfType<eng::MeshRenderer>()) {
                if (glow->gameObject().name != "Flash" || !glow->gameObject().activeInHierarchy()) continue;
                const eng::Bounds b = glow->bounds();
                for (const eng::Camera* cam : eng::Camera::allCameras()) {
                    if (cam->targetTexture || !(cam->cullingMask & (1u << glow->gameObject().layer))) continue;
                    const float d = eng::Distance(cam->transform().position(), b.center);
                    const float share = b.extents.x >= d ? 1e9f
                                                         : std::tan(std::asin(b.extents.x / d)) /
                                                               std::tan(glm::radians(cam->fieldOfView) * 0.5f);
                    widest = std::max(widest, share);
                }
            }
            if (frame == 32) {
                Shot(c.name);
            }
        }
        EXPECT_LE(widest, 0.36f) << "the flash spans at most about a third of the view's height";
        RunFor(2.0);
    }
}

}  // namespace
