// The busy city, one headless frame: the level in play with the player, 10 enemy robots, 60
// traffic cars, 30 pedestrians and 5 dragons round them; beside it, the same 60 traffic cars
// driving the same roads in an empty world (the traffic package's driving alone). Prints both
// mean frame times, the ratio, and the busy frame against its goal of 1 ms.
#include "app/SceneList.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMap.h"
#include "content/combat/EnemyRobots.h"
#include "content/level/LevelScene.h"
#include "content/traffic/Dragons.h"
#include "content/traffic/TrafficCars.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/roads/RoadNodePoint.h"
#include "packages/traffic/TrafficDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;
constexpr int kCars = 60, kPeople = 30, kDragons = 5, kEnemies = 10;
constexpr int kFrames = 600;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        if (done()) return true;
        engine.Tick(kStep);
    }
    return done();
}

/// Mean milliseconds of a frame over kFrames.
double MeanFrameMs(eng::Engine& engine) {
    for (int i = 0; i < 60; ++i) engine.Tick(kStep);
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) engine.Tick(kStep);
    return Seconds(start) * 1000.0 / kFrames;
}

/// Road nodes of `net` between `near` and `far` metres of `at`, nearest first.
std::vector<int> CarNodes(const roads::RoadNetwork& net, const eng::Vec3& at, float near, float far) {
    std::vector<int> out;
    for (size_t i = 0; i < net.nodes.size(); ++i) {
        const float d = eng::Distance(net.nodes[i].position, at);
        if (d >= near && d <= far) out.push_back(static_cast<int>(i));
    }
    std::sort(out.begin(), out.end(), [&](int a, int b) {
        return eng::Distance(net.at(a).position, at) < eng::Distance(net.at(b).position, at);
    });
    if (out.size() > static_cast<size_t>(kCars)) out.resize(kCars);
    return out;
}

/// A traffic car of `templates` set down at node `n`, driving towards its next neighbour.
void PlaceCar(const std::vector<eng::Prefab>& templates, const roads::RoadNetwork& net, int n, int i,
              const std::function<eng::Vec3()>& viewer) {
    const roads::RoadNode& node = net.at(n);
    const int next = node.next >= 0 ? node.next : node.previous;
    eng::GameObject& car = eng::Instantiate(templates[static_cast<size_t>(2 + i % (templates.size() - 2))],
                                            node.position + eng::Vec3(0, 0.5f, 0), eng::Quaternion::identity);
    car.transform().LookAt(net.at(next).position + eng::Vec3(0, 0.5f, 0));
    car.transform().Translate({3.5f * 0.5f, 0, 0}, eng::Space::Self);
    auto* driver = car.GetComponent<traffic::TrafficDriver>();
    driver->viewer = viewer;
    driver->Begin(n, next, traffic::kPreviousPoint);
}

