// Keeps the splash's loading bar from finishing ahead of real work: the city's navigation mesh
// bakes on worker threads while the bar fills, and should it still be baking when the bar is
// nearly full, the splash waits for it there. The menu (which loads when the bar is full) so
// never opens before a level can load without a bake. The wait is at a fixed point of the bar,
// so the splash lasts the same number of frames however fast the machine bakes.
#pragma once

#include "content/city/CityNavMesh.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Slider;
}

namespace content {

class LoadingBarHold final : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> bar;
    eng::Ref<CityNavMeshWarmup> work;

    void LateUpdate() override;
};

}  // namespace content
