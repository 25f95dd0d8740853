/*
 * Runs up to three independent spawners a frame, each behind its own flag and countdown.
 * Pedestrians go to random points on the navigation mesh, while cars and dragons go to marker
 * nodes found by a sphere search round the player. The shared manager supplies the templates, the
 * limits and the running counts, which this code only raises. Without a manager Update does
 * nothing.
 */
#include "game/enemies/CreateAI.h"

#include "engine/core/Log.h"
#include "engine/core/NamedOps.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/DragonNode.h"
#include "packages/roads/RoadNodePoint.h"
#include "packages/traffic/TrafficDriver.h"

namespace game {
namespace {

/// Metres searched round the player for road and dragon nodes, and for pedestrian spots.
constexpr float kSearchRadius = 100.0f;
/// Road nodes nearer the player than this get no car; dragon nodes nearer than kDragonNear none.
constexpr float kVehicleNear = 40.0f;
constexpr float kDragonNear = 25.0f;
/// Metres round a drawn pedestrian point searched for the navigation mesh.
constexpr float kNavSearch = 30.0f;
/// Pedestrians appear no nearer than this, and draws that land in view are tried again this often.
constexpr float kHumanNear = 20.0f;
constexpr int kHumanDraws = 4;
/// The player flies high from this height on: the heli spawner starts dragons.
constexpr float kDragonHeight = 50.0f;

// The tag is read from the object that holds the collider, not from its parents, so a tagged root
// with untagged collider children does not count.
bool AnyTagged(const eng::Vec3& at, float radius, std::initializer_list<std::string_view> tags) {
    for (eng::Collider* c : eng::Physics::OverlapSphere(at, radius))
        for (std::string_view tag : tags)
            if (c->gameObject().CompareTag(tag)) return true;
    return false;
}

}  // namespace

const eng::OpTable& CreateAI::Ops() const {
    static const eng::OpTable table{eng::Op("showPolice", &CreateAI::showPolice)};
    return table;
}

void CreateAI::Awake() { AICScript = AIContoller::manager; }

void CreateAI::Start() {
    // A camera already set is kept. Otherwise it is looked for on playerCamera and, failing that,
    // only on the first child of its first child. If none is found, pCamera stays empty and
    // ViewCamera uses the main camera.
    if (pCamera || !playerCamera) return;
    if (auto* cam = playerCamera->GetComponent<eng::Camera>()) {
        pCamera = cam;
    } else if (playerCamera->transform().childCount() > 0) {
        eng::Transform* first = playerCamera->transform().GetChild(0);
        if (first->childCount() > 0) pCamera = first->GetChild(0)->GetComponent<eng::Camera>();
    }
}

void CreateAI::showPolice() {
    isPolice = true;
    eng::Log::Info("is Police Enabled");
}

eng::Vec3 CreateAI::SearchCentre() const {
    if (playerCamera && playerCamera->activeInHierarchy()) return playerCamera->transform().position();
    if (AICScript && AICScript->player) return AICScript->player->position();
    return transform().position();
}

eng::Camera* CreateAI::ViewCamera() const {
    if (pCamera && pCamera->isActiveAndEnabled()) return pCamera.get();
    return eng::Camera::main();
}

bool CreateAI::InView(const eng::Vec3& point) const {
    eng::Camera* cam = ViewCamera();
    // With no camera at all nothing counts as in view, so spawning goes on.
    if (!cam) return false;
    // A margin round the screen: a car half inside the edge is in view too.
    const eng::Vec3 v = cam->WorldToViewportPoint(point);
    // Viewport x and y run from 0 to 1 across the screen and z is the distance in front of the
    // camera, so x = -0.1 is still in view and x = -0.2 is not. Points behind the camera need the
    // z test, since their x and y can fall inside the range too. Walls play no part: a point
    // hidden by a building is in view.
    return v.z > 0.0f && v.z < cam->farClipPlane && v.x > -0.15f && v.x < 1.15f && v.y > -0.15f && v.y < 1.15f;
}

void CreateAI::Update() {
    AIContoller* m = AICScript.get();
    if (!m) return;
    // With isHeli set, createDragons is overwritten every frame, so a value set from outside does
    // not last.
    if (isHeli) createDragons = m->player && m->player->position().y >= kDragonHeight;
    if (createHumans && !m->humanTemplates.empty()) SpawnHumans();
    if (createVehicles) SpawnVehicles();
    if (createDragons) SpawnDragons();
}

void CreateAI::SpawnHumans() {
    if (Waiting(humanTimer)) return;
    const auto& set = AICScript->humanTemplates;
    // Range leaves out its upper bound: with 5 entries the ordinary draw gives 0 to 3 and entry 4
    // stays the mummy. A set of one entry yields no ordinary pedestrian.
    const int count = static_cast<int>(set.size());
    // The last entry is the mummy: every pedestrian with createMummies, never one without.
    if (createMummies) CeateAIHumanNew(set.back());
    else if (count > 1) CeateAIHumanNew(set[static_cast<size_t>(eng::Random::Range(0, count - 1))]);
    // The wait restarts even when no place was found, so a failed attempt is not repeated on the
    // next frame.
    humanTimer = enemyInstantiateTime;
}

// MoveTowards stops exactly at 0, which is what makes the exact comparison work. The call that
// reaches 0 still returns true: from 0.03 with frames of 0.02 the timer goes to 0.01, then 0, and
// the third call lets the spawn through. A spawner whose flag is off is not called, so its
// countdown stands still.
bool CreateAI::Waiting(float& timer) {
    if (timer == 0.0f) return false;
    timer = eng::Mathf::MoveTowards(timer, 0.0f, eng::Time::deltaTime);
    return true;
}

template <class Node>
void CreateAI::EachNodeAround(uint32_t mask, float nearest, const std::vector<eng::Prefab>& templates,
                              const std::function<void(Node&)>& spawn) {
    const eng::Vec3 centre = SearchCentre();
    selectedCollider = eng::Physics::OverlapSphere(centre, kSearchRadius, mask);
    for (eng::Collider* c : selectedCollider) {
        if (templates.empty()) break;
        // Distance is taken to the node's transform, not to the collider's nearest surface.
        if (eng::Distance(c->transform().position(), centre) < nearest) continue;
        if (auto* node = c->GetComponent<Node>()) spawn(*node);
    }
}

void CreateAI::SpawnVehicles() {
    if (Waiting(vehicleTimer)) return;
    // The timer is set once per node handled, even if InstantiateVehicle turns that node down.
    // With no suitable node it stays 0 and the search runs again next frame. One search can place
    // several cars, as the timer is not looked at between nodes.
    EachNodeAround<roads::RoadNodePoint>(nodeMask, kVehicleNear, AICScript->vehicleTemplates, [this](roads::RoadNodePoint& node) {
        InstantiateVehicle(node);
        vehicleTimer = InstantiateTime;
    });
}

void CreateAI::SpawnDragons() {
    if (Waiting(dragonTimer)) return;
    EachNodeAround<DragonNode>(dragonLayer, kDragonNear, AICScript->dragons, [this](DragonNode& node) {
        eng::Log::Debug("Inside Distance Function");
        InstantiateDragon(node);
        dragonTimer = enemyInstantiateTime;
    });
}

void CreateAI::CeateAIHumanNew(const eng::Prefab& human) {
    AIContoller* m = AICScript.get();
    if (!m || !human) return;
    const eng::Vec3 centre = SearchCentre();
    // A draw fails when there is no mesh within kNavSearch of it, or when the mesh point is too
    // near or in view. After the last failed draw nobody appears until the next countdown ends.
    for (int draw = 0; draw < kHumanDraws; ++draw) {
        const eng::Vec3 point = centre + eng::Random::insideUnitSphere() * kSearchRadius;
        eng::NavMeshHit hit;
        if (!eng::NavMesh::SamplePosition(point, kNavSearch, hit)) continue;
        // The view is tested one metre above the ground point, nearer the middle of a body than
        // its feet.
        if (eng::Distance(hit.position, centre) < kHumanNear || InView(hit.position + eng::Vec3(0, 1, 0))) continue;
        if (m->currentHumans >= m->maxHumans) return;
        ++m->currentHumans;
        eng::Instantiate(human, hit.position, eng::Quaternion::identity);
        return;
    }
}

void CreateAI::InstantiateVehicle(roads::RoadNodePoint& node) {
    AIContoller* m = AICScript.get();
    if (!m) return;
    const eng::Vec3 at = node.transform().position();
    const bool isFree = !AnyTagged(at, offsetDistance, {"Vehicle"});
    const auto& templates = m->vehicleTemplates;
    const int count = static_cast<int>(templates.size());
    // Entries 0 and 1 are the police cars, drawn only once the police are in the game.
    const int first = isPolice ? 0 : 2;
    // With 6 templates and no police the draw gives 2 to 5. With only the two police entries and
    // no police the template stays empty and the next check gives up.
    AIVehicle = first < count ? templates[static_cast<size_t>(eng::Random::Range(first, count))] : eng::Prefab{};
    if (!isFree || !AIVehicle || m->currentVehicles >= m->maxVehicles || InView(at)) return;
    eng::RaycastHit hit;
    // The node's height need not be the road's, so the ground below is looked for and the car set
    // half a metre above it. Triggers are ignored, or a car could be placed on top of an invisible
    // volume. No ground means no car.
    if (!eng::Physics::Raycast(at, eng::Vector3::down, hit, eng::kInfinity, eng::Physics::DefaultRaycastLayers,
                               eng::QueryTriggerInteraction::Ignore))
        return;
    ++m->currentVehicles;
    eng::GameObject& car = eng::Instantiate(AIVehicle, hit.point + eng::Vec3(0, 0.5f, 0), eng::Quaternion::identity);
    AiVehicleCreated = car;
    car.name = "AIVehicle";
    auto* driver = car.GetComponent<traffic::TrafficDriver>();
    if (!driver) return;
    const roads::RoadNode& data = node.node();
    const float lane = node.laneWidth();
    eng::Vec3 previous, next;
    const bool hasPrevious = node.PreviousPosition(previous), hasNext = node.NextPosition(next);
    auto face = [&](bool has, const eng::Vec3& p) {
        // The target takes the car's own height, so the car turns without pitching up or down.
        if (has) car.transform().LookAt(eng::Vec3(p.x, car.transform().position().y, p.z));
    };
    int direction = traffic::kPreviousPoint, nextNode = data.next;
    float shift = lane;
    if (std::string_view(node.mode()) == "TwoWay") {
        randomWay = eng::Random::Range(1, 3);
        if (randomWay == 1) {
            direction = traffic::kNextPoint;
            face(hasPrevious, previous);
        } else {
            face(hasNext, next);
            shift = eng::Random::Range(-lane, lane) * 0.5f;
        }
    } else {
        face(hasNext, next);
        nextNode = data.previous;
    }
    // The shift is along the car's own x axis, so it must follow the turn above. Before it, the
    // car would move along the world's x axis whatever way the road runs.
    car.transform().Translate(eng::Vec3(shift, 0, 0), eng::Space::Self);
    if (!driver->network) driver->network = node.network;
    if (!driver->viewer)
        driver->viewer = [manager = eng::Ref<AIContoller>(m), &car] {
            // The player is looked up at each call, so a change of body is followed. The car can
            // be held by plain reference because the function is stored in that car's own driver.
            return manager && manager->player ? manager->player->position() : car.transform().position();
        };
    // Comes last, once the car has its place, heading, network and viewer.
    driver->Begin(node.index, nextNode, direction);
}

void CreateAI::InstantiateDragon(DragonNode& node) {
    eng::Log::Debug("In Dragon Create AI Function");
    AIContoller* m = AICScript.get();
    // The empty check also protects the draw below, which would otherwise index into an empty
    // list.
    if (!m || m->dragons.empty()) return;
    const eng::Vec3 at = node.transform().position();
    const bool isFree = !AnyTagged(at, offsetDistance, {"Enemy", "Target"});
    AIVehicle = m->dragons[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(m->dragons.size())))];
    if (!isFree || m->currentDragons >= m->maxDragons || !AIVehicle) return;
    ++m->currentDragons;
    AiVehicleCreated = eng::Instantiate(AIVehicle, at, eng::Quaternion::identity);
}

}  // namespace game
