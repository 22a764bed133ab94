/*
 * Builds small node trees in a live Engine and checks transforms, the order of component
 * callbacks, delayed destruction, template copies, lookups and moves between scenes. Recorder
 * components append to g_calls as their callbacks run, so the tests compare whole sequences.
 * Destruction and unloading take effect in RunFrame, which is why handles are checked before and
 * after a frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceVisitor.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Emptied in SetUp, because it outlives each fixture.
std::vector<std::string> g_calls;

// Logs every callback with its tag. The tag and execution order are passed through AddComponent to
// the constructor.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "R", int order = 0) : _tag(std::move(tag)), _order(order) {}
    int ExecutionOrder() const override { return _order; }

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void Update() override { g_calls.push_back(_tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
    int _order;
};

// Holds one reference and shows it to visitors, which is what lets a template copy redirect it.
class Pointing : public Component {
public:
    Handle<Node> target;
    void VisitReferences(ReferenceVisitor& visitor) override { visitor.Visit(target); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Must be declared before scene, which is initialized from it and refers to an object the
    // engine owns.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Level", 1);
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneTest, ReparentingKeepsOrResetsTheWorldPose) {
    struct Case {
        bool keepWorldPose;
        // With the pose not kept, (1, 2, 3) is read as local to the new parent. A 90-degree yaw
        // turns (x, y, z) into (z, y, -x), so it becomes (3, 2, -1), and adding the parent's (10,
        // 0, 0) gives (13, 2, -1).
        glm::vec3 expectedWorld;
    };
    // The new parent sits at (10,0,0), turned 90 degrees so that its forward is world +X.
    const Case cases[] = {{true, {1, 2, 3}}, {false, {10 + 3, 2, -1}}};
    for (const Case& c : cases) {
        Node& parent = scene.CreateNode("Parent");
        parent.SetPose({10, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        Node& child = scene.CreateNode("Child");
        child.SetPosition({1, 2, 3});
        child.SetParent(&parent, c.keepWorldPose);
        ExpectNear(child.Position(), c.expectedWorld);
        EXPECT_EQ(child.Parent(), &parent);
    }
}

TEST_F(SceneTest, WorldTransformFollowsAnAncestorThatMoves) {
    Node& root = scene.CreateNode("Root");
    Node& middle = root.CreateChild("Middle");
    Node& leaf = middle.CreateChild("Leaf");
    leaf.SetLocalPosition({0, 0, 1});
    // Reading the position before the ancestors move matters: a world transform remembered from
    // this read would show up as stale below.
    ExpectNear(leaf.Position(), {0, 0, 1});
    root.SetLocalPosition({5, 0, 0});
    // The leaf's local (0, 0, 1) turns into (1, 0, 0), and the root adds 5 along X, which gives
    // (6, 0, 0).
    middle.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Positive yaw turns forward toward right: local +Z ends up along world +X.
    ExpectNear(leaf.Position(), {6, 0, 0});
    ExpectNear(leaf.Forward(), {1, 0, 0});
}

TEST_F(SceneTest, SetForwardWithZeroLengthKeepsTheRotation) {
    Node& node = scene.CreateNode("Node");
    node.SetForward({1, 0, 0});
    // A zero vector has no direction, so the call leaves the earlier rotation in place instead of
    // producing an invalid one.
    node.SetForward({0, 0, 0});
    ExpectNear(node.Forward(), {1, 0, 0});
}

// Start comes once, before the first Update, and the second frame adds just Update and LateUpdate.
// Switching the node off and on gives OnDisable and OnEnable without a new Awake or Start. After
// Destroy, the last frame brings no further Update, and OnDisable precedes OnDestroy.
TEST_F(SceneTest, LifecycleRunsInTheDocumentedOrder) {
    Node& node = scene.CreateNode("Node");
    node.AddComponent<Recorder>("A");
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    node.SetActive(false);
    node.SetActive(true);
    node.Destroy();
    engine.RunFrame(kFrame);
    const std::vector<std::string> expected = {"A.Awake",      "A.OnEnable",  "A.Start",      "A.Update",
                                               "A.LateUpdate", "A.Update",    "A.LateUpdate", "A.OnDisable",
                                               "A.OnEnable",   "A.OnDisable", "A.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(SceneTest, DestroyedObjectIsGoneOnlyAfterTheFrame) {
    Node& node = scene.CreateNode("Doomed");
    Recorder& recorder = node.AddComponent<Recorder>();
    Handle<Node> nodeHandle(&node);
    Handle<Recorder> componentHandle(&recorder);
    // Destroy only marks the node. The references and handles stay valid until a frame has run, so
    // code later in the same frame can still use them.
    node.Destroy();
    EXPECT_TRUE(nodeHandle);
    EXPECT_TRUE(componentHandle);
    engine.RunFrame(kFrame);
    EXPECT_FALSE(nodeHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(scene.RootCount(), 0u);
}

// The nodes are created in the order Late, Early, Plain, so running by hierarchy would give a
// different result from running by the orders -100, 0 and 10.
TEST_F(SceneTest, ExecutionOrderComesBeforeHierarchyOrder) {
    scene.CreateNode("First").AddComponent<Recorder>("Late", 10);
    scene.CreateNode("Second").AddComponent<Recorder>("Early", -100);
    scene.CreateNode("Third").AddComponent<Recorder>("Plain", 0);
    engine.RunFrame(kFrame);
    std::vector<std::string> updates;
    for (const auto& call : g_calls) {
        // The dot keeps LateUpdate entries out, since those end in `.LateUpdate`.
        if (call.ends_with(".Update")) {
            updates.push_back(call);
        }
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"Early.Update", "Plain.Update", "Late.Update"}));
}

// A reference to a node inside the template must follow into the copy, while one to a node outside
// it must stay as it is. The template's own reference must not change either, or the next copy
// would point into this one.
TEST_F(SceneTest, TemplateCopyPointsItsInternalReferencesIntoTheCopy) {
    Node outside("Outside");
    Node prefab("Prefab");
    Node& part = prefab.CreateChild("Part");
    auto& inner = prefab.AddComponent<Pointing>();
    inner.target = Handle<Node>(&part);
    auto& outer = part.AddComponent<Pointing>();
    outer.target = Handle<Node>(&outside);

    // The quaternion takes w first, so this is the identity rotation.
    Node& copy = engine.Scenes().Instantiate(prefab, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* copiedInner = copy.GetComponent<Pointing>();
    auto* copiedOuter = copy.Find("Part")->GetComponent<Pointing>();
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_EQ(copiedInner->target.Get(), copy.Find("Part"));
    EXPECT_EQ(copiedOuter->target.Get(), &outside);
    EXPECT_EQ(inner.target.Get(), &part);
    ExpectNear(copy.Position(), {1, 0, 0});
}

// Both lookups, by name and by component type, pass over inactive nodes by default; the extra true
// includes them.
TEST_F(SceneTest, FindSkipsInactiveObjectsUnlessAsked) {
    Node& hidden = scene.CreateNode("Hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    EXPECT_EQ(engine.Scenes().FindNode("Hidden"), nullptr);
    EXPECT_EQ(engine.Scenes().FindNode("Hidden", true), &hidden);
    EXPECT_EQ(engine.Scenes().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine.Scenes().FindObjectOfType<Recorder>(true), nullptr);
}

// The template lives outside any scene, so adding a component to it triggers nothing. The one pair
// of calls logged afterwards belongs to the copy, which wakes within Instantiate, before any
// frame.
TEST_F(SceneTest, ComponentsOfATemplateOutsideAnySceneStayAsleep) {
    Node prefab("Prefab");
    prefab.AddComponent<Recorder>("T");
    EXPECT_TRUE(g_calls.empty());
    engine.Scenes().Instantiate(prefab);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"T.Awake", "T.OnEnable"}));
}

TEST_F(SceneTest, MovingToAnotherSceneSurvivesItsUnload) {
    Scene& boot = engine.Scenes().CreateScene("Boot", 0);
    Node& rig = scene.CreateNode("Rig");
    Node& doomed = scene.CreateNode("Doomed");
    Handle<Node> rigHandle(&rig);
    Handle<Node> doomedHandle(&doomed);
    // Moved before the unload, so the node no longer belongs to the scene being removed. Its
    // sibling Doomed stays behind and is released with the scene during the next frame.
    engine.Scenes().MoveNodeToScene(rig, boot);
    engine.Scenes().UnloadScene(scene);
    engine.RunFrame(kFrame);
    EXPECT_TRUE(rigHandle);
    EXPECT_FALSE(doomedHandle);
    EXPECT_EQ(rig.GetScene(), &boot);
    EXPECT_EQ(engine.Scenes().GetSceneByName("Level"), nullptr);
}

}  // namespace
}  // namespace engine
