/*
 * Drives an animator through a real engine loop and reads the outcome from bone rotations, state
 * names and events. Each test builds small clips and a graph of layers, states and transitions,
 * hands the graph to an animator on a small node tree, then alternates parameter changes with
 * fixed-length frames. Clips mostly hold a constant angle, so the measured turn of a bone tells
 * which clip, or which mix of clips, is driving it. The graph has to be complete before the
 * animator is bound to it, and parameters take effect only in the frames run afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"
#include "support/AllocationCount.h"

namespace engine {
namespace {

// Real seconds per frame, before any time scale. Durations below are chosen against it: 0.2 s is
// 10 frames.
constexpr float kFrame = 0.02f;

// Takes the length first, whereas Linear takes time and value pairs: (0, from) to (length, to).
AnimationCurve Ramp(float length, float from, float to) {
    return AnimationCurve::Linear(0.0f, from, length, to);
}

// A clip that turns "Arm" about X from `from` to `to` degrees over its length.
AnimationClip ArmClip(float length, float from, float to, bool loop = true) {
    // Equal `from` and `to` give a pose that stands still, which makes the arm's angle a label for
    // the clip.
    AnimationClip clip;
    clip.length = length;
    clip.loop = loop;
    AnimationClip::Bone arm;
    arm.name = "Arm";
    arm.rotationX = Ramp(length, from, to);
    clip.bones.push_back(arm);
    return clip;
}

// Sets the same constant angle on the leg and the arm, so a layer mask that covers just one of
// them shows up as two different angles.
AnimationClip LegClip(float degrees) {
    AnimationClip clip;
    AnimationClip::Bone leg;
    leg.name = "Leg";
    leg.rotationX = AnimationCurve::Constant(0.0f, 1.0f, degrees);
    clip.bones.push_back(leg);
    AnimationClip::Bone arm;
    arm.name = "Arm";
    arm.rotationX = AnimationCurve::Constant(0.0f, 1.0f, degrees);
    clip.bones.push_back(arm);
    return clip;
}

// The defaults suit a bool or a trigger that has to be set, so such a condition needs only the
// parameter's name.
AnimatorGraph::Condition When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                              float threshold = 0.0f) {
    return {std::move(parameter), mode, threshold};
}

AnimatorGraph::State StateOf(std::string name, const AnimationClip* clip) {
    AnimatorGraph::State state;
    state.name = std::move(name);
    // A null clip leaves the state without one, for a state that gets its clips through `blend`
    // instead.
    if (clip != nullptr) {
        state.clip = RecordRef<AnimationClip>("clip.json", clip);
    }
    return state;
}

// `from` may also be "Any". Exit time is not a parameter here; a caller that needs it sets it on
// the returned transition.
AnimatorGraph::Transition Go(std::string from, std::string to, float duration,
                             std::vector<AnimatorGraph::Condition> conditions) {
    AnimatorGraph::Transition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.duration = duration;
    transition.conditions = std::move(conditions);
    return transition;
}

// Hears clip events on the animator's node.
class EventLog final : public Component, public IAnimationEventReceiver {
public:
    // The name arrives as a view, so a string of its own is stored. Order and repeats are kept,
    // which lets a test check how often an event came.
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
    std::vector<std::string> heard;
};

// A model of two bones, "Arm" (turned 10 degrees about Y at rest) and "Leg", under an animator.
class AnimatorTest : public ::testing::Test {
protected:
    // Call it once per test, after filling the graph: it sets the bone and log pointers that the
    // other helpers and checks dereference. Rebind comes last, when the bones, the rest pose, the
    // log and the controller are all in place.
    Animator& Play(const AnimatorGraph& played) {
        Node& model = scene.CreateNode("Model");
        arm = &model.CreateChild("Body").CreateChild("Arm");
        // A rest pose that is not the identity makes the tests notice a clip that replaces the
        // rest rotation instead of turning the arm away from it.
        arm->SetLocalRotation(Quaternions::Euler(0.0f, 10.0f, 0.0f));
        leg = &model.CreateChild("Leg");
        log = &model.AddComponent<EventLog>();
        Animator& animator = model.AddComponent<Animator>();
        animator.controller = RecordRef<AnimatorGraph>("graph.json", &played);
        animator.Rebind();
        return animator;
    }

    void Run(float seconds) {
        // Rounds to the nearest whole frame, so a quotient that lands just below an integer does
        // not lose one: Run(0.3f) is 15 frames.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
            engine.RunFrame(kFrame);
        }
    }

    // The arm's turn about X away from its rest pose, in degrees.
    float ArmTurn() const {
        // The rest rotation is undone on the left, which leaves the turn expressed in the arm's
        // own rest frame.
        const glm::quat offset = glm::inverse(Quaternions::Euler(0.0f, 10.0f, 0.0f)) * arm->LocalRotation();
        const glm::vec3 euler = Quaternions::ToEuler(offset);
        // Brings angles above 180 into the negative range, 350 becoming -10, so that a tiny
        // negative turn does not read as nearly 360.
        return euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    }

    // Must stay declared before `scene`, whose initialiser uses it.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Level", 1);
    Node* arm = nullptr;
    Node* leg = nullptr;
    EventLog* log = nullptr;
    AnimatorGraph graph;
};

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesItAndCanBeReset) {
    const AnimationClip idle = ArmClip(1.0f, 0.0f, 0.0f);
    const AnimationClip punch = ArmClip(0.2f, 0.0f, 40.0f, /*loop=*/false);
    AnimatorGraph::Layer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {StateOf("Idle", &idle), StateOf("Punch", &punch)};
    base.transitions = {Go("Idle", "Punch", 0.0f, {When("Hit")}), Go("Punch", "Idle", 0.0f, {})};
    // The way back to Idle has no condition, so the exit time alone holds it until the punch has
    // played.
    base.transitions.back().hasExitTime = true;
    graph.parameters = {{"Hit", AnimatorParameterType::Trigger, 0.0f}};
    graph.layers = {base};
    Animator& animator = Play(graph);

    animator.SetTrigger("Hit");
    // The trigger reads as set at once, before a frame has run; the transition in the next frame
    // clears it.
    EXPECT_TRUE(animator.GetBool("Hit"));
    Run(kFrame);
    EXPECT_EQ(animator.GetCurrentStateName(), "Punch");
    EXPECT_FALSE(animator.GetBool("Hit")) << "the transition consumed the trigger";
    // Longer than the 0.2 s punch, with time left over in which a trigger still set would start a
    // second one.
    Run(0.3f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << "one punch per trigger";

    // Set by hash and reset by name, so both forms must reach the same parameter.
    animator.SetTrigger(Animator::StringToHash("Hit"));
    animator.ResetTrigger("Hit");
    Run(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, ACrossFadeBlendsThePosesOverItsDuration) {
    const AnimationClip down = ArmClip(1.0f, 0.0f, 0.0f);
    const AnimationClip up = ArmClip(1.0f, 60.0f, 60.0f);
    AnimatorGraph::Layer base;
    base.name = "Base";
    base.defaultState = "Down";
    base.states = {StateOf("Down", &down), StateOf("Up", &up)};
    base.transitions = {Go("Down", "Up", 0.4f, {When("Raise")})};
    graph.parameters = {{"Raise", AnimatorParameterType::Bool, 0.0f}};
    graph.layers = {base};
    Animator& animator = Play(graph);

    Run(0.1f);
    EXPECT_NEAR(ArmTurn(), 0.0f, 0.01f);
    animator.SetBool("Raise", true);
    // This frame adds nothing to the fade's progress. The ten frames after it make 0.2 s of 0.4 s,
    // hence 0.5; counting this one too would give 0.55.
    Run(kFrame);  // the transition starts
    Run(0.2f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.GetNextStateName(), "Up");
    EXPECT_NEAR(animator.GetTransitionProgress(), 0.5f, 0.01f);
    EXPECT_NEAR(ArmTurn(), 30.0f, 0.5f) << "halfway through the fade, halfway between the poses";
    Run(0.2f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.GetCurrentStateName(), "Up");
    EXPECT_NEAR(ArmTurn(), 60.0f, 0.01f);
}

// An event at 0.25 s of a 0.5 s loop, run for 2 s: four loops, four events, whatever the frame
// length the time scale gives.
TEST_F(AnimatorTest, AnEventIsRaisedOncePerLoopAtAnyTimeScale) {
    for (const float timeScale : {1.0f, 3.0f}) {
        SCOPED_TRACE(timeScale);
        AnimationClip loop = ArmClip(0.5f, 0.0f, 10.0f);
        loop.events = {{0.25f, "RaiseAttackEvent"}};
        AnimatorGraph played;
        AnimatorGraph::Layer base;
        base.name = "Base";
        base.defaultState = "Loop";
        base.states = {StateOf("Loop", &loop)};
        played.layers = {base};
        // A fresh engine for each scale, so neither the clock nor the events heard carry over.
        Engine scaled;
        scaled.GetTime().SetTimeScale(timeScale);
        Node& model = scaled.Scenes().CreateScene("Level", 1).CreateNode("Model");
        model.CreateChild("Arm");
        EventLog& heard = model.AddComponent<EventLog>();
        Animator& animator = model.AddComponent<Animator>();
        animator.controller = RecordRef<AnimatorGraph>("graph.json", &played);
        animator.Rebind();
        // Counts frames in scaled time: 100 frames of 0.02 s at scale 1, and 33 of 0.06 s at scale
        // 3. The latter end at 1.98 s, still past the fourth event at 1.75 s. At both scales 0.25
        // s falls between two frames, so the event has to be caught by crossing its time.
        const int frames = static_cast<int>(2.0f / (kFrame * timeScale) + 0.5f);
        for (int i = 0; i < frames; ++i) {
            scaled.RunFrame(kFrame);
        }
        EXPECT_EQ(heard.heard, std::vector<std::string>(4, "RaiseAttackEvent"));
    }
}

TEST_F(AnimatorTest, ABlendPicksItsClipsByTheParameterAndASpeedParameterScalesTime) {
    const AnimationClip walkA = ArmClip(1.0f, 10.0f, 10.0f);
    const AnimationClip walkB = ArmClip(1.0f, 20.0f, 20.0f);
    const AnimationClip walkC = ArmClip(1.0f, 40.0f, 40.0f);
    AnimatorGraph::State walk = StateOf("Walk", nullptr);
    walk.blendParameter = "WalkRandom";
    walk.speedParameter = "Speed";
    walk.blend = {{RecordRef<AnimationClip>("a.json", &walkA), 0.0f},
                  {RecordRef<AnimationClip>("b.json", &walkB), 1.0f},
                  {RecordRef<AnimationClip>("c.json", &walkC), 2.0f}};
    AnimatorGraph::Layer base;
    base.name = "Base";
    base.defaultState = "Walk";
    base.states = {walk};
    graph.parameters = {{"WalkRandom", AnimatorParameterType::Float, 0.0f},
                        {"Speed", AnimatorParameterType::Float, 2.0f}};
    graph.layers = {base};
    Animator& animator = Play(graph);

    struct Case {
        float walkRandom;
        float turn;
    };
    // 1.5 lies halfway between the clips at 1 and 2, so the turn is (20 + 40) / 2 = 30. 7 is
    // beyond the last threshold and keeps the last clip's 40.
    for (const Case& c : {Case{0.0f, 10.0f}, Case{2.0f, 40.0f}, Case{1.5f, 30.0f}, Case{7.0f, 40.0f}}) {
        animator.SetFloat("WalkRandom", c.walkRandom);
        Run(kFrame);
        EXPECT_NEAR(ArmTurn(), c.turn, 0.3f) << "WalkRandom " << c.walkRandom;
    }
    const float before = animator.GetCurrentStateNormalizedTime();
    Run(0.5f);
    // Half a second at speed 2 is one full second of a 1 s clip. The difference is 1 only because
    // normalised time keeps counting across loops instead of wrapping to 0.
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime() - before, 1.0f, 0.01f) << "twice as fast";
}

