// Hierarchy, references, lookups and messages: the object model the game's code leans on.
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "support/EngineFixture.h"

#include <string>

namespace {

using ObjectModel = eng::test::EngineTest;

// Compares by distance with a small tolerance, because turning and scaling leave rounding errors
// that an exact comparison would trip over.
bool Near(const eng::Vec3& a, const eng::Vec3& b) { return glm::length(a - b) < 1e-4f; }

TEST_F(ObjectModel, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    auto& parent = eng::GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    for (bool stays : {true, false}) {
        auto& child = eng::GameObject::Create("Child");
        child.transform().SetPosition({0, 0, 5});
        child.transform().SetParent(&parent.transform(), stays);
        if (stays) {
            EXPECT_TRUE(Near(child.transform().position(), {0, 0, 5}));
            // The child lies at (-10, 0, 5) from the parent. Undoing the 90° yaw gives (-5, 0,
            // -10), and halving for the scale gives (-2.5, 0, -5).
            EXPECT_TRUE(Near(child.transform().localPosition(), {-2.5f, 0, -5}))
                << "local = parent⁻¹ · world with the parent turned 90° and doubled";
            // Keeping the world pose includes the size: under a doubled parent the child still
            // measures 1.
            EXPECT_TRUE(Near(child.transform().lossyScale(), {1, 1, 1}));
        } else {
            EXPECT_TRUE(Near(child.transform().localPosition(), {0, 0, 5}));
            // The kept local (0, 0, 5) is doubled to 10, turned from forward to right and added to
            // the parent's x of 10, giving 20.
            EXPECT_TRUE(Near(child.transform().position(), {20, 0, 0}));
        }
        child.transform().SetParent(nullptr, true);
        EXPECT_EQ(child.transform().parent(), nullptr);
    }
}

TEST_F(ObjectModel, EulerAnglesRoundTripAndAxesFollowTheLeftHandedConvention) {
    auto& go = eng::GameObject::Create("Turned");
    go.transform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(go.transform().forward(), {1, 0, 0})) << "yaw +90 turns forward to the right";
    go.transform().SetEulerAngles({-90, 0, 0});
    EXPECT_TRUE(Near(go.transform().forward(), {0, 1, 0})) << "pitch -90 looks up";
    for (eng::Vec3 e : {eng::Vec3{10, 20, 30}, eng::Vec3{350, 0, 180}, eng::Vec3{45, 270, 5}}) {
        go.transform().SetEulerAngles(e);
        const eng::Vec3 back = go.transform().eulerAngles();
        // Compares the rotations and not the three numbers, because several triples can name one
        // rotation: 350° and -10° are the same turn.
        EXPECT_LT(eng::Angle(eng::QuatFromEuler(back), eng::QuatFromEuler(e)), 0.01f);
    }
    go.transform().SetPosition({0, 0, 0});
    go.transform().LookAt(eng::Vec3{0, 10, 10});
    // The target is 10 up and 10 ahead, so the object looks up by 45°. Up is negative pitch, and
    // -45 is reported as 315.
    EXPECT_NEAR(go.transform().eulerAngles().x, 315.0f, 0.01f) << "LookAt tilts toward a higher target";
}

TEST_F(ObjectModel, RefsTestFalseOnceTheTargetIsGone) {
    auto& go = eng::GameObject::Create("Target");
    struct Marker : eng::Behaviour {};
    eng::Ref<Marker> marker(go.AddComponent<Marker>());
    eng::Ref<eng::GameObject> ref(go);
    eng::Ref<eng::GameObject> none;
    EXPECT_TRUE(ref);
    EXPECT_FALSE(none);
    // Destroys only the component. After the frame its Ref tests false, while the Ref to the
    // object that carried it still holds.
    eng::Destroy(*marker);
    Tick();
    EXPECT_FALSE(marker);
    EXPECT_TRUE(ref);
    EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
    // After the next frame go must not be touched any more, so only the Ref is asked.
    eng::Destroy(go);
    Tick();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, FindByNameTagAndPathSeesOnlyActiveObjects) {
    auto& city = eng::GameObject::Create("City");
    auto& block = eng::GameObject::Create("Block", city.transform());
    auto& tower = eng::GameObject::Create("Tower", block.transform());
    tower.tag = "Building";
    // A bare name, a part of a path and a full path from the root all lead to the same object.
    EXPECT_EQ(eng::GameObject::Find("Tower"), &tower);
    EXPECT_EQ(eng::GameObject::Find("Block/Tower"), &tower);
    EXPECT_EQ(eng::GameObject::Find("/City/Block/Tower"), &tower);
    EXPECT_EQ(eng::GameObject::Find("/Block/Tower"), nullptr) << "a leading slash anchors at a root";
    EXPECT_EQ(eng::GameObject::FindWithTag("Building"), &tower);
    // Only Block is switched off, but Tower below it drops out of the name and tag searches as
    // well.
    block.SetActive(false);
    EXPECT_EQ(eng::GameObject::Find("Tower"), nullptr);
    EXPECT_EQ(eng::GameObject::FindWithTag("Building"), nullptr);
    EXPECT_EQ(city.transform().Find("Block/Tower"), &tower.transform()) << "paths below an object include hidden ones";
}

