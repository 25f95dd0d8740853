/*
 * Steers the droid each frame through three cases: a short stand-still after noticeTime, holding
 * and shooting once in range, and otherwise chasing the player until he has been hidden too long.
 */
#include "game/enemies/droids/WheelerAttackMoveController.h"

#include "engine/core/Time.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AISight.h"
#include "game/enemies/droids/IMovementMotor.h"
#include "game/enemies/droids/IWeapon.h"

namespace game {

void WheelerAttackMoveController::Update() {
    AI* brain = WakeBrain();
    IMovementMotor* m = motor();
    if (!brain || !m || !brain->sight) return;
    const float now = static_cast<float>(eng::Time::time);
    if (now < noticeTime + kNoticePause) {
        m->movementDirection = eng::Vector3::zero;
        return;
    }
    AISight& sight = *brain->sight;
    const eng::Vec3 d = sight.playerDirectionHorizontal();
    const float distance = glm::length(d);
    const eng::Vec3 toward = eng::Normalized(d);
    const eng::Vec3 v = sight.playerVelocity();

    // Two limits keep the state steady: with the defaults it enters range at 1.9 m, stays in at
    // 2.5 m and leaves only beyond 3 m.
    if (inRange && distance > targetDistanceMax) inRange = false;
    if (inRange || distance < targetDistanceMin) {
        inRange = true;
        m->movementDirection = eng::Angle(toward, v) > kHeadOnDegrees ? eng::Normalized(v) * kBackOffShare : eng::Vector3::zero;
        if (IWeapon* w = weapon(); w && player()) {
            w->Seek(*player());
            if (w->IsInRange(*player())) w->Fire();
        }
    } else if (sight.CanSeePlayer()) {
        m->movementDirection = distance < targetDistanceMin ? -toward : toward;
        lostTime = -1.0f;
    } else {
        // Only the first hidden frame stamps the time; stamping it every frame would keep the
        // patience from ever running out.
        if (lostTime < 0.0f) lostTime = now;
        if (now > lostTime + kLostPatience) {
            lostTime = -1.0f;
            brain->OnLostTrack();
        }
    }
    m->facingDirection = toward;
}

}  // namespace game
