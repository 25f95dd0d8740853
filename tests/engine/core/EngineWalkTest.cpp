// Changing the object tree while the engine walks it: removing at once during a frame's walk, or
// moving an object of a tree that is being destroyed, is a programmer mistake that stops a debug
// build with a message saying what to do instead; a release build defers or refuses it.
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "support/EngineFixture.h"

namespace {

struct RemovesAtOnceInUpdate : eng::Behaviour {
    eng::Ref<eng::GameObject> victim;
    void Update() override {
        if (victim) eng::DestroyImmediate(*victim);
    }
};

struct MovesChildOnDestroy : eng::Behaviour {
    eng::Ref<eng::Transform> child;
    eng::Ref<eng::Transform> to;
    void OnDestroy() override {
        if (child) child->SetParent(to.get());
    }
};

struct EngineWalk : eng::test::EngineTest {
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineTest::SetUp();
    }
};

TEST_F(EngineWalk, RemovingAtOnceDuringUpdateIsCaughtAndDestroyStillWorks) {
    auto& victim = eng::GameObject::Create("Victim");
    eng::Ref<eng::GameObject> victimRef(victim);
    auto& actor = eng::GameObject::Create("Actor").AddComponent<RemovesAtOnceInUpdate>();
    actor.victim = &victim;
#ifdef NDEBUG
    Tick();
    EXPECT_FALSE(victimRef) << "deferred to the end of the frame";
    EXPECT_TRUE(eng::Log::CapturedContains("use Destroy()", eng::LogLevel::Error));
#else
    EXPECT_DEATH(Tick(), "DestroyImmediate\\(\"Victim\"\\) while the engine walks objects.*use Destroy\\(\\)");
#endif
    // Outside the frame's walks it is what it says: the object goes at once.
    actor.victim = nullptr;
    eng::DestroyImmediate(victim);
    EXPECT_FALSE(victimRef);
}

TEST_F(EngineWalk, MovingAnObjectOfADyingTreeIsCaughtButMovingALiveOneIsNot) {
    auto& shelf = eng::GameObject::Create("Shelf");
    struct Case {
        const char* what;
        bool childDies;  // the moved child belongs to the dying tree
    };
    const Case cases[] = {{"a live object moved in OnDestroy", false}, {"a child of the dying tree", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& dying = eng::GameObject::Create("Dying");
        auto& mover = dying.AddComponent<MovesChildOnDestroy>();
        auto& child = c.childDies ? eng::GameObject::Create("Child", dying.transform())
                                  : eng::GameObject::Create("Bystander");
        mover.child = &child.transform();
        mover.to = &shelf.transform();
        eng::Ref<eng::GameObject> childRef(child);
        eng::Destroy(dying);
        if (!c.childDies) {
            Tick();
            ASSERT_TRUE(childRef);
            EXPECT_EQ(child.transform().parent(), &shelf.transform());
            continue;
        }
#ifdef NDEBUG
        Tick();
        EXPECT_FALSE(childRef) << "refused: the child goes with its tree";
        EXPECT_TRUE(shelf.transform().children().size() == 1u);
#else
        EXPECT_DEATH(Tick(), "SetParent on \"Child\" from OnDisable or OnDestroy while its tree.*is being destroyed");
        mover.child = nullptr;  // this process never ran the frame: let the teardown at the end pass
#endif
    }
}

}  // namespace
