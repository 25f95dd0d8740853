// The order of lifecycle calls the game relies on, for objects made at scene load, by
// templates and at run time.
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// The calls of all recorders in one list, so tests can compare the order across objects. It
// outlives each test, which is why the fixture clears it.
std::vector<std::string> journal;

// Writes each lifecycle call to the journal as its id, a dot and the call's name. Update is
// written only the first time, so an expected list does not depend on how many frames ran.
class Recorder : public eng::Behaviour {
public:
    explicit Recorder(std::string name) : id(std::move(name)) {}
    std::string id;
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override {
        // The counter goes up on each call, but only the call that finds it at 0 writes a line.
        if (updates++ == 0) journal.push_back(id + ".Update");
    }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
    int updates = 0;
};

Recorder& Add(eng::GameObject& go, std::string id) {
    return go.AddComponent<Recorder>(std::move(id));
}

class Lifecycle : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clearing comes last, so the test starts with an empty journal even if objects of an
        // earlier test wrote to it while they were torn down.
        journal.clear();
    }
};

TEST_F(Lifecycle, SceneObjectsWakeInOrderAfterTheWholeSceneIsBuilt) {
    // Each step writes its "built" line after adding its recorders. Both lines must come before
    // the first Awake, which shows that waking waits for the last step and not just for the end of
    // its own.
    eng::SceneManager::RegisterScene("Level", 1, [](eng::SceneBuild& build) {
        build.Step([] {
            auto& a = eng::GameObject::Create("A");
            Add(a, "a");
            journal.push_back("built A");
        });
        build.Step([] {
            auto& b = eng::GameObject::Create("B");
            Add(b, "b");
            auto& hidden = eng::GameObject::Create("Hidden", b.transform());
            hidden.SetActive(false);
            // Added to an object that is already hidden, so this recorder must leave no line at
            // all in the expected list.
            Add(hidden, "hidden");
            journal.push_back("built B");
        });
    });
    eng::SceneManager::LoadScene("Level");
    // A second frame adds no lines of its own for recorders that have already updated, because
    // repeated updates are not recorded.
    Tick(2);
    const std::vector<std::string> expected{"built A", "built B", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                            "a.Start", "b.Start", "a.Update", "b.Update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, RuntimeAddRunsAwakeAndEnableAtOnceAndStartBeforeTheFirstUpdate) {
    auto& go = eng::GameObject::Create("Runtime");
    Add(go, "r");
    // No frame has run yet: both calls happened inside AddComponent. Start is left to the coming
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(Lifecycle, AHiddenObjectWakesOnlyWhenFirstShownAndADisabledBehaviourStillAwakes) {
    auto& go = eng::GameObject::Create("Later");
    go.SetActive(false);
    auto& r = Add(go, "r");
    Tick();
    EXPECT_TRUE(journal.empty());
    // Disabling a behaviour that has not woken leaves no OnDisable line. It only means that
    // showing the object runs Awake without OnEnable.
    r.SetEnabled(false);
    go.SetActive(true);
    EXPECT_EQ(journal, std::vector<std::string>{"r.Awake"});
    Tick();
    EXPECT_EQ(journal.size(), 1u) << "a disabled behaviour never starts or updates";
    r.SetEnabled(true);
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(Lifecycle, TemplatesWakeAfterTheirFieldsAreSetAndTheirTreeIsPlaced) {
    // Starts at -1 in all three parts, so an Awake that never ran, or ran before its fields were
    // set, cannot pass for a right answer.
    eng::Vec3 seenInAwake{-1};
    struct Probe : eng::Behaviour {
        eng::Vec3* out = nullptr;
        int configured = 0;
        void Awake() override {
            // Adds two facts into one value: x is 1 from the placement plus 100 from the field,
            // giving 101. Waking before placement would lose the 1, 2, 3, and waking before the
            // fields are set would find out null and write nothing.
            if (out) *out = transform().position() + eng::Vec3(static_cast<float>(configured), 0, 0);
        }
    };
    eng::Prefab prefab{"Probe", [&]() -> eng::GameObject& {
                           auto& root = eng::GameObject::Create("Probe");
                           auto& p = root.AddComponent<Probe>();
                           p.out = &seenInAwake;
                           p.configured = 100;
                           return root;
                       }};
    eng::Instantiate(prefab, {1, 2, 3}, eng::Quat(1, 0, 0, 0));
    EXPECT_EQ(seenInAwake, eng::Vec3(101, 2, 3));
}

TEST_F(Lifecycle, HideAndDestroyCallDisableOnceThenDestroyAtTheEndOfTheFrame) {
    auto& parent = eng::GameObject::Create("Parent");
    auto& child = eng::GameObject::Create("Child", parent.transform());
    Add(parent, "p");
    Add(child, "c");
    Tick();
    journal.clear();
    parent.SetActive(false);
    // Hiding the parent disables the child's behaviour too, parent first, and both calls are made
    // before SetActive returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    journal.clear();
    // The reference child dangles once the object is destroyed, so what happens afterwards is
    // asked through this Ref.
    eng::Ref<eng::GameObject> childRef(child);
    eng::Destroy(parent);
    EXPECT_TRUE(childRef) << "destruction waits for the end of the frame";
    Tick();
    EXPECT_FALSE(childRef);
    // Both objects were already hidden, so no second OnDisable comes before OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithADelayCountsScaledTime) {
    auto& go = eng::GameObject::Create("Wreck");
    eng::Ref<eng::GameObject> ref(go);
    eng::Destroy(go, 0.5f);
    // Leaves 0.1 s of the 0.5 s delay. The two seconds at time scale 0 use up none of it, and the
    // last 0.2 s brings the scaled total to 0.6 s, past the limit.
    RunFor(0.4);
    EXPECT_TRUE(ref);
    eng::Time::timeScale = 0;
    RunFor(2.0);
    EXPECT_TRUE(ref) << "a paused game keeps its wrecks";
    eng::Time::timeScale = 1;
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DontDestroyOnLoadObjectsSurviveAndOthersEnd) {
    eng::SceneManager::RegisterScene("Next", 2, [](eng::SceneBuild&) { eng::GameObject::Create("NextThing"); });
    auto& keeper = eng::GameObject::Create("Keeper");
    auto& goner = eng::GameObject::Create("Goner");
    Add(goner, "g");
    // Has to be called before the load runs in the next frame. The unmarked object beside it goes
    // with the old scene.
    eng::DontDestroyOnLoad(keeper);
    eng::Ref<eng::GameObject> keeperRef(keeper), gonerRef(goner);
    eng::SceneManager::LoadScene("Next");
    Tick();
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(gonerRef);
    EXPECT_NE(eng::GameObject::Find("NextThing"), nullptr);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(eng::SceneManager::GetActiveScene().buildIndex(), 2);
}

}  // namespace
