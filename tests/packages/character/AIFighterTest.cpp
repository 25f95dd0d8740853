/*
 * Runs melee and shooting fighters through a baked arena and checks how they chase, attack, stop
 * and die, mostly through their common AIFighter interface. BuildArena has to come first, since it
 * bakes the navigation mesh and creates the folder and the target that the rest relies on.
 * MakeFighter then adds a fighter to that folder, and giving it a target sets it moving as frames
 * are ticked. Results are read from the target's Health and from the fighter's position, agent and
 * rigidbody.
 */
#include "CharacterTestScene.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/AIMelee.h"
#include "packages/character/AIShooter.h"
#include "packages/character/Health.h"
#include "packages/character/RayShooter.h"

namespace character::test {
namespace {

using eng::Vec3;

enum class Kind { Melee, Shooter };

/// A floor with a 12 m wall across the middle; the fighter starts on one side, the target
/// stands on the other, so the only way to reach or see it is round an end of the wall. Both sit
/// in one scene folder, as level content does, so "its own body" cannot mean "the folder".
class AIFighterTest : public CharacterTest {
protected:
    void BuildArena() {
        Floor();
        // The wall is described twice, once for physics and once for navigation, and the two must
        // agree. StaticBox takes full sizes and AddBox takes half extents: {12, 3, 1} and {6, 1.5,
        // 0.5} both cover x from -6 to 6 and z from -0.5 to 0.5. Change one without the other and
        // fighters would path through a solid wall or avoid an empty space.
        StaticBox("Wall", {0, 1.5f, 0}, {12, 3, 1});
        eng::NavMeshSources sources;
        sources.AddGroundPlane({0, 0, 0}, 25, 25);
        sources.AddBox({0, 1.5f, 0}, {6, 1.5f, 0.5f}, eng::Quat(1, 0, 0, 0), eng::NavArea::NotWalkable);
        ASSERT_TRUE(eng::NavMeshBuilder::Bake(sources));
        level = &eng::GameObject::Create("Level");
        eng::GameObject& t = eng::GameObject::Create("Target", level->transform());
        t.transform().SetPosition({0, 0, 8});
        auto& capsule = t.AddComponent<eng::CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        target = &t.AddComponent<Health>();
    }
    AIFighter& MakeFighter(Kind kind, const Vec3& at = {0, 0, -8}) {
        eng::GameObject& go = eng::GameObject::Create(kind == Kind::Melee ? "Brawler" : "Gunner", level->transform());
        go.transform().SetPosition(at);
        go.AddComponent<eng::Rigidbody>();
        go.AddComponent<eng::CapsuleCollider>().SetCenter({0, 1, 0});
        AIFighter* f = nullptr;
        if (kind == Kind::Melee) {
            f = &go.AddComponent<AIMelee>();
        } else {
            // The gun is a child 1.5 m up and 0.6 m ahead of the fighter, so shots start in front
            // of its body. It is in place before AIShooter is added, so the component never exists
            // without a weapon below it.
            eng::GameObject& gun = eng::GameObject::Create("Gun", go.transform());
            gun.transform().SetLocalPosition({0, 1.5f, 0.6f});
            gun.AddComponent<RayShooter>();
            f = &go.AddComponent<AIShooter>();
        }
        return *f;
    }
    Health* target = nullptr;
    eng::GameObject* level = nullptr;
};

class AIFighterKinds : public AIFighterTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(AIFighterKinds, ChasesRoundTheWallAndHurtsTheTarget) {
    BuildArena();
    AIFighter& fighter = MakeFighter(GetParam());
    fighter.SetCurrentTarget(&target->transform());
    float widest = 0;
    int frames = 0;
    // Stops at the first lost health, or after 1200 frames, which is 20 s at 60 frames a second,
    // so a fighter that never arrives fails the test instead of hanging it.
    while (target->currentHealth() == target->maxHealth && frames < 20 * 60) {
        Tick();
        ++frames;
        // Start and target both have x = 0 and the wall ends at x = 6 or -6. A path round either
        // end must swing out to about 6, while one straight through would stay near 0.
        widest = std::max(widest, std::abs(fighter.transform().position().x));
    }
    EXPECT_LT(target->currentHealth(), target->maxHealth) << "no hit in 20 s";
    EXPECT_GT(widest, 5.5f) << "it went round the end of the wall";
    EXPECT_TRUE(fighter.isAttacking());
    EXPECT_TRUE(fighter.GetComponent<eng::Rigidbody>()->isKinematic()) << "the agent carries the body";
    // Distance to the target at (0, 8) on the ground plane. Height is left out so that only the
    // approach counts, with 0.3 m to spare beyond the attack range.
    const float flat = glm::length(Vec3(fighter.transform().position().x, 0, fighter.transform().position().z - 8));
    EXPECT_LE(flat, fighter.attackRange + 0.3f);
    // It goes on attacking at its interval, never hurting itself.
    const float afterFirst = target->currentHealth();
    // A little over three intervals leaves time for further attacks without depending on the exact
    // frame of any of them.
    RunFor(fighter.attackInterval * 3.2);
    EXPECT_LT(target->currentHealth(), afterFirst);
    EXPECT_FLOAT_EQ(fighter.health()->currentHealth(), fighter.health()->maxHealth);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AIFighterKinds, ::testing::Values(Kind::Melee, Kind::Shooter),
                         [](const auto& info) { return info.param == Kind::Melee ? "Melee" : "Shooter"; });

TEST_F(AIFighterTest, NewTargetReachesEveryFighterAndAnEmptyOneStopsThem) {
    BuildArena();
    AIFighter& melee = MakeFighter(Kind::Melee, {-5, 0, -8});
    AIFighter& shooter = MakeFighter(Kind::Shooter, {5, 0, -8});
    // The return value is the number of fighters reached, here the melee one and the shooter.
    EXPECT_EQ(AIFighter::SetCurrentTargetOfAll(&target->transform()), 2);
    EXPECT_EQ(melee.currentTarget(), &target->transform());
    EXPECT_EQ(shooter.currentTarget(), &target->transform());
    RunFor(1.0);
    EXPECT_GT(glm::length(melee.agent()->velocity()), 0.5f);
    AIFighter::SetCurrentTargetOfAll(nullptr);
    // The agent needs time to brake, so the position is sampled only after 1.5 s. From then on it
    // may drift less than 2 cm in half a second.
    RunFor(1.5);
    const Vec3 stoppedAt = melee.transform().position();
    RunFor(0.5);
    EXPECT_LT(glm::length(melee.transform().position() - stoppedAt), 0.02f);
}

TEST_F(AIFighterTest, DisabledFighterStopsChasing) {
    BuildArena();
    AIFighter& fighter = MakeFighter(Kind::Melee);
    fighter.SetCurrentTarget(&target->transform());
    RunFor(1.0);
    // Proves the fighter was really on its way. Without this, the standstill check below would
    // also pass for one that never moved.
    ASSERT_GT(glm::length(fighter.agent()->velocity()), 0.5f);
    fighter.SetEnabled(false);
    RunFor(1.5);  // brakes
    const Vec3 stoppedAt = fighter.transform().position();
    RunFor(1.0);
    EXPECT_LT(glm::length(fighter.transform().position() - stoppedAt), 0.02f);
    EXPECT_FLOAT_EQ(target->currentHealth(), target->maxHealth);
}

TEST_F(AIFighterTest, DamageRecordsKillItOnceAndHandTheBodyBackToPhysics) {
    BuildArena();
    AIFighter& fighter = MakeFighter(Kind::Shooter);
    // The parameter names must match the ones the fighter writes to. Here "reaction" and "dead"
    // are read back to see that damage and death reach the animator.
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddTrigger("hit");
    controller->AddInt("reaction");
    controller->AddBool("dead");
    controller->AddState("Idle");
    auto& anim = fighter.gameObject().AddComponent<eng::Animator>();
    anim.SetController(controller);
    fighter.animator = &anim;
    fighter.SetCurrentTarget(&target->transform());
    int deaths = 0, damaged = 0;
    fighter.health()->onDeath.AddListener([&] { ++deaths; });
    fighter.onDamaged.AddListener([&](const DamageRecord&) { ++damaged; });
    Tick(5);

    DamageRecord hit;
    hit.value = 30;
    hit.hitPosition = fighter.transform().position();
    hit.hitReaction = true;
    hit.reactionId = 2;
    fighter.TakeDamage(hit);
    // 100 points less 30 leaves 70, so this hit wounds without killing and the reaction can be
    // checked on a living fighter.
    EXPECT_FLOAT_EQ(fighter.health()->currentHealth(), 70);
    EXPECT_EQ(anim.GetInteger("reaction"), 2);

    DamageRecord fatal;  // no sender, no reaction: the game's finishing blow
    fatal.value = 5000;
    fighter.TakeDamage(fatal);
    // The second fatal record meets a dead fighter and must change nothing. That is why deaths
    // stays at 1 and damaged at 2: the first hit and the first fatal one.
    fighter.TakeDamage(fatal);
    Tick();
    EXPECT_TRUE(fighter.isDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damaged, 2);
    EXPECT_FALSE(fighter.enabled());
    // While alive, the agent moves a kinematic body. On death the agent is switched off and the
    // body stops being kinematic; with both active they would compete for the same transform.
    EXPECT_FALSE(fighter.agent()->enabled());
    EXPECT_FALSE(fighter.GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_TRUE(anim.GetBool("dead"));
}

}  // namespace
}  // namespace character::test
