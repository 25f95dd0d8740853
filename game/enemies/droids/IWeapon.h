// What a droid's behaviours ask of its weapon: is the target in the firing cone, aim, fire.
#pragma once

namespace eng {
class Transform;
}

namespace game {

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual float fovDegrees() const = 0;        ///< full firing cone
    virtual float minRange() const = 0;          ///< nearest target distance
    virtual float maxRange() const = 0;          ///< farthest target distance
    virtual bool CanFire() = 0;
    /// The target's collider bounds are inside the firing cone and range (no line of sight).
    virtual bool IsInRange(eng::Transform& target) = 0;
    /// Shoots when neither cooling down nor busy.
    virtual void Fire() = 0;
    /// Pitches the weapon towards the target, when it seeks at all.
    virtual void Seek(eng::Transform& target) = 0;
};

}  // namespace game
