// Agents over a small arena: a 30 x 30 m ground with a solid block in the way and a walled pen
// that nothing outside can enter. Every run is headless at 60 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AllocationCounter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Only the ground box is on this layer. The block and the walls stay on layer 0, so they act as
// obstacles and offer no surface to walk on.
constexpr int kGroundLayer = 1;
// The block stands across the straight way from the west to the east side.
constexpr glm::vec3 kBlockCentre{0.0f, 0.0f, 0.0f};
// The pen's inside: 2 x 2 m, walled all round, at the north-east corner.
constexpr glm::vec3 kPenCentre{10.0f, 0.0f, 10.0f};

// Each call writes a new dump of all sections and returns the navigation part by value, so a
// result does not change when the engine runs on.
nlohmann::ordered_json NavDump(const Engine& engine) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    engine.DumpSections().WriteTo(state);
    return state["nav"];
}

// Leaves out the height, because the nodes and the mesh need not agree on y to the last bit.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The position is the middle of the bottom face, as the collider is raised by half its height. The
// ground, placed at y = -0.2 with a height of 0.2, thus has its top at y = 0, where the other
// boxes stand.
void AddBox(Node& parent, const char* name, const glm::vec3& position, const glm::vec3& size, int layer = 0) {
    Node& box = parent.CreateChild(name);
    box.SetLocalPosition(position);
    box.SetLayer(layer);
    auto& collider = box.AddComponent<BoxCollider>();
    collider.center = {0.0f, size.y / 2.0f, 0.0f};
    collider.size = size;
}

