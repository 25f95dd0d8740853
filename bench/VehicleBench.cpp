// 60 cars driving circles on one ground: a frame of the engine with their CarControllers (input,
// gears, steering, downforce each physics step) beside the same world whose wheels are given
// fixed torques once and left alone, in the same run. Prints what the vehicle logic adds as a ratio.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/CarRig.h"

#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCars = 60;
constexpr int kFrames = 600;       // twelve seconds of driving at one physics step a frame
constexpr double kFrame = 0.02;    // one fixed step per frame

struct Track {
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
    std::vector<vehicle::CarController*> cars;

    explicit Track(bool withLogic) {
        eng::GameObject& ground = eng::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().SetSize({2000, 1, 2000});
        for (int i = 0; i < kCars; ++i) {
            eng::GameObject& go = eng::GameObject::Create("Car");
            go.transform().SetPosition({(i % 10) * 60.0f - 270.0f, 0.8f, (i / 10) * 60.0f - 150.0f});
            vehicle::CarController& car = vehicle::BuildCarRig(go, {.handlingPreset = i % 6});
            const float steer = (i % 2) ? 0.35f : -0.35f;
            if (withLogic) {
                car.SetInput(0.6f, 0.0f, steer);
            } else {
                car.SetEnabled(false);
                for (const vehicle::CarWheel& w : car.wheels()) {
                    w.collider->motorTorque = w.drives ? car.engineTorque * 0.3f : 0.0f;
                    w.collider->steerAngle = w.steers ? steer * 20.0f : 0.0f;
                }
            }
            cars.push_back(&car);
        }
        for (int i = 0; i < 50; ++i) engine->Tick(kFrame);  // settle and get rolling
    }
};

void Run(benchmark::State& state, bool withLogic) {
    Track track(withLogic);
    eng::PhysicsWorld& world = eng::PhysicsWorld::Get();
    const uint64_t steps = world.stepCount();
    for (auto _ : state) track.engine->Tick(kFrame);
    state.counters["cars"] = kCars;
    state.counters["steps/frame"] = static_cast<double>(world.stepCount() - steps) / static_cast<double>(state.iterations());
    float kmh = 0;
    for (auto* car : track.cars) kmh += glm::length(car->rigidbody()->velocity()) * 3.6f;
    state.counters["mean km/h"] = kmh / kCars;
}

void BM_CarsDriving(benchmark::State& state) { Run(state, true); }
void BM_PhysicsStepOnly(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_CarsDriving)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepOnly)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatio(argc, argv, "BM_CarsDriving/iterations:600", "BM_PhysicsStepOnly/iterations:600", [](double ours, double base) {
        std::printf("frame with %d CarControllers / same world without them = %.2f (%.1f us vs %.1f us per frame)\n",
                    kCars, ours / base, ours, base);
    });
}
