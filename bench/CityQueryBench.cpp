// What one physics query costs in the level's own city, beside the same queries with a second
// copy of the city standing 2 km away: twice the buildings, props and static colliders, none of
// them near the queries. Each frame ten kinematic projectiles move along the streets and cast a
// ray ahead (as the level's bullets do), ten spheres look for targets round the crossings (as aim
// assist does) and ten sphere casts probe from the crossings towards the kerbs (as the follow
// camera does). The cost of a query should not grow with the scenery that stands still.
#include "content/city/CityBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using eng::Vec3;

constexpr int kQueriesOfEachKind = 10;
constexpr int kFrames = 200;
constexpr float kSecondCityAt = 2000.0f;  // metres along x: well clear of the first (1.6 km across)

struct CityWorld {
    std::unique_ptr<eng::Engine> engine;
    std::vector<eng::GameObject*> shots;
    content::CityTuning tuning;

    explicit CityWorld(int cities) {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        for (int i = 0; i < cities; ++i) {
            auto builder = content::CityBuilder::Create(tuning);
            builder->bakeNavMesh = false;
            eng::GameObject& city = builder->BuildNow();
            city.transform().SetPosition({kSecondCityAt * static_cast<float>(i), 0, 0});
        }
        for (int i = 0; i < kQueriesOfEachKind; ++i) {
            eng::GameObject& go = eng::GameObject::Create("Shot");
            go.AddComponent<eng::SphereCollider>().SetRadius(0.1f);
            go.AddComponent<eng::Rigidbody>().SetKinematic(true);
            shots.push_back(&go);
        }
        // Two seconds of frames: the broadphase tidies its trees a little every frame, and the
        // second city's colliders moved once into place.
        for (int f = 0; f < 120; ++f) engine->Tick(1.0 / 60.0);
    }
    size_t colliders() const { return eng::PhysicsWorld::Get().colliders().size(); }

    /// The crossing `i` of the first city, 1.5 m over the road.
    Vec3 Crossing(int i) const {
        const int side = tuning.blocksPerSide;
        return {tuning.RoadLine(2 + (i * 3) % (side - 3)), 1.5f, tuning.RoadLine(2 + (i * 5) % (side - 3))};
    }

    void Frame(int f) {
        for (int i = 0; i < kQueriesOfEachKind; ++i) {
            const Vec3 at = Crossing(i);
            eng::Transform& t = shots[static_cast<size_t>(i)]->transform();
            t.SetPosition(at + Vec3(static_cast<float>(f % 40), 0, 0));
            eng::RaycastHit hit;
            benchmark::DoNotOptimize(eng::Physics::Raycast(t.position() + Vec3(0.2f, 0, 0), {1, 0, 0}, hit, 60.0f));
            benchmark::DoNotOptimize(eng::Physics::OverlapSphere(at, 8.0f));
            benchmark::DoNotOptimize(eng::Physics::SphereCast(at, 0.3f, {0, 0, 1}, hit, 12.0f));
        }
    }
};

double BestSecondsPerQuery(CityWorld& w, int rounds) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) w.Frame(f);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, s / (kFrames * kQueriesOfEachKind * 3));
    }
    return best;
}

}  // namespace

int main() {
    double one = 0;
    for (int cities : {1, 2}) {
        CityWorld w(cities);
        const double perQuery = BestSecondsPerQuery(w, 5);
        if (cities == 1) one = perQuery;
        std::printf("city queries, %d %s (%zu colliders): %.2f us a query (ray, overlap, sphere cast), %.2fx the one city"
                    "   goal 1.0x\n",
                    cities, cities == 1 ? "city" : "cities", w.colliders(), perQuery * 1e6, perQuery / one);
    }
    return 0;
}