// The mask has one bit for each layer, so layer 1 is the value 2. The tree is returned outside any
// scene and belongs to the caller; the mesh is built when it is added as a root.
std::unique_ptr<Node> Arena(LayerMask walkable = {1u << kGroundLayer}) {
    auto root = std::make_unique<Node>("Environment");
    root->AddComponent<NavMeshSurface>().walkableLayers = walkable;
    AddBox(*root, "Ground", {0.0f, -0.2f, 0.0f}, {30.0f, 0.2f, 30.0f}, kGroundLayer);
    // Reaches from -1 to 1 in x and from -3 to 3 in z, so an agent walking along z = 0 has to go
    // round one end.
    AddBox(*root, "Block", kBlockCentre, {2.0f, 2.0f, 6.0f});
    // A trigger is no obstacle: an agent walks through this one.
    AddBox(*root, "Trigger", {-6.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // Set while the tree is still outside a scene, so the build already sees a trigger and not a
    // solid box.
    root->Find("Trigger")->GetComponent<BoxCollider>()->isTrigger = true;
    const glm::vec3 pen = kPenCentre;
    // A wall is 0.5 thick and its centre lies 1.25 from the pen's centre, so its inner face is at
    // 1.0 and the inside is 2 m wide. The length of 3 makes the walls overlap at the corners and
    // leaves no gap.
    AddBox(*root, "Pen North", pen + glm::vec3(0.0f, 0.0f, 1.25f), {3.0f, 2.0f, 0.5f});
    AddBox(*root, "Pen South", pen + glm::vec3(0.0f, 0.0f, -1.25f), {3.0f, 2.0f, 0.5f});
    AddBox(*root, "Pen East", pen + glm::vec3(1.25f, 0.0f, 0.0f), {0.5f, 2.0f, 3.0f});
    AddBox(*root, "Pen West", pen + glm::vec3(-1.25f, 0.0f, 0.0f), {0.5f, 2.0f, 3.0f});
    return root;
}

class NavigationTest : public ::testing::Test {
protected:
    // Adding the root wakes the tree and builds the mesh within the call. Tests use the mesh right
    // after this without running a frame.
    void LoadArena() { scene.AddRoot(Arena()); }

    // Speed and acceleration are set before the node enters the scene, so the agent wakes up with
    // them. The returned reference stays good after the move, which only hands over ownership of
    // the node, and ends when the node is destroyed.
    NavMeshAgent& AddAgent(const glm::vec3& position, float speed = 3.5f, float acceleration = 8.0f) {
        auto node = std::make_unique<Node>("Agent");
        node->SetLocalPosition(position);
        auto& agent = node->AddComponent<NavMeshAgent>();
        agent.speed = speed;
        agent.acceleration = acceleration;
        scene.AddRoot(std::move(node));
        return agent;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    // Runs until the agent stands on its goal or `seconds` pass; returns the frames it took.
    int WalkUntilArrived(NavMeshAgent& agent, float seconds) {
        // Thirty seconds come to about 1800 frames.
        const int most = static_cast<int>(seconds / kFrame);
        for (int frame = 1; frame <= most; ++frame) {
            engine.RunFrame(kFrame);
            // Both have to be false: while a path is still being worked out there is none yet, and
            // that must not count as arrival. An agent that never got a destination would also
            // pass here, so callers check SetDestination first.
            if (!agent.PathPending() && !agent.HasPath()) {
                return frame;
            }
        }
        // Not a possible frame count, since those start at 1. Callers therefore ask for a result
        // above 0.
        return -1;
    }

    Engine engine;
    // Refers to a scene owned by the engine, so the engine has to be declared first.
    Scene& scene = engine.Scenes().CreateScene("Arena", 1);
};

TEST_F(NavigationTest, TheMeshIsBuiltFromTheWalkableGroundWhenTheLevelWakesUp) {
    // Without a level the section is still written, with both counts at zero.
    EXPECT_EQ(NavDump(engine).dump(), R"({"agents":0,"polygons":0})");

    LoadArena();

    const NavigationWorld& world = engine.Navigation();
    ASSERT_TRUE(world.LastBuild().has_value());
    EXPECT_EQ(world.LastBuild()->scene, "Arena");
    EXPECT_EQ(world.LastBuild()->problem, "");
    EXPECT_GT(world.PolygonCount(), 4) << "the block and the pen cut the ground into several polygons";
    EXPECT_EQ(world.LastBuild()->polygons, world.PolygonCount());

    // The mesh is checked only after a frame has run, which lets the destruction take effect.
    scene.Roots().front()->Destroy();
    Frames(1);
    EXPECT_FALSE(world.HasMesh()) << "the mesh goes with its level";
}

TEST_F(NavigationTest, AGroundOnNoWalkableLayerGivesNoMeshAndSaysWhy) {
    // Bit 5 matches neither the ground on layer 1 nor the boxes on layer 0, so the build finds
    // nothing to walk on.
    scene.AddRoot(Arena(LayerMask{1u << 5}));

    EXPECT_FALSE(engine.Navigation().HasMesh());
    ASSERT_TRUE(engine.Navigation().LastBuild().has_value());
    EXPECT_NE(engine.Navigation().LastBuild()->problem.find("no walkable collider"), std::string::npos);
    // An agent may exist without a mesh. It then refuses a destination instead of keeping it for
    // later.
    NavMeshAgent& agent = AddAgent({-8.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({8.0f, 0.0f, 0.0f}));
}

TEST_F(NavigationTest, AnAgentLandsExactlyOnItsDestination) {
    struct Case {
        const char* what;
        float speed;
        float acceleration;
        bool endsWalkingEast;  // a runner overshoots and comes back
    };
    // The braking distance is speed squared over twice the acceleration. That is about 0.77 m for
    // the usual walk and 0.04 m for the slow one, but 36 / 4 = 9 m for the runner. The runner
    // shoots past the goal and returns, so it ends up facing west, and the flag turns the sign in
    // the check of its direction.
    const Case cases[] = {
        {"the usual walk", 3.5f, 8.0f, true},
        {"a slow walker with a quick stop", 1.2f, 20.0f, true},
        {"a runner that cannot brake in time", 6.0f, 2.0f, false},
    };
    LoadArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.5f}, c.speed, c.acceleration);
        ASSERT_TRUE(agent.IsOnNavMesh());
        // Straight through the trigger, then round the block.
        const glm::vec3 destination{8.25f, 0.0f, 1.75f};
        ASSERT_TRUE(agent.SetDestination(destination));
        // Either state is fine here, because the path may be worked out at once or in a later
        // frame.
        EXPECT_TRUE(agent.PathPending() || agent.HasPath());

        ASSERT_GT(WalkUntilArrived(agent, 30.0f), 0) << "it never arrived";

        const glm::vec3 position = agent.GetNode().Position();
        // Compared exactly and without a tolerance: the agent has to end on the very coordinates
        // it was given, not merely close by.
        EXPECT_EQ(position.x, destination.x);
        EXPECT_EQ(position.z, destination.z);
        EXPECT_EQ(Horizontal(position, destination), 0.0f);
        EXPECT_NEAR(position.y, 0.0f, 1e-5f) << "the node keeps its height above the mesh";
        EXPECT_FALSE(agent.DestinationUnreachable());
        EXPECT_EQ(agent.RemainingDistance(), 0.0f);
        EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
        // It faced where it walked.
        EXPECT_GT(agent.GetNode().Forward().x * (c.endsWalkingEast ? 1.0f : -1.0f), 0.5f);

        // Half a second more, to catch an agent that drifts or turns back after it has arrived.
        Frames(30);
        EXPECT_EQ(Horizontal(agent.GetNode().Position(), destination), 0.0f) << "and stays there";
        // The next case starts from the same spot, so the old agent has to be gone or the two
        // would avoid each other.
        agent.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(NavigationTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    struct Case {
        const char* what;
        glm::vec3 destination;
    };
    // The second place is 2 m north of the block's centre, so it lies 1 m inside the block's north
    // face at z = 3.
    const Case cases[] = {
        {"inside the walled pen", kPenCentre},
        {"inside the solid block", kBlockCentre + glm::vec3(0.0f, 0.0f, 2.0f)},
    };
    LoadArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.0f});
        // An unreachable place near the mesh is still accepted. Only DestinationUnreachable tells,
        // later on, that the agent was led somewhere else.
        ASSERT_TRUE(agent.SetDestination(c.destination));

        ASSERT_GT(WalkUntilArrived(agent, 30.0f), 0) << "it never came to rest";

        const glm::vec3 position = agent.GetNode().Position();
        EXPECT_TRUE(agent.DestinationUnreachable());
        // Destination() gives the point the agent was really led to, not the one asked for, which
        // is over half a metre away by the next check.
        EXPECT_EQ(Horizontal(position, agent.Destination()), 0.0f) << "it stands exactly where it was led";
        EXPECT_GT(Horizontal(position, c.destination), 0.5f);
        EXPECT_LT(Horizontal(position, c.destination), 2.5f) << "beside the place it could not reach";
        agent.GetNode().Destroy();
        Frames(1);
    }

    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.0f});
    // The ground ends at x = 15, so this point is 45 m beyond it. Such a request is refused
    // outright and leaves no path.
    EXPECT_FALSE(agent.SetDestination({60.0f, 0.0f, 0.0f})) << "no mesh anywhere near";
    EXPECT_FALSE(agent.HasPath());
}

