// Lists of live render components. Renderers are removed by swapping with the last (a city has
// thousands); cameras and lights keep their order because "the first one" has a meaning.
// The lists belong to the running engine (a system installed on the first Add), so whatever one
// engine leaves behind can never be drawn, counted or picked as the main camera by the next.
#include "engine/render/RenderWorld.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace eng::RenderWorld {
namespace {

struct Lists final : EngineSystem {
    // Lowest order: torn down after every other system, whose teardown may still disable a camera.
    static constexpr int kOrder = -100000;
    std::vector<MeshRenderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
};

/// The running engine's lists; nullptr when there is no engine or nothing was ever enabled.
Lists* Find() {
    const Engine* e = Engine::TryGet();
    return e ? e->GetSystem<Lists>() : nullptr;
}

Lists& Installed() {
    if (Lists* l = Find()) return *l;
    return Engine::Get().AddSystem(std::make_unique<Lists>(), Lists::kOrder);
}

const Lists& Current() {
    static const Lists none;
    const Lists* l = Find();
    return l ? *l : none;
}

}  // namespace

const std::vector<MeshRenderer*>& Renderers() { return Current().renderers; }
const std::vector<Camera*>& Cameras() { return Current().cameras; }
const std::vector<Light*>& Lights() { return Current().lights; }

void Add(MeshRenderer& r, RenderSlot& slot) {
    if (slot.index >= 0) return;
    auto& v = Installed().renderers;
    slot.index = static_cast<int>(v.size());
    v.push_back(&r);
}

void Remove(MeshRenderer& r, RenderSlot& slot) {
    Lists* l = Find();
    const int i = slot.index;
    if (!l || i < 0 || static_cast<size_t>(i) >= l->renderers.size() || l->renderers[static_cast<size_t>(i)] != &r) return;
    auto& v = l->renderers;
    MeshRenderer* last = v.back();
    v[static_cast<size_t>(i)] = last;
    last->slot_.index = i;
    v.pop_back();
    slot.index = -1;
}

void Add(Camera& c) {
    auto& v = Installed().cameras;
    if (std::find(v.begin(), v.end(), &c) == v.end()) v.push_back(&c);
}
void Remove(Camera& c) {
    if (Lists* l = Find()) std::erase(l->cameras, &c);
}
void Add(Light& l) {
    auto& v = Installed().lights;
    if (std::find(v.begin(), v.end(), &l) == v.end()) v.push_back(&l);
}
void Remove(Light& l) {
    if (Lists* lists = Find()) std::erase(lists->lights, &l);
}

}  // namespace eng::RenderWorld