TEST_F(AnimatorTest, ALaterLayerOverridesTheBonesOfItsMaskByItsWeight) {
    const AnimationClip legs = LegClip(20.0f);
    const AnimationClip aim = LegClip(60.0f);
    AnimatorGraph::Layer base;
    base.name = "Base";
    base.defaultState = "Walk";
    base.states = {StateOf("Walk", &legs)};
    AnimatorGraph::Layer upper;
    upper.name = "Upper";
    // The mask names the arm's parent, so it covers the nodes below that one too; Leg is a sibling
    // of Body and stays outside.
    upper.mask = {"Body"};
    upper.weight = 0.5f;
    upper.defaultState = "Aim";
    upper.states = {StateOf("Aim", &aim)};
    graph.layers = {base, upper};
    Animator& animator = Play(graph);

    Run(kFrame);
    const auto legTurn = [&] { return Quaternions::ToEuler(leg->LocalRotation()).x; };
    EXPECT_NEAR(legTurn(), 20.0f, 0.01f) << "outside the mask the base layer rules";
    // At weight 0.5 the arm gets 20 + 0.5 * (60 - 20) = 40.
    EXPECT_NEAR(ArmTurn(), 40.0f, 0.3f) << "inside it, halfway to the upper layer";
    // Layers are addressed by their position in the graph, so 1 is Upper.
    animator.SetLayerWeight(1, 1.0f);
    Run(kFrame);
    EXPECT_NEAR(ArmTurn(), 60.0f, 0.01f);
    animator.SetLayerWeight(1, 0.0f);
    Run(kFrame);
    EXPECT_NEAR(ArmTurn(), 20.0f, 0.01f);
}

