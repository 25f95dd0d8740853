// Lists of live render components. Renderers are removed by swapping with the last (a city has
// thousands); cameras and lights keep their order because "the first one" has a meaning.
#include "engine/render/RenderWorld.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace eng::RenderWorld {
namespace {
std::vector<MeshRenderer*>& R() {
    static std::vector<MeshRenderer*> v;
    return v;
}
std::vector<Camera*>& C() {
    static std::vector<Camera*> v;
    return v;
}
std::vector<Light*>& L() {
    static std::vector<Light*> v;
    return v;
}
}  // namespace

const std::vector<MeshRenderer*>& Renderers() { return R(); }
const std::vector<Camera*>& Cameras() { return C(); }
const std::vector<Light*>& Lights() { return L(); }

void Add(MeshRenderer& r, RenderSlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(R().size());
    R().push_back(&r);
}

void Remove(MeshRenderer& r, RenderSlot& slot) {
    auto& v = R();
    const int i = slot.index;
    if (i < 0 || static_cast<size_t>(i) >= v.size() || v[static_cast<size_t>(i)] != &r) return;
    MeshRenderer* last = v.back();
    v[static_cast<size_t>(i)] = last;
    last->slot_.index = i;
    v.pop_back();
    slot.index = -1;
}

void Add(Camera& c) {
    if (std::find(C().begin(), C().end(), &c) == C().end()) C().push_back(&c);
}
void Remove(Camera& c) { std::erase(C(), &c); }
void Add(Light& l) {
    if (std::find(L().begin(), L().end(), &l) == L().end()) L().push_back(&l);
}
void Remove(Light& l) { std::erase(L(), &l); }

}  // namespace eng::RenderWorld