// The enemies' way: all walk at the player and each stops once within two metres of it.
std::vector<glm::vec3> ConvergeThirty(Scene& scene, Engine& engine, float& closest) {
    constexpr glm::vec3 kPlayer{-7.0f, 0.0f, -8.0f};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        auto node = std::make_unique<Node>("Zombie");
        // Places five columns of six: i = 29 gives column 4 and row 5, so x = 8.8 and z = 4. The
        // gaps of 1.2 and 1.6 exceed the 0.8 at which two agents touch, so no pair overlaps at the
        // start.
        node->SetLocalPosition(
            {4.0f + static_cast<float>(i / 6) * 1.2f, 0.0f, -4.0f + static_cast<float>(i % 6) * 1.6f});
        auto& agent = node->AddComponent<NavMeshAgent>();
        agent.speed = 1.5f;
        agent.radius = 0.4f;
        scene.AddRoot(std::move(node));
        agents.push_back(&agent);
    }
    // A loop of its own, so that the whole crowd exists before anyone has somewhere to go.
    for (NavMeshAgent* agent : agents) {
        agent->SetDestination(kPlayer);
    }
    // Larger than any distance in the arena, so the first pair measured replaces it.
    closest = 1e9f;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        engine.RunFrame(kFrame);
        for (NavMeshAgent* agent : agents) {
            // Skipping stopped agents means Stop is called once for each. Those held up behind the
            // others keep pushing towards the point.
            if (!agent->IsStopped() && Horizontal(agent->GetNode().Position(), kPlayer) <= 2.0f) {
                agent->Stop();
            }
        }
        // The run lasts 25 seconds, and gaps are measured only in the last five, once the crowd
        // has mostly settled.
        if (frame < 60 * 20) {
            continue;
        }
        for (std::size_t a = 0; a < agents.size(); ++a) {
            // Starting at a + 1 takes each pair once and leaves out an agent's distance to itself:
            // 435 pairs for 30 agents.
            for (std::size_t b = a + 1; b < agents.size(); ++b) {
                closest = std::min(
                    closest, Horizontal(agents[a]->GetNode().Position(), agents[b]->GetNode().Position()));
            }
        }
    }
    // Kept in the order the agents were made, so two runs can be compared one by one.
    std::vector<glm::vec3> positions;
    for (NavMeshAgent* agent : agents) {
        positions.push_back(agent->GetNode().Position());
    }
    return positions;
}

