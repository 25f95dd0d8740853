// The census of classes per scene: what a scene's builder made, what templates and copies brought
// in during play, what moved to the persistent scene, and the readable names it reports.
#include "engine/core/ClassName.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneCensus.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace censustest {
struct Lamp : eng::Behaviour {};
struct Sign : eng::Component {};
struct Pickup : eng::Cloneable<Pickup, eng::Behaviour> {};
struct Spawned : eng::Behaviour {};
struct Keeper : eng::Behaviour {};
struct Wanderer : eng::Behaviour {};
struct Talker {
    virtual ~Talker() = default;
};
// Two branches: Lamp leads on to Behaviour, Component and Object, while Talker ends at itself. The
// order in which the bases are listed therefore tells a walk level by level from one branch at a
// time.
struct Guard : Lamp, Talker {};
template <class T>
struct Crate : eng::Behaviour {};
}  // namespace censustest

namespace {

using namespace censustest;
using SceneCensus = eng::test::EngineTest;

TEST_F(SceneCensus, ClassNamesReadAsWrittenWithoutNamespaces) {
    struct Case {
        const std::type_info& type;
        const char* readable;
        const char* qualified;
    };
    // Only the outer namespace goes from the readable name: the crate keeps the one inside its
    // template argument. A type that is no class, such as int, reads the same both ways.
    const Case cases[] = {
        {typeid(Lamp), "Lamp", "censustest::Lamp"},
        {typeid(eng::Transform), "Transform", "eng::Transform"},
        {typeid(Crate<Lamp>), "Crate<censustest::Lamp>", "censustest::Crate<censustest::Lamp>"},
        {typeid(int), "int", "int"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::ReadableClassName(c.type), c.readable);
        EXPECT_EQ(eng::QualifiedClassName(c.type), c.qualified);
    }
    auto& go = eng::GameObject::Create("Post");
    // The reference is to the Component base, so the name Guard can only come from the object's
    // runtime type.
    const eng::Component& guard = go.AddComponent<Guard>();
    EXPECT_EQ(eng::ClassNameOf(guard), "Guard") << "the most derived class, not the pointer's";
}

TEST_F(SceneCensus, BaseClassesAreListedNearestFirstThroughEveryBranch) {
    std::vector<std::string> names;
    for (const std::type_info* t : eng::BaseClassesOf(typeid(Guard))) names.push_back(eng::ReadableClassName(*t));
    // Level by level: Guard's own bases in declared order, then Lamp's base and so on up.
    // Following Lamp to its root first would put Talker last.
    const std::vector<std::string> want{"Lamp", "Talker", "Behaviour", "Component", "Object"};
    EXPECT_EQ(names, want);
    // The list leaves out the class asked about, so the root of the tree and a type without bases
    // both give an empty one.
    EXPECT_TRUE(eng::BaseClassesOf(typeid(eng::Object)).empty());
    EXPECT_TRUE(eng::BaseClassesOf(typeid(int)).empty());
}

TEST_F(SceneCensus, CountsWhatTheBuildMadeAndWhatTemplatesAndCopiesBroughtInPlay) {
    eng::SceneManager::RegisterScene("Town", 1, [](eng::SceneBuild& build) {
        build.Step([] {
            auto& street = eng::GameObject::Create("Street");
            street.AddComponent<Lamp>();
            auto& shed = eng::GameObject::Create("Shed", street.transform());
            shed.AddComponent<Sign>();
            shed.AddComponent<Pickup>();
            shed.SetActive(false);
        });
    });
    eng::SceneManager::RegisterScene("Village", 2, [](eng::SceneBuild& build) {
        build.Step([] { eng::GameObject::Create("Well").AddComponent<Wanderer>(); });
    });
    eng::SceneManager::LoadScene("Town");
    Tick();
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "Town");
    // The comparison is exact, so it also shows that Transform is left out although both objects
    // have one.
    EXPECT_EQ(engine->census().ClassesOf("Town"), (std::set<std::string>{"Lamp", "Sign", "Pickup"}))
        << "the builder's classes, the inactive shed's included";
    EXPECT_EQ(eng::ClassesInScene(eng::SceneManager::GetActiveScene()),
              (std::set<std::string>{"Lamp", "Sign", "Pickup"}));

    // In play: a template's object, a copy of an inactive object, and one moved to survive loads.
    const eng::Prefab spawner{"Spawner", [] () -> eng::GameObject& {
                                  auto& go = eng::GameObject::Create("Spawn");
                                  go.AddComponent<Spawned>();
                                  return go;
                              }};
    eng::Instantiate(spawner);
    eng::GameObject* street = eng::GameObject::Find("Street");
    ASSERT_TRUE(street);
    // The street's only child is the shed, inactive and carrying a Sign and a Pickup. Both names
    // are in the town's set already, so the copy adds no new one.
    eng::Instantiate(street->transform().children().front()->gameObject());
    auto& keeper = eng::GameObject::Create("Keeper");
    // Added before the move, so Keeper is noted under Town and again under DontDestroyOnLoad.
    keeper.AddComponent<Keeper>();
    eng::DontDestroyOnLoad(keeper);
    Tick();
    const std::set<std::string> town = engine->census().ClassesOf("Town");
    EXPECT_TRUE(town.count("Spawned")) << "a template's class counts for the scene it was made in";
    EXPECT_TRUE(town.count("Keeper")) << "made in the town before it moved";
    EXPECT_EQ(engine->census().ClassesOf("DontDestroyOnLoad"), (std::set<std::string>{"Keeper"}));

    eng::SceneManager::LoadScene("Village");
    Tick();
    // The village is the active scene now, but keeper lives in the persistent one, so Lamp goes to
    // that set and Village stays at Wanderer alone.
    keeper.AddComponent<Lamp>();
    EXPECT_EQ(engine->census().ClassesOf("Village"), (std::set<std::string>{"Wanderer"}));
    EXPECT_TRUE(engine->census().ClassesOf("Town").count("Pickup")) << "a scene's census outlives the scene";
    EXPECT_EQ(engine->census().ClassesOf("DontDestroyOnLoad"), (std::set<std::string>{"Keeper", "Lamp"}))
        << "a component added to a surviving object counts for the persistent scene";
    // Sorted by name, not by when each was first seen: Town was loaded before anything moved to
    // DontDestroyOnLoad.
    EXPECT_EQ(engine->census().SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "Town", "Village"}));
    // Asking for a scene that was never loaded gives an empty set.
    EXPECT_TRUE(engine->census().ClassesOf("Nowhere").empty());
}

}  // namespace
