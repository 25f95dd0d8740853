// Every body of the table builds with the tag, collider, rigid body and attach points the game
// looks for; the robots differ per character and their clips carry the events powers bind to.
#include "content/bodies/BodyCatalog.h"
#include "content/bodies/CharacterSkins.h"
#include "content/bodies/RobotBody.h"
#include "content/bodies/RobotClips.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <set>

namespace content {
namespace {

using namespace eng;

class Bodies : public test::EngineTest {};

TEST_F(Bodies, EveryBodyBuildsWithItsTagPhysicsAndAttachPoints) {
    // At least 53 entries are required, so a table that lost its rows cannot pass by giving the
    // loop nothing to check.
    ASSERT_GE(BodyCatalog().size(), 5u * 9u + 8u);
    for (const BodyEntry& e : BodyCatalog()) {
        SCOPED_TRACE(e.name);
        GameObject& go = e.build();
        EXPECT_EQ(go.tag, e.tag);
        Collider* root = go.GetComponent<Collider>();
        // The pointer checks are ASSERTs because the lines after them dereference the component; a
        // failure ends the whole test, and the trace names the body at fault.
        ASSERT_NE(root, nullptr) << "no collider on the root";
        EXPECT_EQ(root->isTrigger(), e.trigger);
        auto* body = go.GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << "no rigid body";
        EXPECT_EQ(body->isKinematic(), e.physics == BodyPhysics::Kinematic);
        // Gravity is compared only for bodies that are not kinematic. Among those, it must be on
        // for Dynamic and off for anything else.
        if (e.physics != BodyPhysics::Kinematic) {
            EXPECT_EQ(body->useGravity(), e.physics == BodyPhysics::Dynamic);
        }
        for (const char* point : e.attachPoints) EXPECT_NE(go.transform().Find(point), nullptr) << "missing " << point;
        // The search includes children, so a root that draws nothing itself is fine as long as
        // some part below it has a renderer.
        EXPECT_FALSE(go.GetComponentsInChildren<MeshRenderer>().empty()) << "nothing to draw";
    }
    // All the bodies are still in the scene here, so this one frame runs them together before the
    // log is searched for errors.
    Tick();
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(Bodies, LineUpPutsEveryBodyInARowWithoutOverlaps) {
    GameObject& row = GameObject::Create("Row");
    LineUpBodies(row.transform());
    ASSERT_EQ(row.transform().childCount(), static_cast<int>(BodyCatalog().size()));
    // Starts far below any real position so that the first body passes; after that each body must
    // stand strictly to the right of the one before it in child order.
    float lastX = -1e9f;
    for (Transform* t : row.transform().children()) {
        EXPECT_GT(t->position().x, lastX);
        lastX = t->position().x;
    }
}

TEST_F(Bodies, EachCharacterHasItsOwnColoursAndSilhouette) {
    // Sets drop repeats, so their sizes count distinct values. Materials are compared by address,
    // which means two characters may not share one torso material object.
    std::set<const Material*> paints;
    std::set<float> heights;
    for (int i = 0; i < kCharacterCount; ++i) {
        GameObject& robot = MakeRobot(i);
        // These lookups depend on the part names and on their nesting, Pelvis over Torso over
        // Head, so renaming or moving a part in the robot breaks them.
        paints.insert(robot.transform().Find("Pelvis/Torso")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial().get());
        heights.insert(robot.transform().Find("Pelvis/Torso/Head")->position().y);
    }
    EXPECT_EQ(paints.size(), static_cast<size_t>(kCharacterCount));
    // The heights need only four distinct values, while the torso materials above must differ for
    // every character.
    EXPECT_GE(heights.size(), 4u) << "silhouettes should differ in height";
}

// Stops at the first event with the given name; a clip without events gives false.
bool HasEvent(const AnimationClip& clip, const char* op) {
    for (const AnimationEvent& e : clip.events)
        if (e.functionName == op) return true;
    return false;
}

TEST(RobotClips, EveryStateTheGameNamesHasAClipWithItsEvents) {
    const struct {
        std::vector<const char*> states;
        std::vector<const char*> events;
    } groups[] = {
        // Written out rather than read from RobotClips' own lists, so a name dropped there fails here.
        {{"SpinAttack", "SuperFlyHit", "newPower1", "newPower2", "newPower3", "JumpAttack", "SuperPower"}, {"PowerStart", "PowerHit", "PowerEnd"}},
        {{"Attack7", "Attack20", "AttackNew"}, {"PowerHit", "PowerEnd"}},
        {{"Walk", "Run", "Sprint"}, {"Footstep"}},
        {{"Shoot"}, {"Shoot"}},
        {{"Melee"}, {"MeleeHit"}},
        {{"Jump"}, {"JumpTakeOff"}},
        {{"Land"}, {"Landed"}},
        {{"Idle", "Fall", "HipHop", "Salsa", "Twist"}, {}},
    };
    auto controller = RobotClips::RobotController();
    for (const auto& g : groups)
        for (const char* state : g.states) {
            SCOPED_TRACE(state);
            // A negative index means the controller has no state of that name.
            ASSERT_GE(controller->FindState(state), 0);
            eng::ClipPtr clip = RobotClips::Clip(state);
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length, 0.2f);
            for (const char* ev : g.events) EXPECT_TRUE(HasEvent(*clip, ev)) << ev;
            // An event may sit exactly on the clip's last moment but not after it.
            for (const AnimationEvent& e : clip->events) EXPECT_LE(e.time, clip->length) << e.functionName;
        }
    for (const char* dance : {"HipHop", "Salsa", "Twist"}) EXPECT_TRUE(RobotClips::Clip(dance)->loop) << dance;
    // The powers need a controller parameter as well as a state of the same name, because the game
    // starts them by setting a trigger, as the last test here does with SpinAttack.
    for (const char* t : {"SpinAttack", "SuperFlyHit", "newPower1", "newPower2", "newPower3", "JumpAttack", "SuperPower"})
        EXPECT_GE(controller->FindParameter(t), 0) << t;
    for (const char* s : {"Run", "Shoot"}) ASSERT_NE(RobotClips::EnemyClip(s), nullptr) << s;
    EXPECT_TRUE(HasEvent(*RobotClips::EnemyClip("Shoot"), "Shoot"));
}

/// Counts the operations it is sent, by name.
class EventLog : public Behaviour {
public:
    // Names are kept in order of arrival with repeats, so a test can check both the sequence and
    // how often each one came.
    std::vector<std::string> heard;
    // The table ties an operation's name to the method that handles it. It is static, so it is
    // built once and shared by all instances. PowerStart has no row, which is why it never shows
    // up in the log.
    const OpTable& Ops() const override {
        static const OpTable t{Op("PowerHit", &EventLog::Hit), Op("PowerEnd", &EventLog::End)};
        return t;
    }
    void Hit() { heard.push_back("PowerHit"); }
    void End() { heard.push_back("PowerEnd"); }
};

TEST_F(Bodies, APowerTriggerPlaysItsClipAndReachesTheRobotsBehaviours) {
    GameObject& robot = MakeRobot(0);
    auto& log = robot.AddComponent<EventLog>();
    Tick();
    robot.GetComponent<Animator>()->SetTrigger("SpinAttack");
    // The half second beyond the clip's length leaves time for the animator to return to Idle,
    // which the last check expects.
    RunFor(RobotClips::Clip("SpinAttack")->length + 0.5);
    // The exact sequence is compared: this clip hits twice before it ends, so a lost, doubled or
    // reordered event fails.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"PowerHit", "PowerHit", "PowerEnd"}));
    EXPECT_TRUE(robot.GetComponent<Animator>()->GetCurrentStateInfo().IsName("Idle"));
}

}  // namespace
}  // namespace content
