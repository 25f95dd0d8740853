// A small city for the traffic tests: the level's manager (for kill reports and forms), the
// traffic manager with a spawner round a player standing at the origin, flat ground with a
// navigation mesh, and road nodes on a ring round the player on the node layer.
#pragma once

#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "packages/roads/RoadNodePoint.h"
#include "packages/traffic/TrafficDriver.h"

#include <memory>
#include <string>

namespace game::test {

class TrafficSceneTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        mm = &LoadLevel(0, 0);
        eng::GameObject& ground = eng::GameObject::Create("Ground");
        ground.layer = Layers::Ground;
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().SetSize({500, 1, 500});
        player = &eng::GameObject::Create("Player");
        player->tag = "Player";
        eng::GameObject& root = eng::GameObject::Create("AIController");
        manager = &root.AddComponent<AIContoller>();
        manager->player = &player->transform();
        manager->maxVehicles = manager->maxHumans = manager->maxDragons = 1000;
        spawner = &root.AddComponent<CreateAI>();
        spawner->nodeMask = Layers::kRoadNodeMask;
        spawner->dragonLayer = Layers::kDragonMask;
        spawner->SetTraffic(false);
        network = std::make_shared<roads::RoadNetwork>();
    }

    /// A road node at `at` (road height 0) whose previous and next neighbours lie 25 m either
    /// side along `along`; `twoWay` sets its mode.
    roads::RoadNodePoint& RoadNode(const eng::Vec3& at, const eng::Vec3& along, bool twoWay = true) {
        const int prev = network->AddNode(at - along * 25.0f, 3.5f, false);
        const int self = network->AddNode(at, 3.5f, false);
        const int next = network->AddNode(at + along * 25.0f, 3.5f, false);
        network->Link(prev, self);
        network->Link(self, next);
        network->nodes[static_cast<size_t>(self)].twoWay = twoWay;
        network->streets.push_back({"Street" + std::to_string(self), {prev, self, next}});
        network->OrderAlongStreets();
        eng::GameObject& go = eng::GameObject::Create("RoadNode");
        go.layer = Layers::RoadNode;
        go.transform().SetPosition(at + eng::Vec3(0, 1, 0));
        auto& sphere = go.AddComponent<eng::SphereCollider>();
        sphere.SetRadius(1.0f);
        sphere.SetTrigger(true);
        auto& node = go.AddComponent<roads::RoadNodePoint>();
        node.network = network;
        node.index = self;
        return node;
    }
    /// Templates named `name`0.. that count themselves as `flag` population (with a body to be seen).
    static std::vector<eng::Prefab> Templates(const std::string& name, int count, bool DistanceCleanup::*flag,
                                              bool withDriver = false);
    static eng::MeshPtr Cube() {
        static const eng::MeshPtr mesh = [] {
            eng::MeshBuilder b;
            b.Box({2, 2, 2});
            return b.Build("TestCube");
        }();
        return mesh;
    }
    void BakeGround() {
        eng::NavMeshSources sources;
        sources.AddGroundPlane({0, 0, 0}, 200.0f, 200.0f);
        eng::NavMeshBuildSettings s;
        s.cellSize = 1.0f;
        s.tileSize = 64;
        eng::NavMeshBuilder::Bake(sources, s);
    }
    /// A camera at the player looking along +z.
    eng::Camera& Eyes() {
        eng::GameObject& go = eng::GameObject::Create("PlayerCamera");
        go.tag = "MainCamera";
        go.transform().SetPosition({0, 2, 0});
        auto& cam = go.AddComponent<eng::Camera>();
        spawner->pCamera = cam;
        return cam;
    }
    /// Live objects whose name starts with `prefix`.
    static int Alive(const std::string& prefix) {
        int n = 0;
        for (eng::GameObject* root : eng::detail::LoadedRoots())
            if (root->name.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    MainManager* mm = nullptr;
    eng::GameObject* player = nullptr;
    AIContoller* manager = nullptr;
    CreateAI* spawner = nullptr;
    std::shared_ptr<roads::RoadNetwork> network;
};

inline std::vector<eng::Prefab> TrafficSceneTest::Templates(const std::string& name, int count, bool DistanceCleanup::*flag,
                                                            bool withDriver) {
    std::vector<eng::Prefab> out;
    for (int i = 0; i < count; ++i) {
        const std::string n = name + std::to_string(i);
        out.push_back({n, [n, flag, withDriver]() -> eng::GameObject& {
                           eng::GameObject& go = eng::GameObject::Create(n);
                           auto& r = go.AddComponent<eng::MeshRenderer>();
                           r.mesh = Cube();
                           auto& cleanup = go.AddComponent<DistanceCleanup>();
                           cleanup.*flag = true;
                           cleanup.myBody = r;
                           if (withDriver) go.AddComponent<traffic::TrafficDriver>();
                           return go;
                       }});
    }
    return out;
}

}  // namespace game::test
