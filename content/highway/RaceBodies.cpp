#include "content/highway/RaceBodies.h"

#include "content/bodies/CharacterSkins.h"
#include "content/bodies/GroundVehicles.h"
#include "content/level/LevelForms.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/SaveKeys.h"
#include "packages/vehicle/CarAudio.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/HandlingPreset.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace content::highway {
namespace {

// Each character's car drives its own way, so owning more of them is worth it on the highway:
// 0 Arcade, 1 Grip, 2 Muscle, 3 Drift, 4 Balanced; every bus is Heavy.
constexpr std::array<int, kCharacterCount> kCarPreset{4, 1, 3, 2, 0};
constexpr int kBusPreset = 5;
constexpr float kHighwayLowSpeedSteer = 22.0f, kHighwayHighSpeedSteer = 3.0f;  // degrees

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::vector<::highway::BodyChoice> RaceBodyChoices() {
    std::vector<::highway::BodyChoice> out;
    for (int c = 0; c < kCharacterCount; ++c) {
        const std::string name = Upper(kCharacterSkins[static_cast<size_t>(c)].name);
        const char* carHandling = vehicle::GetHandlingPreset(kCarPreset[static_cast<size_t>(c)]).name;
        out.push_back({name + " CAR", c, Upper(carHandling) + " HANDLING"});
        out.push_back({name + " BUS", c, "HEAVY - SLOW BUT SOLID"});
    }
    return out;
}

bool OwnsCharacter(int character) {
    return character == 0 || eng::PlayerPrefs::GetInt(game::SaveKeys::UnlockPlayer(character), 0) == 1;
}

eng::GameObject& MakeRaceBody(int i) {
    i = std::clamp(i, 0, kRaceBodyCount - 1);
    const int character = i / 2;
    const bool bus = i % 2 == 1;
    eng::GameObject& body = bus ? MakeBus(character) : MakeCar(character);
    MakeDrivable(body);
    if (auto* car = body.GetComponent<vehicle::CarController>()) {
        car->SetHandlingPreset(bus ? kBusPreset : kCarPreset[static_cast<size_t>(character)]);
        // Highway steering: lane changes at speed, not city corners, so the lock is narrower.
        car->lowSpeedSteerAngle = std::min(car->lowSpeedSteerAngle, kHighwayLowSpeedSteer);
        car->highSpeedSteerAngle = std::min(car->highSpeedSteerAngle, kHighwayHighSpeedSteer);
    }
    body.AddComponent<vehicle::CarAudio>();
    return body;
}

}  // namespace content::highway