TEST_F(NavigationTest, ThirtyAgentsWalkingAtOnePointSpreadAroundItWithoutStacking) {
    LoadArena();
    float closest = 0.0f;
    const std::vector<glm::vec3> positions = ConvergeThirty(scene, engine, closest);

    EXPECT_EQ(NavDump(engine)["agents"], 30);
    // Two of these agents touch at 0.8 m, so this lets them press into each other by 5 cm.
    EXPECT_GE(closest, 0.75f) << "two agents of radius 0.4 overlap";
    int ring = 0;
    for (const glm::vec3& position : positions) {
        const float distance = Horizontal(position, {-7.0f, 0.0f, -8.0f});
        EXPECT_LT(distance, 5.0f) << "an agent stayed behind";
        // Agents stop at 2.0 m, and the extra 0.2 covers those shifted slightly afterwards.
        ring += distance <= 2.2f ? 1 : 0;
    }
    EXPECT_GE(ring, 8) << "the first ones close in around the point";

    // The same inputs walk the same way.
    Engine again;
    Scene& second = again.Scenes().CreateScene("Arena", 1);
    second.AddRoot(Arena());
    float closestAgain = 0.0f;
    // Compares all positions exactly, so the walk may depend on nothing that differs between two
    // engines, such as real time or memory addresses.
    EXPECT_EQ(ConvergeThirty(second, again, closestAgain), positions);
}

TEST_F(NavigationTest, NothingMovesAtTimeScaleZero) {
    LoadArena();
    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, -10.0f}));
    Frames(30);
    const glm::vec3 position = agent.GetNode().Position();
    const glm::quat rotation = agent.GetNode().Rotation();
    // Makes sure the agent was under way, or standing still below would prove nothing.
    ASSERT_GT(Horizontal(position, {-10.0f, 0.0f, 0.0f}), 0.5f);

    // The engine goes on running frames, but no game time passes in them.
    engine.GetTime().SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(agent.GetNode().Position(), position);
    EXPECT_EQ(agent.GetNode().Rotation(), rotation);

    engine.GetTime().SetTimeScale(1.0f);
    Frames(10);
    EXPECT_GT(Horizontal(agent.GetNode().Position(), position), 0.1f) << "and it walks on";
}