TEST_F(ObjectModel, ComponentLookupInChildrenAndParentsIncludesSelf) {
    struct Health : eng::Behaviour {};
    auto& root = eng::GameObject::Create("Root");
    auto& mid = eng::GameObject::Create("Mid", root.transform());
    auto& leaf = eng::GameObject::Create("Leaf", mid.transform());
    auto& rootHealth = root.AddComponent<Health>();
    auto& leafHealth = leaf.AddComponent<Health>();
    // The search starts at the object itself, so leaf finds its own component. Mid has none and
    // climbs to root's.
    EXPECT_EQ(leaf.GetComponentInParent<Health>(), &leafHealth);
    EXPECT_EQ(mid.GetComponentInParent<Health>(), &rootHealth);
    EXPECT_EQ(root.GetComponentsInChildren<Health>().size(), 2u);
    // Hides leaf along with mid, so the default searches find only root's component. Passing true
    // brings leaf's back into the count.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Health>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Health>(true).size(), 2u);
    EXPECT_EQ(eng::FindObjectsOfType<Health>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<Health>(true).size(), 2u);
}

// A second argument type for "ApplyDamage", so that the tests can see the overload chosen by type.
struct DamagePack {
    int Damage = 0;
    std::string owner;
};

// Records what messages deliver. intHits and packHits add up the amounts received, kicks and noArg
// count calls, and lastForce keeps the latest value, so a test can tell which operation ran and
// with what.
class Receiver : public eng::Behaviour {
public:
    int intHits = 0, packHits = 0, kicks = 0, noArg = 0;
    float lastForce = 0;
    void ApplyDamage(int d) { intHits += d; }
    void ApplyDamagePack(DamagePack p) { packHits += p.Damage; }
    void ApplyKick(eng::Vec3) { ++kicks; }
    void OnDead() { ++noArg; }
    void Push(float f) { lastForce = f; }
    const eng::OpTable& Ops() const override {
        // Built on the first call and shared by all receivers, which works because it holds member
        // functions and no object. Two entries carry the name "ApplyDamage", and only their
        // argument types set them apart.
        static const eng::OpTable t{eng::Op<int>("ApplyDamage", &Receiver::ApplyDamage),
                                    eng::Op<DamagePack>("ApplyDamage", &Receiver::ApplyDamagePack),
                                    eng::Op("ApplyKick", &Receiver::ApplyKick), eng::Op("OnDead", &Receiver::OnDead),
                                    eng::Op("Push", &Receiver::Push)};
        return t;
    }
};

TEST_F(ObjectModel, MessagesReachEveryInstanceAndPickTheOverloadByArgumentType) {
    auto& enemy = eng::GameObject::Create("Enemy");
    auto& a = enemy.AddComponent<Receiver>();
    auto& b = enemy.AddComponent<Receiver>();
    EXPECT_TRUE(enemy.SendMessage("ApplyKick", eng::Vec3{0, 0, 1}));
    EXPECT_EQ(a.kicks + b.kicks, 2) << "two receivers of one kind both get it";
    enemy.SendMessage("ApplyDamage", 5);
    enemy.SendMessage("ApplyDamage", DamagePack{7, "bullet"});
    // The sums show that each message ran one overload: had the 5 or the 7 reached both, the
    // totals would differ.
    EXPECT_EQ(a.intHits, 5);
    EXPECT_EQ(a.packHits, 7);
    enemy.SendMessage("OnDead", 3);  // a parameterless operation takes any argument
    EXPECT_EQ(a.noArg, 1);
    enemy.SendMessage("Push", 4);  // an int reaches a float operation
    EXPECT_FLOAT_EQ(a.lastForce, 4.0f);
    // The result says whether some receiver took the message, so an unknown name gives false.
    EXPECT_FALSE(enemy.SendMessage("NoSuchOperation"));
    EXPECT_FALSE(HasErrorLog()) << "no receiver is not an error";

    enemy.SetActive(false);
    EXPECT_FALSE(enemy.SendMessage("ApplyDamage", 1));
    EXPECT_EQ(a.intHits, 5) << "hidden objects get no messages";
}

TEST_F(ObjectModel, SendMessageUpwardsWalksTheParents) {
    auto& body = eng::GameObject::Create("Body");
    auto& arm = eng::GameObject::Create("Arm", body.transform());
    auto& atBody = body.AddComponent<Receiver>();
    auto& atArm = arm.AddComponent<Receiver>();
    // The arm's own receiver gets the message first in line, and having taken it does not keep it
    // from the body above.
    arm.SendMessageUpwards("ApplyDamage", 2);
    EXPECT_EQ(atBody.intHits, 2);
    EXPECT_EQ(atArm.intHits, 2);
}

TEST_F(ObjectModel, InstantiatingACopyOfAHiddenObjectCopiesFieldsAndWakesWhenShown) {
    // Counts its own Awake calls and carries one plain value, so a test can see both that the
    // fields were copied and when the copy woke.
    struct Counter : eng::Cloneable<Counter, eng::Behaviour> {
        int value = 0;
        int awakes = 0;
        void Awake() override { ++awakes; }
    };
    auto& original = eng::GameObject::Create("Mummy");
    original.tag = "Enemy";
    // Hidden before the component is added, because on an active object Awake would run at once
    // inside AddComponent.
    original.SetActive(false);
    original.AddComponent<Counter>().value = 42;
    eng::GameObject::Create("Bandage", original.transform());
    auto& copy = eng::Instantiate(original, {5, 0, 0}, eng::Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name, "Mummy(Clone)");
    EXPECT_EQ(copy.tag, "Enemy");
    EXPECT_EQ(copy.transform().childCount(), 1);
    auto* counter = copy.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 42);
    // The copy is hidden like its original, so it has its fields and children but has not woken.
    EXPECT_EQ(counter->awakes, 0);
    copy.SetActive(true);
    // Being shown for the first time runs Awake, and runs it once.
    EXPECT_EQ(counter->awakes, 1);
    EXPECT_TRUE(Near(copy.transform().position(), {5, 0, 0}));
}

}  // namespace
