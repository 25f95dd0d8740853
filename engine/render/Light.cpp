// Lights join the render world while enabled on an active object.
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace eng {

Vec3 Light::direction() const { return Normalized(transform().forward()); }

Light* Light::sun() {
    const auto& l = RenderWorld::Lights();
    return l.empty() ? nullptr : l.front();
}

void Light::OnEnable() { RenderWorld::Add(*this); }
void Light::OnDisable() { RenderWorld::Remove(*this); }

}  // namespace eng
