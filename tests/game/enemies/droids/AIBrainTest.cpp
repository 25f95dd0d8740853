// The brain and the wake-up sphere: a droid sleeps parked under its post until a player body
// comes in, wakes and carries the sphere (a little wider), sleeps again when the player leaves;
// it spots its target through its volume, and switches between its two behaviours.
#include "DroidRig.h"
#include "game/enemies/droids/AIActivator.h"

namespace game::test {
namespace {

// Moves bodies into and out of trigger spheres and reads the droid's answer after a few ticks. One
// test gives the sphere to a separate post whose AIActivator switches the whole droid object on
// and off; the others put it on the brain's own object, where a body coming in starts an attack if
// it is the one handed to the sight. SetPlayer therefore has to come before that body is moved in.
class AIBrainTest : public DroidTest {};

TEST_F(AIBrainTest, APlayerBodyWakesTheParkedDroidAndLeavingParksItAgain) {
    eng::GameObject& post = eng::GameObject::Create("Post");
    post.AddComponent<eng::SphereCollider>().SetTrigger(true);
    post.GetComponent<eng::SphereCollider>()->SetRadius(10.0f);
    auto& activator = post.AddComponent<AIActivator>();
    Droid d = MakeDroid({0, 0, 0});
    d.root->transform().SetParent(&post.transform());
    activator.targetCharacter = *d.root;
    d.ai->activator = activator;
    // The droid starts asleep as a child of the post. Waking swaps the two, and parking must leave
    // the post without a parent again.
    d.root->SetActive(false);
    eng::GameObject& player = MakeTarget({0, 0, 30});
    Tick(3);
    EXPECT_TRUE(activator.IsParked());
    EXPECT_FALSE(d.root->activeSelf());

    player.transform().SetPosition({0, 0, 8});
    Tick(3);
    EXPECT_TRUE(d.root->activeSelf()) << "a player inside the sphere wakes the droid";
    EXPECT_EQ(post.transform().parent(), &d.root->transform()) << "the sphere rides along on the droid";
    EXPECT_FLOAT_EQ(post.GetComponent<eng::SphereCollider>()->radius(), 11.0f);
    Tick(10);
    EXPECT_TRUE(d.root->activeSelf()) << "riding along does not count as leaving";

    // 10.5 m lies between the parked radius of 10 and the carried radius of 11, so it is the extra
    // metre that keeps a player at the rim from parking the droid at once.
    player.transform().SetPosition({0, 0, 10.5f});
    Tick(3);
    EXPECT_TRUE(d.root->activeSelf()) << "the widened sphere still holds the player";
    player.transform().SetPosition({0, 0, 40});
    Tick(3);
    EXPECT_FALSE(d.root->activeSelf()) << "leaving parks the droid";
    EXPECT_TRUE(activator.IsParked());
    EXPECT_EQ(post.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(post.GetComponent<eng::SphereCollider>()->radius(), 10.0f);
}

TEST_F(AIBrainTest, TheTargetEnteringTheVolumeIsSpottedAndTheBehavioursTakeTurns) {
    Droid d = MakeDroid({0, 0, 0});
    auto& volume = d.ai->gameObject().AddComponent<eng::SphereCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(6.0f);
    eng::GameObject& other = MakeTarget({0, 0, 30});
    eng::GameObject& player = MakeTarget({30, 0, 0});
    Tick();
    d.sight->SetPlayer(&player.transform());
    // Each body in turn is put 3 m from the centre of a 6 m volume, so what tells them apart is
    // the transform given to the sight, not the distance.
    other.transform().SetPosition({0, 0, 3});
    Tick(3);
    EXPECT_FALSE(d.ai->IsAttacking()) << "only the watched body is spotted";
    EXPECT_FALSE(d.ai->IsActive());

    player.transform().SetPosition({3, 0, 0});
    Tick(3);
    EXPECT_TRUE(d.ai->IsActive());
    EXPECT_TRUE(d.ai->IsAttacking());
    EXPECT_FALSE(d.ai->IsReturning());
    EXPECT_TRUE(d.ai->IsReady()) << "the controller reached Active";

    d.ai->OnLostTrack();
    EXPECT_TRUE(d.ai->IsReturning());
    EXPECT_FALSE(d.ai->IsAttacking());
    d.ai->OnSpotted();
    EXPECT_TRUE(d.ai->IsAttacking());
    EXPECT_FALSE(d.ai->IsReturning());

    d.ai->Activate(false);
    Tick(2);
    EXPECT_TRUE(d.ai->IsOffline());
    d.ai->SetEnabled(false);
    EXPECT_FALSE(d.ai->IsAttacking()) << "a disabled brain runs neither behaviour";
    EXPECT_FALSE(d.ai->IsReturning());
}

TEST_F(AIBrainTest, ABrainThatLetsGoOnLeavingGivesUpWhenTheTargetLeavesItsVolume) {
    // The flag doubles as the expected result: false must not send the droid home, true must.
    for (bool letsGo : {false, true}) {
        Droid d = MakeDroid({0, 0, 0});
        d.ai->lostTrackOnLeave = letsGo;
        auto& volume = d.ai->gameObject().AddComponent<eng::SphereCollider>();
        volume.SetTrigger(true);
        volume.SetRadius(6.0f);
        eng::GameObject& player = MakeTarget({30, 0, 0});
        Tick();
        d.sight->SetPlayer(&player.transform());
        player.transform().SetPosition({3, 0, 0});
        Tick(3);
        ASSERT_TRUE(d.ai->IsAttacking());
        player.transform().SetPosition({30, 0, 0});
        Tick(3);
        EXPECT_EQ(d.ai->IsReturning(), letsGo) << letsGo;
        // Removed at once, because the next pass builds its droid at the same origin and its
        // player at the same spot.
        eng::DestroyImmediate(*d.root);
        eng::DestroyImmediate(player);
    }
}

}  // namespace
}  // namespace game::test
