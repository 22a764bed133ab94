/*
 * Boots the game inside the test process: SetUp adds content, sound and storage to the base
 * fixture's engine, Boot steps frames until a Game exists, and RunUntil steps on to a named
 * condition.
 */
#include "support/BootedGameFixture.h"

#include "sound/GameSound.h"

namespace zm::test {

void BootedGameFixture::SetUp() {
    GameTestFixture::SetUp();
    UseShippedScenes();
    runtime = std::make_unique<engine::RuntimeContent>(engine.Scenes(), Content().Templates(),
                                                       Content().Data().Records());
    engine.SetContent(runtime.get());
    audio = std::make_unique<engine::AudioSystem>(engine, Content().Sounds());
    Tarnwick::GameSound::Bind(audio.get());
    ASSERT_TRUE(storage.Open(dir.Path() / "save.db").ok);
    engine.SetStorage(&storage);
}

void BootedGameFixture::TearDown() {
    // The base shuts the engine down first, while audio and storage still exist; the sound facade
    // then lets go of the audio system before it is destroyed.
    GameTestFixture::TearDown();
    Tarnwick::GameSound::Release(audio.get());
    audio.reset();
    engine.SetStorage(nullptr);
}

Tarnwick::Game& BootedGameFixture::Boot() {
    engine.Loading().LoadSceneAsync("Boot");
    for (int i = 0; i < kEnoughFrames && engine.Scenes().FindObjectsOfType<Tarnwick::Game>().empty(); ++i) {
        Frames(1);
    }
    const auto games = engine.Scenes().FindObjectsOfType<Tarnwick::Game>();
    EXPECT_EQ(games.size(), 1u);
    // at() throws if no Game came in time, since the check above does not stop the test.
    return *games.at(0);
}

// The condition is tested before each frame and once after the last, so 0 frames only asks.
bool BootedGameFixture::RunUntil(std::string_view condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (engine.Conditions().Holds(condition)) {
            return true;
        }
        Frames(1);
    }
    return engine.Conditions().Holds(condition);
}

}  // namespace zm::test
