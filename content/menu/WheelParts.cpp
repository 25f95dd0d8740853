/*
 * Places the wheel's labels by trigonometry from its current angle, and moves the confetti by
 * per-piece velocities that each showing draws afresh.
 */
#include "content/menu/WheelParts.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace content {

void WheelLabels::LateUpdate() {
    if (!wheel) return;
    const float turn = wheel->transform().localEulerAngles().z;
    for (size_t k = 0; k < labels.size(); ++k) {
        if (!labels[k]) continue;
        // Slot 2 with a step of 45 and the wheel turned 90 gives 90 - 90 = 0, so its label sits at
        // the top, at {0, radius}.
        const float clockwise = (step * static_cast<float>(k) - turn) * eng::Mathf::Deg2Rad;
        if (auto* rect = labels[k]->GetComponent<eng::RectTransform>())
            rect->anchoredPosition = {radius * std::sin(clockwise), radius * std::cos(clockwise)};
    }
}

void ConfettiBurst::OnEnable() {
    velocity_.assign(pieces.size(), {});
    for (size_t i = 0; i < pieces.size(); ++i) {
        velocity_[i] = {eng::Random::Range(-700.0f, 700.0f), eng::Random::Range(300.0f, 1100.0f)};
        if (!pieces[i]) continue;
        if (auto* rect = pieces[i]->GetComponent<eng::RectTransform>()) rect->anchoredPosition = {0, 0};
    }
}

void ConfettiBurst::Update() {
    constexpr float kGravity = -1400.0f;  // canvas units per second squared
    const float dt = eng::Time::unscaledDeltaTime;
    // The second bound covers pieces added after OnEnable sized velocity_; they stay still until
    // the next showing.
    for (size_t i = 0; i < pieces.size() && i < velocity_.size(); ++i) {
        if (!pieces[i]) continue;
        auto* rect = pieces[i]->GetComponent<eng::RectTransform>();
        if (!rect) continue;
        velocity_[i].y += kGravity * dt;
        velocity_[i].x *= 1.0f - 0.8f * dt;
        rect->anchoredPosition += velocity_[i] * dt;
    }
}

}  // namespace content