TEST_F(AnimatorTest, AnyStateTransitionsInterruptAndASteadyFrameAllocatesNothing) {
    // The idle clip moves the arm, so the frames counted below do sample a changing pose.
    const AnimationClip idle = ArmClip(1.0f, 0.0f, 20.0f);
    AnimationClip death = ArmClip(0.5f, 0.0f, 80.0f, /*loop=*/false);
    death.events = {{0.5f, "Fallen"}};
    AnimatorGraph::Layer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {StateOf("Idle", &idle), StateOf("Death", &death)};
    base.transitions = {Go("Any", "Death", 0.1f, {When("IsDead")})};
    graph.parameters = {{"IsDead", AnimatorParameterType::Bool, 0.0f}};
    graph.layers = {base};
    Animator& animator = Play(graph);

    // Runs first so that whatever is allocated once at the start is not counted. Both runs
    // together last 0.6 s and stay within the first loop of the 1 s clip.
    Run(0.3f);
    const std::size_t before = zm::test::AllocationCount();
    Run(0.3f);
    EXPECT_EQ(zm::test::AllocationCount(), before);

    // A bool stays set, unlike a trigger, so the condition from Any holds in every one of the 50
    // frames that follow.
    animator.SetBool("IsDead", true);
    Run(1.0f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Death");
    EXPECT_FALSE(animator.IsInTransition()) << "Any does not restart the state it leads to";
    EXPECT_NEAR(ArmTurn(), 80.0f, 0.01f) << "a clip that does not loop holds its last pose";
    // The event sits at the very end of the clip and is heard once, although the state is held
    // well beyond it.
    EXPECT_EQ(log->heard, std::vector<std::string>{"Fallen"});
}

}  // namespace
}  // namespace engine
