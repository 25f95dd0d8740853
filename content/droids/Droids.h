// The droids that guard the city: each asleep at its post until the player comes near, then
// powering up, fighting and going home, and leaving a burning wreck when destroyed. A level
// places them on open ground away from the landing, more of them and tougher level by level.
#pragma once

#include "content/droids/DroidLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace content {

class CityLayout;

/// One droid's post: where it stands and what it is.
struct DroidPost {
    DroidKind kind = DroidKind::Wheeled;
    eng::Vec3 position{0, 0, 0};
};

/// Tuning every droid of a kind shares.
struct DroidTuning {
    float health;         ///< hit points (a power's 500 always destroys one)
    float wakeRadius;     ///< the wake-up sphere, metres
    float spotRadius;     ///< the spotting volume, metres
    int shotDamage;       ///< points per shot that hits a player body
};
DroidTuning TuningOf(DroidKind kind);

/// A droid of `kind` parked at `position` under `parent`; returns its wake-up post (the
/// object carrying the AIActivator), with the droid's body hidden below it.
eng::GameObject& MakeDroid(DroidKind kind, const eng::Vec3& position, eng::Transform* parent);
/// The wreck template of `kind` (same parts and names as the droid).
eng::Prefab DroidWreck(DroidKind kind);

/// Open ground off the roads where a droid may stand guard: a little off each plaza's centre
/// (where a group of enemy robots may stand) and on a sidewalk corner of each road crossing.
std::vector<eng::Vec3> DroidGuardSpots(const CityLayout& layout);
/// Posts for `levelNum` of `modeIndex`: chosen among the `open` spots clear of `landing` and of
/// every `keepClear` point, nearest first, spaced apart; kinds rotate with the mode.
std::vector<DroidPost> PlanDroidPosts(const std::vector<eng::Vec3>& open, const eng::Vec3& landing,
                                      const std::vector<eng::Vec3>& keepClear, int modeIndex, int levelNum);
/// Every droid of the level under a new "Droids" object.
eng::GameObject& PlaceDroids(const std::vector<DroidPost>& posts);

}  // namespace content
