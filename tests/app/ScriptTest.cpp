#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace app {
namespace {

TEST(ScriptTest, ParsesCommandsAndSkipsComments) {
    auto result = Script::Parse(
        "# a tap\nframes 2\ndown 10 20 # finger\n\nup 10 20\nkey space\nwait 0.5\n"
        "hold 1\ndump out.json\n",
        "tap.txt");
    ASSERT_EQ(result.error, "");
    const auto& commands = result.script.Commands();
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].count, 2);
    EXPECT_EQ(commands[1].position, glm::vec2(10, 20));
    EXPECT_EQ(commands[1].line, 3);
    EXPECT_EQ(commands[3].key, engine::Key::Space);
    EXPECT_FLOAT_EQ(commands[4].seconds, 0.5f);
    EXPECT_EQ(commands[6].path, "out.json");
}

TEST(ScriptTest, ReportsFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\njump 3\n", "s.txt:2: unknown command \"jump\""},
        {"frames many\n", "s.txt:1: frames: expected a frame count, got \"many\""},
        {"down 10\n", "s.txt:1: down takes X Y"},
        {"move a b\n", "s.txt:1: move: expected X Y in screen pixels, got \"a b\""},
        {"key hyper\n", "s.txt:1: key: unknown key \"hyper\""},
        {"wait -1\n", "s.txt:1: wait: expected seconds (a number >= 0), got \"-1\""},
        {"dump\n", "s.txt:1: dump takes a file name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Script::Parse(c.text, "s.txt").error, c.error);
    }
}

// Runs the script in an engine the way the program loop does, noting the pointer and key E each frame.
struct Harness {
    explicit Harness(const std::string& text) : script(Script::Parse(text, "t").script) {
        engine.SetInputBackend(&runner);
        engine.AddPhaseHook(engine::FramePhase::Input, [this] { Note(); });
    }
    Script script;
    engine::Engine engine;
    std::vector<std::string> dumps;
    ScriptRunner runner{script, engine, 0.1f, [this](const std::string& path) {
                            dumps.push_back(path + "@" + std::to_string(engine.GetTime().FrameCount()));
                            return true;
                        }};
    std::vector<std::string> frames;
    std::vector<glm::vec2> positions;

    void Run() {
        while (runner.WantsFrame()) {
            engine.RunFrame(0.1f);
            runner.FrameDone();
        }
    }
    void Note() {
        const engine::Input& input = engine.GetInput();
        frames.push_back(std::string(input.GetPointerDown() ? "D" : "") + (input.GetPointer() ? "H" : "") +
                         (input.GetPointerUp() ? "U" : "") + (input.GetKeyDown(engine::Key::E) ? "e" : "") +
                         (input.GetKey(engine::Key::E) ? "k" : ""));
        positions.push_back(input.PointerPosition());
    }
};

TEST(ScriptTest, InputTakesEffectInTheNextFrameThatRuns) {
    Harness h("dump a\ndown 1 1\nkey e\nframes 2\nup 1 1\nframes 1\ndump b\n");
    h.Run();
    EXPECT_EQ(h.frames, (std::vector<std::string>{"DHek", "H", "U"}));
    EXPECT_EQ(h.dumps, (std::vector<std::string>{"a@0", "b@3"}));
}

TEST(ScriptTest, WaitAndHoldCountGameTime) {
    Harness h("wait 0.5\nhold 0.3\nup 0 0\nframes 1\n");
    h.Run();
    ASSERT_EQ(h.frames.size(), 5u + 3u + 1u);
    EXPECT_EQ(h.frames[5], "DH");
    EXPECT_EQ(h.frames[8], "U");
}

TEST(ScriptTest, WaitGivesUpWhenTheTimeScaleHoldsIt) {
    Harness h("wait 0.2\n");
    h.engine.GetTime().SetTimeScale(0.0f);
    h.Run();
    EXPECT_GT(h.frames.size(), 2u);
    EXPECT_LT(h.frames.size(), 10000u);
}

}  // namespace
}  // namespace app
