/*
 * Adds up game time and swaps the scene-wide skybox between two materials once per period.
 */
#include "content/showroom/SkySwitcher.h"

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace content {

void SkySwitcher::Start() { eng::RenderSettings::skybox = first; }

void SkySwitcher::Update() {
    elapsed_ += eng::Time::deltaTime;
    if (elapsed_ < period) return;
    // Keeps the overshoot, so swaps don't drift: 2.1 s leaves 0.1 s.
    elapsed_ -= period;
    showingSecond_ = !showingSecond_;
    eng::RenderSettings::skybox = showingSecond_ ? second : first;
}

}  // namespace content
