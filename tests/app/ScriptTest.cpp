/*
 * Checks scripts from their text to their effect on a running engine. The first tests parse text
 * into commands, or into one error that names the file, the line and the problem. The others run a
 * script through a harness, which lets the runner act as the engine's input backend and records
 * the input of each frame. With frames of 0.1 s, durations in a script turn into exact frame
 * counts. The UI tests add a canvas, so that commands can find nodes by name.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

TEST(ScriptTest, ParsesCommandsAndSkipsComments) {
    auto result = Script::Parse(
        "# a tap\nframes 2\ndown 10 20 # finger\n\nup 10 20\nkey space\nwait 0.5\n"
        "hold 1\ndump out.json\n",
        "tap.txt");
    ASSERT_EQ(result.error, "");
    const auto& commands = result.script.Commands();
    // The comment line and the blank line give no command, which leaves seven of the nine lines.
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].count, 2);
    EXPECT_EQ(commands[1].position, glm::vec2(10, 20));
    EXPECT_EQ(commands[1].line, 3);
    EXPECT_EQ(commands[3].key, engine::Key::Space);
    EXPECT_FLOAT_EQ(commands[4].seconds, 0.5f);
    EXPECT_EQ(commands[6].path, "out.json");
}

TEST(ScriptTest, ParsesTheCommandsThatNameThings) {
    auto result = Script::Parse(
        "until LevelLoaded\nuntil LobbyState 5\ntap Play\ndrag A B\ndrag A B 1.5\npause on\npause off\n"
        "screen 800 600\n",
        "t");
    ASSERT_EQ(result.error, "");
    const auto& c = result.script.Commands();
    ASSERT_EQ(c.size(), 8u);
    using Type = ScriptCommand::Type;
    EXPECT_EQ(c[0].type, Type::Until);
    EXPECT_EQ(c[0].name, "LevelLoaded");
    // No time is given on this line, so the default of 60 s applies; the next line sets its own 5
    // s. In the same way, drag falls back to 0.3 s further down.
    EXPECT_FLOAT_EQ(c[0].seconds, 60.0f);
    EXPECT_FLOAT_EQ(c[1].seconds, 5.0f);
    EXPECT_EQ(c[2].type, Type::Tap);
    EXPECT_EQ(c[2].name, "Play");
    EXPECT_EQ(c[3].type, Type::Drag);
    EXPECT_EQ(c[3].target, "B");
    EXPECT_FLOAT_EQ(c[3].seconds, 0.3f);
    EXPECT_FLOAT_EQ(c[4].seconds, 1.5f);
    EXPECT_TRUE(c[5].paused);
    EXPECT_FALSE(c[6].paused);
    EXPECT_EQ(c[7].screen, glm::ivec2(800, 600));
    EXPECT_EQ(result.script.FileName(), "t");
}

// The fight hand's orders: what they aim at, and no time limit when none is given.
TEST(ScriptTest, ParsesTheFightHandsOrders) {
    auto result = Script::Parse("aim 300 420\naim-at exploder\naim-at attacker head 2.5\nfight\nfight 30\n", "t");
    ASSERT_EQ(result.error, "");
    const auto& c = result.script.Commands();
    ASSERT_EQ(c.size(), 5u);
    using Type = ScriptCommand::Type;
    EXPECT_EQ(c[0].type, Type::Aim);
    EXPECT_EQ(c[0].position, glm::vec2(300, 420));
    EXPECT_EQ(c[1].type, Type::AimAt);
    EXPECT_EQ(c[1].name, "exploder");
    // The body part is optional and stays empty when the line does not name one.
    EXPECT_EQ(c[1].target, "");
    EXPECT_FLOAT_EQ(c[1].seconds, ScriptCommand::kNoTimeLimit);
    EXPECT_EQ(c[2].target, "head");
    EXPECT_FLOAT_EQ(c[2].seconds, 2.5f);
    EXPECT_EQ(c[3].type, Type::Fight);
    EXPECT_FLOAT_EQ(c[3].seconds, ScriptCommand::kNoTimeLimit);
    EXPECT_FLOAT_EQ(c[4].seconds, 30.0f);
}

TEST(ScriptTest, ReportsFileLineAndProblem) {
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\njump 3\n", "s.txt:2: unknown command \"jump\""},
        {"frames many\n", "s.txt:1: frames: expected a frame count, got \"many\""},
        {"down 10\n", "s.txt:1: down takes X Y"},
        {"move a b\n", "s.txt:1: move: expected X Y in screen pixels, got \"a b\""},
        {"key hyper\n", "s.txt:1: key: unknown key \"hyper\""},
        {"wait -1\n", "s.txt:1: wait: expected seconds from 0 to 86400, got \"-1\""},
        // Values that would overflow the runner's frame counts, or queue a gesture without end.
        {"wait 1e30\n", "s.txt:1: wait: expected seconds from 0 to 86400, got \"1e30\""},
        {"hold 1e30\n", "s.txt:1: hold: expected seconds from 0 to 86400, got \"1e30\""},
        {"drag A B 3600\n", "s.txt:1: drag: a drag lasts at most 60 s, got \"3600\""},
        {"\xEF\xBB\xBF" "frames 1\nbad\n", "s.txt:2: unknown command \"bad\""},
        {"wait " + std::string(100000, '9') + "x\n",
         "s.txt:1: wait: expected seconds from 0 to 86400, got \"9999999999999999999999999999999999999999... "
         "(100001 bytes)\""},
        {"dump\n", "s.txt:1: dump takes a file name"},
        {"frames 1\n\nuntil\n", "s.txt:3: until takes NAME [TIMEOUT]"},
        {"until LevelLoaded soon\n", "s.txt:1: until: expected seconds from 0 to 86400, got \"soon\""},
        {"tap\n", "s.txt:1: tap takes a node name"},
        {"tap A B\n", "s.txt:1: tap takes a node name"},
        {"drag A\n", "s.txt:1: drag takes NODE NODE [SECONDS]"},
        {"drag A B -2\n", "s.txt:1: drag: expected seconds from 0 to 86400, got \"-2\""},
        {"pause yes\n", "s.txt:1: pause takes on or off"},
        {"screen 800\n", "s.txt:1: screen takes W H"},
        {"screen 8 600\n", "s.txt:1: screen: expected W H in pixels (16 to 16384), got \"8 600\""},
        {"aim 10\n", "s.txt:1: aim takes X Y"},
        {"aim-at sideways\n", "s.txt:1: aim-at: expected nearest, attacker or exploder, got \"sideways\""},
        {"aim-at nearest leg\n", "s.txt:1: aim-at: expected head or torso, got \"leg\""},
        {"fight soon\n", "s.txt:1: fight: expected seconds from 0 to 86400, got \"soon\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Script::Parse(c.text, "s.txt").error, c.error);
    }
}

// Runs the script in an engine the way the program loop does, noting the pointer and key E each frame.
struct Harness {
    // The body runs after all members exist, so it can hand out the runner and a hook that writes
    // to frames, although both are declared further down. The engine and the runner then hold
    // pointers into this object, so a harness has to stay where it was built.
    explicit Harness(const std::string& text) : script(Script::Parse(text, "t").script) {
        engine.SetInputBackend(&runner);
        engine.AddPhaseHook(engine::FramePhase::Input, [this] { Note(); });
    }
    // Members are built in the order they are declared, and the runner's initializer uses the
    // script and the engine, so these two have to stay above it.
    Script script;
    engine::Engine engine;
    std::vector<std::string> dumps;
    // An optional extra step at each dump, for tests that look at the engine at that very moment.
    // While it is empty, the dump is only noted.
    std::function<void()> onDump;
    // The 0.1 given here has to equal the frame length in Run, as the tests count on a second of
    // script time being ten frames.
    ScriptRunner runner{script, engine, 0.1f, [this](const std::string& path) {
                            // Notes the path with the number of frames run so far, such as "b@3"
                            // for a dump after the third frame.
                            dumps.push_back(path + "@" + std::to_string(engine.GetTime().FrameCount()));
                            if (onDump) {
                                onDump();
                            }
                            return true;
                        }};
    std::vector<std::string> frames;
    std::vector<glm::vec2> positions;

    // The runner decides before each frame whether another is needed and is told after each one
    // that it is done. The loop ends when the script has finished, failed or timed out.
    void Run() {
        while (runner.WantsFrame()) {
            engine.RunFrame(0.1f);
            runner.FrameDone();
        }
    }
    void Note() {
        const engine::Input& input = engine.GetInput();
        // One string per frame: D for the pointer going down, H for held, U for going up, e for
        // key E going down and k for it held. A press gives "DH" because the pointer is already
        // held in the frame it goes down, and a frame without input gives an empty string.
        frames.push_back(std::string(input.GetPointerDown() ? "D" : "") + (input.GetPointer() ? "H" : "") +
                         (input.GetPointerUp() ? "U" : "") + (input.GetKeyDown(engine::Key::E) ? "e" : "") +
                         (input.GetKey(engine::Key::E) ? "k" : ""));
        // Added together with the string above, so one index names the same frame in both lists.
        positions.push_back(input.PointerPosition());
    }
};

TEST(ScriptTest, InputTakesEffectInTheNextFrameThatRuns) {
    Harness h("dump a\ndown 1 1\nkey e\nframes 2\nup 1 1\nframes 1\ndump b\n");
    h.Run();
    // The press and the key wait for the first of the two frames and land in it together. The key
    // is gone in the second frame, while the pointer stays held until "up" takes effect in the
    // third.
    EXPECT_EQ(h.frames, (std::vector<std::string>{"DHek", "H", "U"}));
    // Dumps take no frame: the first happens before any has run, the last after all three.
    EXPECT_EQ(h.dumps, (std::vector<std::string>{"a@0", "b@3"}));
}

TEST(ScriptTest, WaitAndHoldCountGameTime) {
    Harness h("wait 0.5\nhold 0.3\nup 0 0\nframes 1\n");
    h.Run();
    ASSERT_EQ(h.frames.size(), 5u + 3u + 1u);
    // Frames 0 to 4 belong to the wait and 5 to 7 to the hold, whose first frame presses the
    // pointer. The release then shows in frame 8.
    EXPECT_EQ(h.frames[5], "DH");
    EXPECT_EQ(h.frames[8], "U");
}

TEST(ScriptTest, WaitGivesUpWhenTheTimeScaleHoldsIt) {
    Harness h("wait 0.2\n");
    // Game time stands still at scale 0, so the 0.2 s that normally take 2 frames never pass. The
    // bounds below show that the runner waits longer than that but not forever.
    h.engine.GetTime().SetTimeScale(0.0f);
    h.Run();
    EXPECT_GT(h.frames.size(), 2u);
    EXPECT_LT(h.frames.size(), 10000u);
}

TEST(ScriptTest, UntilRunsFramesUntilItsConditionHolds) {
    Harness h("until Ready\nframes 1\n");
    const engine::Subscription ready =
        h.engine.Conditions().Register("Ready", [&] { return h.engine.GetTime().FrameCount() >= 4; });
    h.Run();
    EXPECT_EQ(h.runner.GetOutcome(), ScriptRunner::Outcome::Ok);
    // The condition holds once 4 frames have run, and "frames 1" adds the fifth.
    EXPECT_EQ(h.frames.size(), 5u);
}

TEST(ScriptTest, UntilStopsTheScriptOnATimeoutOrAnUnknownName) {
    struct Case {
        const char* text;
        ScriptRunner::Outcome outcome;
        const char* problem;
        std::size_t frames;
    };
    // The frame counts show where the script stopped: 1 frame plus 0.5 s at 0.1 s each is 6, and
    // the 9 frames after the timeout do not run. The default limit of 60 s makes 600. An unknown
    // name fails at once, without a frame of waiting, so only the 2 before it count.
    const Case cases[] = {
        {"frames 1\nuntil Never 0.5\nframes 9\n", ScriptRunner::Outcome::TimedOut,
         "t:2: until Never: timed out after 0.5 s of game time", 6},
        {"until Never\n", ScriptRunner::Outcome::TimedOut,
         "t:1: until Never: timed out after 60 s of game time", 600},
        {"frames 2\nuntil Nevr\n", ScriptRunner::Outcome::Failed,
         "t:2: until: unknown condition \"Nevr\" (known: Never, Ready)", 2},
    };
    for (const Case& c : cases) {
        Harness h(c.text);
        const engine::Subscription never = h.engine.Conditions().Register("Never", [] { return false; });
        const engine::Subscription ready = h.engine.Conditions().Register("Ready", [] { return true; });
        h.Run();
        EXPECT_EQ(h.runner.GetOutcome(), c.outcome) << c.text;
        EXPECT_EQ(h.runner.Problem(), c.problem);
        EXPECT_EQ(h.frames.size(), c.frames) << c.text;
    }
}

// Two buttons on a 540 x 960 overlay canvas (a canvas unit is a pixel): "A" centred at (100, 200),
// "B" at (300, 600); "Hidden" is inactive.
struct UiHarness : Harness {
    explicit UiHarness(const std::string& text) : Harness(text) {
        engine.GetInput().SetScreenSize({540, 960});
        engine::Scene& scene = engine.Scenes().CreateScene("UI", 1);
        engine::Canvas& canvas = scene.CreateNode("Canvas").AddComponent<engine::Canvas>();
        // The same size as the screen, so the canvas is not scaled and node positions can be
        // compared directly with pointer positions.
        canvas.referenceResolution = {540.0f, 960.0f};
        // A has to be the first child created, because the click test finds it as the front child
        // of the first root.
        Button(canvas, "A", {100.0f, 200.0f});
        Button(canvas, "B", {300.0f, 600.0f});
        Button(canvas, "Hidden", {10.0f, 10.0f}).SetActive(false);
        // Lays the nodes out before any frame has run, as a script may start with a tap that needs
        // their positions.
        canvas.UpdateLayout();
    }
    static engine::Node& Button(engine::Canvas& canvas, const char* name, glm::vec2 center) {
        engine::Node& node = canvas.GetNode().CreateChild(name);
        auto& rect = node.AddComponent<engine::RectTransform>();
        // With both anchors at zero, the anchored position counts from the canvas corner, so a tap
        // on A is expected at exactly (100, 200).
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetSizeDelta({80.0f, 40.0f});
        rect.SetAnchoredPosition(center);
        return node;
    }
};

TEST(ScriptTest, TapPressesOnTheNodesCentreAndReleasesAFrameLater) {
    UiHarness h("tap A\nframes 1\n");
    h.Run();
    ASSERT_EQ(h.runner.GetOutcome(), ScriptRunner::Outcome::Ok) << h.runner.Problem();
    // The tap takes two frames, one for the press and one for the release; the empty third one
    // comes from "frames 1".
    EXPECT_EQ(h.frames, (std::vector<std::string>{"DH", "U", ""}));
    EXPECT_EQ(h.positions[0], glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(h.positions[1], glm::vec2(100.0f, 200.0f));
}

TEST(ScriptTest, DragMovesInEvenStepsOverItsTime) {
    UiHarness h("drag A B 0.4\n");
    h.Run();
    ASSERT_EQ(h.runner.GetOutcome(), ScriptRunner::Outcome::Ok) << h.runner.Problem();
    // 0.4 s at 0.1 s a frame are 4 moves, between a press at the start and a release at the end,
    // so 6 frames.
    EXPECT_EQ(h.frames, (std::vector<std::string>{"DH", "H", "H", "H", "H", "U"}));
    // A quarter of the way from A to B is (50, 100) for each move. The end point appears twice,
    // because the release has its own frame there.
    const std::vector<glm::vec2> expected{{100, 200}, {150, 300}, {200, 400},
                                          {250, 500}, {300, 600}, {300, 600}};
    ASSERT_EQ(h.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(h.positions[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(h.positions[i].y, expected[i].y, 1e-3f) << i;
    }
}

// The whole way from a script line to a button's click, through the UI's pointer events.
TEST(ScriptTest, TapClicksAButtonAndADragAwayFromItDoesNot) {
    // The drag presses on A but lets go over B, so A counts no click. Two taps in a row have to
    // count as two clicks, not run together into one.
    const std::pair<const char*, int> cases[] = {{"tap A\n", 1}, {"tap A\ntap A\n", 2}, {"drag A B\n", 0}};
    for (const auto& [text, clicks] : cases) {
        UiHarness h(text);
        engine::Node& a = *h.engine.Scenes().SceneAt(0).Roots().front()->Children().front();
        a.AddComponent<engine::Image>();
        int clicked = 0;
        const engine::Subscription counting = a.AddComponent<engine::Button>().onClick.SubscribeScoped([&] { ++clicked; });
        h.Run();
        ASSERT_EQ(h.runner.GetOutcome(), ScriptRunner::Outcome::Ok) << h.runner.Problem();
        EXPECT_EQ(clicked, clicks) << text;
    }
}

TEST(ScriptTest, TapOrDragOnANodeNotShownStopsNamingItAndTheLine) {
    // Nodes are looked up when the command runs, so these texts parse and fail only during the
    // run. A node that exists but is inactive gets a different message from one that is missing.
    // In the last row A is found and only the second name is at fault, and the blank first line
    // still counts.
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\ntap Play\n", "t:2: tap: no UI node \"Play\""},
        {"tap Hidden\n", "t:1: tap: the UI node \"Hidden\" is not visible"},
        {"\ndrag A Nowhere\n", "t:2: drag: no UI node \"Nowhere\""},
    };
    for (const auto& [text, problem] : cases) {
        UiHarness h(text);
        h.Run();
        EXPECT_EQ(h.runner.GetOutcome(), ScriptRunner::Outcome::Failed) << text;
        EXPECT_EQ(h.runner.Problem(), problem);
    }
}

TEST(ScriptTest, PauseRaisesTheEngineEventAndShowsInTheDump) {
    // The second "pause on" changes nothing, so it raises no event and the list below holds one
    // true and one false.
    Harness h("pause on\ndump a\npause on\nframes 1\npause off\n");
    std::vector<bool> raised;
    h.engine.ApplicationPause().Subscribe([&](bool paused) { raised.push_back(paused); });
    std::vector<bool> dumped;
    // Built inside the dump callback, so it shows the state between "pause on" and "pause off".
    // The check at the end builds it again after the script has resumed the program.
    h.onDump = [&] { dumped.push_back(StateDump::Build(h.engine, nullptr)["paused"].get<bool>()); };
    h.Run();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_EQ(dumped, (std::vector<bool>{true}));
    EXPECT_FALSE(StateDump::Build(h.engine, nullptr)["paused"].get<bool>());
}

TEST(ScriptTest, ScreenChangesTheSizeInTheNextFrameAndRaisesTheEvent) {
    Harness h("frames 1\nscreen 800 600\nframes 2\nscreen 800 600\nframes 1\n");
    std::vector<std::pair<long long, glm::ivec2>> raised;
    h.engine.ScreenSizeChanged().Subscribe(
        [&](glm::ivec2 size) { raised.emplace_back(h.engine.GetTime().FrameCount(), size); });
    h.Run();
    ASSERT_EQ(raised.size(), 1u);
    // The new size waits for the next frame, which is the second. Asking for the same size again
    // raises nothing, hence the single event.
    EXPECT_EQ(raised[0].first, 2);
    EXPECT_EQ(raised[0].second, glm::ivec2(800, 600));
    EXPECT_EQ(h.engine.GetInput().ScreenSize(), glm::ivec2(800, 600));
}

}  // namespace
}  // namespace app