TEST_F(NavigationTest, AStoppedAgentHoldsItsPlaceUntilItResumes) {
    LoadArena();
    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, -10.0f});
    const glm::vec3 destination{-10.0f, 0.0f, 10.0f};
    ASSERT_TRUE(agent.SetDestination(destination));
    Frames(60);
    agent.Stop();
    // One frame passes after Stop before the place is noted, so the comparison below starts from
    // an agent at rest.
    Frames(1);
    const glm::vec3 held = agent.GetNode().Position();
    // A walker crossing its spot goes round it instead of pushing it away.
    NavMeshAgent& walker = AddAgent(held + glm::vec3(-4.0f, 0.0f, 0.0f));
    // The straight line from 4 m west to 4 m east leads through the middle of the stopped agent.
    ASSERT_TRUE(walker.SetDestination(held + glm::vec3(4.0f, 0.0f, 0.0f)));
    // Four seconds are enough to cover the 8 m at 3.5 m/s, so the walker has met the stopped agent
    // by then.
    Frames(240);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_EQ(agent.GetNode().Position(), held);
    // Stopping keeps the destination and what is left of the way, which lets Resume go on without
    // a new SetDestination.
    EXPECT_GT(agent.RemainingDistance(), 1.0f);

    agent.Resume();
    ASSERT_GT(WalkUntilArrived(agent, 20.0f), 0);
    EXPECT_EQ(Horizontal(agent.GetNode().Position(), destination), 0.0f);
}

TEST_F(NavigationTest, AgentsJoinTheMeshWhenItArrivesAndLeaveItWhenDisabled) {
    NavMeshAgent& early = AddAgent({-10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(early.IsOnNavMesh()) << "no level yet";
    LoadArena();
    // An agent already waiting joins while the level is being added, with no frame in between.
    EXPECT_TRUE(early.IsOnNavMesh());
    ASSERT_TRUE(early.SetDestination({10.0f, 0.0f, 0.0f}));
    Frames(10);

    // Takes effect at once: the agent is off the mesh, its path is gone and the crowd is empty
    // before another frame runs.
    early.SetEnabled(false);
    EXPECT_FALSE(early.IsOnNavMesh());
    EXPECT_FALSE(early.HasPath());
    EXPECT_EQ(NavDump(engine)["agents"], 0);
    const glm::vec3 left = early.GetNode().Position();
    Frames(10);
    EXPECT_EQ(early.GetNode().Position(), left) << "a disabled agent moves nothing";

    early.SetEnabled(true);
    EXPECT_TRUE(early.IsOnNavMesh());
    EXPECT_FALSE(early.HasPath()) << "enabling again starts without a destination";

    // Moving the node elsewhere takes the agent along; Warp does the same at once.
    early.GetNode().SetPosition({-10.0f, 0.0f, -10.0f});
    // A node moved from outside is noticed in the next frame, hence the small tolerance below.
    // Warp needs no frame and is compared exactly.
    Frames(1);
    EXPECT_NEAR(Horizontal(early.GetNode().Position(), {-10.0f, 0.0f, -10.0f}), 0.0f, 1e-4f);
    EXPECT_TRUE(early.Warp({5.0f, 0.0f, -10.0f}));
    EXPECT_EQ(early.GetNode().Position(), glm::vec3(5.0f, 0.0f, -10.0f));
}

TEST_F(NavigationTest, AWalkingCrowdAllocatesNothing) {
    LoadArena();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        // Three rows of ten with mirrored goals: the first column walks from x = -12 to 12, the
        // last from -1.2 to 1.2. The agents cross the arena close together and have to avoid each
        // other.
        agents.push_back(&AddAgent(
            {-12.0f + static_cast<float>(i % 10) * 1.2f, 0.0f, -12.0f + static_cast<float>(i / 10)}));
        agents.back()->SetDestination({12.0f - static_cast<float>(i % 10) * 1.2f, 0.0f, 12.0f});
    }
    // A second of walking first, so that paths and buffers made on first use are not counted.
    Frames(60);
    // Counts from here on, so it must come after the warm-up and before the frames under test.
    const test::AllocationCounter counter;
    Frames(60);
    EXPECT_EQ(counter.Count(), 0u);
    // Without this the count could be zero merely because the agents had arrived and had nothing
    // left to do.
    EXPECT_TRUE(agents.front()->HasPath()) << "the crowd was still walking";
}

}  // namespace
}  // namespace engine
