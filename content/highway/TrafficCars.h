// The cars of the highway traffic: a saloon, a van and a lorry, each in a paint from the road's
// palette, on a kinematic body that shoves the player, with a damage receiver of the highway role
// (a wreck hides it for the pool, and it comes back whole) and a wreck burst.
#pragma once

namespace eng {
class GameObject;
}

namespace content::highway {

inline constexpr int kTrafficVariants = 3;

/// Traffic car of `variant` (0 saloon, 1 van, 2 lorry; others wrap), heading +z, shown.
eng::GameObject& MakeTrafficCar(int variant);

}  // namespace content::highway
