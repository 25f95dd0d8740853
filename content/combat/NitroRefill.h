// The nitro refill at a filling station, on the driving canvas: the FILL NITRO button a vehicle
// at a station shows, the refill's progress bar and the nitro gauge it fills, handed to the car's
// and every bus's PowersHandler.
#pragma once

namespace game {
class MainManager;
}

namespace content {

void BuildNitroRefill(game::MainManager& mm);

}  // namespace content
