#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// An engine with the null device and two sounds: a short click and a long groan heard in the world.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        AudioClip clip;
        clip.samples.assign(4411, 1000);  // 0.1 s and the guard
        const AudioClip& click = bank.AddClip(clip);
        clip.samples.assign(44101, 1000);  // 1 s
        const AudioClip& groan = bank.AddClip(clip);
        SoundDefinition sound;
        sound.name = "Click";
        sound.clips = {&click};
        bank.AddSound(sound);
        sound.name = "Groan";
        sound.clips = {&groan};
        sound.minDistance = 4.0f;
        bank.AddSound(sound);
    }

    nlohmann::ordered_json Dump() const {
        nlohmann::ordered_json state;
        engine.DumpSections().WriteTo(state);
        return state["audio"];
    }

    Engine engine;
    SoundBank bank;
    AudioSystem audio{engine, bank};
};

TEST_F(AudioSystemTest, TheDumpListsThePlaysAndTheVoicesStillSounding) {
    engine.RunFrame(0.05f);
    EXPECT_TRUE(audio.Play("Click"));
    EXPECT_TRUE(audio.Play("Groan"));
    // A second start in the same frame is the same sound to the ear: it plays once.
    EXPECT_TRUE(audio.Play("Click"));
    EXPECT_FALSE(audio.Play("Nothing"));
    nlohmann::ordered_json dump = Dump();
    EXPECT_EQ(dump["device"], "null");
    EXPECT_EQ(dump["enabled"], true);
    EXPECT_TRUE(dump["music"].is_null());
    EXPECT_EQ(dump["voices"], 2);
    ASSERT_EQ(dump["recent"].size(), 2u);
    EXPECT_EQ(dump["recent"][0], nlohmann::ordered_json::parse(
                                     R"({"sound": "Click", "frame": 1, "at": 0.05, "volume": 1.0, "pan": 0.0})"));
    // The null device runs the voices by the frames' real time: the click is over after 0.1 s.
    engine.RunFrame(0.15f);
    EXPECT_EQ(Dump()["voices"], 1);
}

TEST_F(AudioSystemTest, SoundOffSilencesAtOnceAndRefusesPlaysUntilItIsBack) {
    audio.Play("Groan");
    audio.SetEnabled(false);
    EXPECT_EQ(audio.ActiveVoices(), 0);
    EXPECT_FALSE(audio.Play("Click"));
    EXPECT_EQ(Dump()["enabled"], false);
    EXPECT_EQ(Dump()["recent"].size(), 1u);
    audio.SetEnabled(true);
    engine.RunFrame(0.02f);
    EXPECT_TRUE(audio.Play("Click"));
}

TEST_F(AudioSystemTest, ASoundInTheWorldIsPannedToItsSideAndFadesWithDistance) {
    Node& camera = engine.Scenes().CreateScene("Main", 0).CreateNode("Camera");
    camera.SetPosition({0.0f, 2.0f, 0.0f});
    audio.SetListener(Handle<Node>(&camera));
    engine.RunFrame(0.02f);
    struct Case {
        glm::vec3 position;
        float volume, pan;
    };
    // Right is +X; within minDistance the sound keeps its loudness.
    for (const Case c : {Case{{3.0f, 2.0f, 0.0f}, 1.0f, 0.8f}, Case{{-8.0f, 2.0f, 0.0f}, 0.5f, -0.8f},
                         Case{{0.0f, 2.0f, 16.0f}, 0.25f, 0.0f}}) {
        ASSERT_TRUE(audio.PlayAt("Groan", c.position));
        EXPECT_NEAR(audio.RecentPlays().back().volume, c.volume, 1e-4);
        EXPECT_NEAR(audio.RecentPlays().back().pan, c.pan, 1e-4);
        engine.RunFrame(0.02f);
    }
}

TEST_F(AudioSystemTest, APausedApplicationHoldsItsSoundsWhereTheyAre) {
    audio.Play("Click");
    engine.SetApplicationPaused(true);
    engine.RunFrame(0.3f);
    EXPECT_EQ(audio.ActiveVoices(), 1);
    engine.SetApplicationPaused(false);
    engine.RunFrame(0.3f);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

}  // namespace
}  // namespace engine
