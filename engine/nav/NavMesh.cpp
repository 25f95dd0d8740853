// Forwards to the mesh NavSystem holds for the active scene.
#include "engine/nav/NavMesh.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavSystem.h"

namespace eng {

// Goes through NavSystem::Get(), whereas active() below asks the engine for the system and copes
// with there being none.
void NavMesh::Publish(std::shared_ptr<NavMeshData> mesh) {
    NavSystem::Get().Publish(std::move(mesh), detail::Core().SceneForNewObjects());
}

// Targets the active scene rather than SceneForNewObjects(), so clearing during a load does not
// touch the scene being built.
void NavMesh::Clear() { NavSystem::Get().Publish(nullptr, Engine::Get().activeScene()); }

NavMeshData* NavMesh::active() {
    const NavSystem* system = Engine::Get().GetSystem<NavSystem>();
    return system ? system->mesh() : nullptr;
}

bool NavMesh::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) {
    hit = NavMeshHit{};
    const NavMeshData* mesh = active();
    return mesh && mesh->SamplePosition(point, maxDistance, hit);
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) {
    path = NavMeshPath{};
    const NavMeshData* mesh = active();
    return mesh && mesh->CalculatePath(from, to, path);
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) {
    const NavMeshData* mesh = active();
    if (!mesh) {
        // Unlike the two queries above, a missing mesh counts as blocked, so a caller that walks
        // only when the ray is clear stays put.
        hit = NavMeshHit{from, Vector3::zero, 0.0f, true};
        return true;
    }
    return mesh->Raycast(from, to, hit);
}

}  // namespace eng