/// The level in play with the whole population round the player.
double BusyCity(const std::filesystem::path& data, int* counts) {
    eng::Engine engine(eng::EngineConfig{true, 7, data});
    app::RegisterScenes();
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    content::skipLevelOpening = true;
    eng::SceneManager::LoadScene("GamePlayBackUp");
    if (!RunUntil(engine, [] { return game::MainManager::instance != nullptr; }, 60)) return -1;
    game::MainManager& mm = *game::MainManager::instance;
    mm.DisableObjectivePanel();
    mm.pointsToScore.assign(12, 1 << 30);
    mm.MaxHealthVal = 1 << 28;
    if (auto* d = mm.Robot->GetComponent<game::DamageManager>()) d->_health();
    game::AIContoller& m = *game::AIContoller::manager;
    // The spawner fills the streets to these limits itself; the bench puts them all out at once.
    m.maxVehicles = kCars;
    m.maxHumans = kPeople;
    m.maxDragons = kDragons;
    const eng::Vec3 at = mm.Robot->transform().position();
    const content::CityLayout& city = *content::CityMap::Find()->layout;
    auto viewer = [] { return game::AIContoller::manager->player->position(); };
    for (int n : CarNodes(city.roads, at, 30.0f, 400.0f)) {
        PlaceCar(m.vehicleTemplates, city.roads, n, m.currentVehicles, viewer);
        ++m.currentVehicles;
    }
    auto* spawner = eng::FindObjectOfType<game::CreateAI>();
    for (int tries = 0; m.currentHumans < kPeople && tries < 2000; ++tries)
        spawner->CeateAIHumanNew(m.humanTemplates[static_cast<size_t>(tries % (m.humanTemplates.size() - 1))]);
    for (int i = 0; i < kDragons; ++i, ++m.currentDragons)
        eng::Instantiate(content::DragonTemplate(true), at + eng::Vec3(60.0f * static_cast<float>(i) - 120.0f, 80, 90), eng::Quaternion::identity);
    // Ten enemy robots round the player: the level's own, and more made like them.
    int enemies = 0;
    eng::Transform* parent = nullptr;
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!d->isEnemy || d->gameObject().name != "EnemyRobot") continue;
        parent = d->transform().parent();
        if (enemies < kEnemies) {
            eng::NavMeshHit hit;
            eng::Vec3 p = at + eng::Vec3(std::cos(enemies * 0.6f) * 20.0f, 0.5f, std::sin(enemies * 0.6f) * 20.0f);
            if (eng::NavMesh::SamplePosition(p, 30.0f, hit)) p = hit.position + eng::Vec3(0, 0.5f, 0);
            d->transform().SetPosition(p);
        } else {
            eng::Transform* robot = &d->transform();
            while (robot->parent() && robot->parent()->gameObject().name != "Enemies") robot = robot->parent();
            eng::Destroy(robot->gameObject());
        }
        ++enemies;
    }
    for (; enemies < kEnemies; ++enemies) content::MakeLevelEnemy(content::EnemyKindAt(enemies), at + eng::Vec3(enemies, 0.5f, 15), parent, 0);
    // Everything stays for the measurement: the clean-up still looks at every object each frame,
    // but none is so far that it goes.
    for (game::DistanceCleanup* d : eng::FindObjectsOfType<game::DistanceCleanup>()) d->clearDistance = 2000.0f;
    engine.Tick(kStep);
    const double ms = MeanFrameMs(engine);
    counts[0] = m.currentVehicles;
    counts[1] = m.currentHumans;
    counts[2] = m.currentDragons;
    content::skipLevelOpening = false;
    return ms;
}

/// The same cars on the same roads round the same spot, in a world of nothing but the ground.
double DrivingAlone(const std::filesystem::path& data, const eng::Vec3& at) {
    eng::Engine engine(eng::EngineConfig{true, 7, data});
    auto layout = std::make_shared<const content::CityLayout>(content::CityLayout::Plan(content::CityTuning{}));
    std::shared_ptr<const roads::RoadNetwork> net(layout, &layout->roads);
    eng::GameObject& ground = eng::GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().SetSize({1800, 1, 1800});
    const auto templates = content::TrafficCarTemplates(net);
    auto viewer = [at] { return at; };
    int i = 0;
    for (int n : CarNodes(*net, at, 30.0f, 400.0f)) PlaceCar(templates, *net, n, i++, viewer);
    engine.Tick(kStep);
    return MeanFrameMs(engine);
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ironshift-trafficbench";
    std::filesystem::create_directories(data);
    eng::Log::Init();
    eng::Log::SetLevel(eng::LogLevel::Warning);
    app::RegisterSettingDefaults();
    eng::PlayerPrefs::Open(data);
    eng::Random::InitState(7);
    int counts[3] = {0, 0, 0};
    const double busy = BusyCity(data, counts);
    if (busy < 0) {
        std::fprintf(stderr, "TrafficBench: the level never loaded\n");
        return 1;
    }
    const content::CityLayout plan = content::CityLayout::Plan(content::CityTuning{});
    std::vector<eng::Vec2> plazas;
    for (int b : plan.BlocksOf(content::BlockKind::Plaza)) plazas.push_back(plan.blocks[static_cast<size_t>(b)].inner.center());
    const eng::Vec3 at = plazas.empty() ? eng::Vec3(0) : eng::Vec3(plazas[0].x, 0, plazas[0].y);
    const double alone = DrivingAlone(data, at);
    std::printf("busy city frame (player, %d enemy robots, %d traffic cars, %d pedestrians, %d dragons): %.3f ms (goal <= 1 ms: %s)\n",
                kEnemies, counts[0], counts[1], counts[2], busy, busy <= 1.0 ? "met" : "missed");
    std::printf("the same %d traffic cars driving alone: %.3f ms; busy city / driving alone = %.2f\n", kCars, alone, busy / alone);
    eng::PlayerPrefs::Close();
    return 0;
}
