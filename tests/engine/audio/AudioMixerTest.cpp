/*
 * Drives the mixer directly, with no engine or device, to check which plays get a voice and which
 * samples come out. Start takes pointers to a sound and a clip, Mix renders a block of interleaved
 * stereo, and Advance moves the voices on without output. The clips hold one constant value, so an
 * output sample shows the gain of its voice at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundDefinition.h"
#include "support/AllocationCount.h"

namespace engine {
namespace {

// The closing zero is the guard sample and does not count as a frame: Constant(16384, 300) stores
// 301 values.
AudioClip Constant(std::int16_t value, int frames) {
    AudioClip clip;
    clip.samples.assign(static_cast<std::size_t>(frames), value);
    clip.samples.push_back(0);
    return clip;
}

SoundDefinition Sound(int priority, int cap) {
    SoundDefinition sound;
    sound.priority = priority;
    sound.maxInstances = cap;
    return sound;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // One second at 44100 Hz. The tests that play it advance by 1000 frames at most, so its voices
    // end by being replaced and not by running out.
    AudioClip longClip = Constant(8000, 44100);
    AudioMixer mixer;
    std::vector<float> out = std::vector<float>(512 * 2);
};

TEST_F(AudioMixerTest, AFullPoolGivesWayToWeightierPlaysOnlyAndNeverGrows) {
    // Both caps equal the size of the pool, so the cap never decides here and the priorities do.
    const SoundDefinition groan = Sound(60, AudioMixer::kVoices);
    const SoundDefinition shot = Sound(200, AudioMixer::kVoices);
    for (int i = 0; i < AudioMixer::kVoices; ++i) {
        ASSERT_TRUE(mixer.Start({&groan, &longClip}));
    }
    // Another groan takes the oldest groan's voice (equal priority); a quieter sound gets none.
    const SoundDefinition murmur = Sound(10, 4);
    EXPECT_TRUE(mixer.Start({&groan, &longClip}));
    EXPECT_FALSE(mixer.Start({&murmur, &longClip}));
    // Each shot outweighs a groan, so as many starts as there are voices replace every groan.
    for (int i = 0; i < AudioMixer::kVoices; ++i) {
        EXPECT_TRUE(mixer.Start({&shot, &longClip}));
    }
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kVoices);
    EXPECT_EQ(mixer.Instances(&shot), AudioMixer::kVoices);
    // Now the pool is all shots: groans cannot take one.
    EXPECT_FALSE(mixer.Start({&groan, &longClip}));
}

TEST_F(AudioMixerTest, ASoundAtItsCapReplacesItsOwnOldestPlay) {
    const SoundDefinition machineGun = Sound(200, 3);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(mixer.Start({&machineGun, &longClip}));
        // Moving the clock between starts gives the plays different ages, so there is a clear
        // oldest one to replace.
        mixer.Advance(100);
    }
    EXPECT_EQ(mixer.Instances(&machineGun), 3);
    EXPECT_EQ(mixer.ActiveVoices(), 3);
}

TEST_F(AudioMixerTest, AVoiceIsPannedWithEqualPowerAndEndsWithItsClip) {
    const SoundDefinition sound = Sound(100, 4);
    const AudioClip shortClip = Constant(16384, 300);
    struct Case {
        float pan, pitch;
        float left, right;
        int frames;
    };
    // The clip's level is 16384 / 32768 = 0.5. In the centre each side gets 0.5 * 0.7071 = 0.3536,
    // and at full pan one side gets the whole 0.5. Pitch 2 reads the 300 samples in 150 frames.
    for (const Case c : {Case{0.0f, 1.0f, 0.3536f, 0.3536f, 300}, Case{1.0f, 1.0f, 0.0f, 0.5f, 300},
                         Case{-1.0f, 2.0f, 0.5f, 0.0f, 150}}) {
        SCOPED_TRACE(c.pan);
        ASSERT_TRUE(mixer.Start({&sound, &shortClip, 1.0f, c.pan, c.pitch}));
        mixer.Mix(out.data(), 512);
        // Index 20 is the left side of frame 10 and 21 its right. The later checks look just
        // before and just after the clip's end, which falls inside the block of 512.
        EXPECT_NEAR(out[20], c.left, 1e-3);
        EXPECT_NEAR(out[21], c.right, 1e-3);
        EXPECT_NEAR(std::abs(out[(c.frames - 2) * 2]) + std::abs(out[(c.frames - 2) * 2 + 1]), c.left + c.right, 2e-2);
        EXPECT_EQ(out[(c.frames + 1) * 2], 0.0f);
        EXPECT_EQ(mixer.ActiveVoices(), 0);
    }
}

TEST_F(AudioMixerTest, TheSumNeverLeavesFullScale) {
    const SoundDefinition sound = Sound(100, AudioMixer::kVoices);
    const AudioClip loud = Constant(32000, 44100);
    // One voice gives 32000 / 32768 * 0.7071, about 0.69 on each side, so two already add up to
    // more than 1.
    for (int i = 0; i < AudioMixer::kVoices; ++i) {
        mixer.Start({&sound, &loud, 1.0f, 0.0f, 1.0f});
    }
    for (int block = 0; block < 8; ++block) {
        mixer.Mix(out.data(), 512);
        const float peak = std::abs(*std::max_element(out.begin(), out.end(), [](float a, float b) {
            return std::abs(a) < std::abs(b);
        }));
        EXPECT_LE(peak, 0.971f);
        // The lower bound keeps a mixer that merely goes quiet from passing.
        EXPECT_GT(peak, 0.5f);
    }
}

TEST_F(AudioMixerTest, AdvancingKeepsTheSameBooksAsMixingWithoutAllocating) {
    const SoundDefinition sound = Sound(100, 8);
    AudioMixer silent;
    const AudioClip clips[] = {Constant(1000, 700), Constant(1000, 2000), Constant(1000, 5000)};
    for (const AudioClip& clip : clips) {
        // At pitch 1.1 the clips last about 637, 1819 and 4546 frames. They end in different
        // blocks, all within the 12 * 512 = 6144 frames run below.
        mixer.Start({&sound, &clip, 1.0f, 0.0f, 1.1f});
        silent.Start({&sound, &clip, 1.0f, 0.0f, 1.1f});
    }
    // Counted after the starts, so the comparison covers only the loop of Mix and Advance.
    const std::size_t before = zm::test::AllocationCount();
    for (int block = 0; block < 12; ++block) {
        mixer.Mix(out.data(), 512);
        silent.Advance(512);
        EXPECT_EQ(mixer.ActiveVoices(), silent.ActiveVoices()) << block;
    }
    EXPECT_EQ(zm::test::AllocationCount(), before);
    EXPECT_EQ(mixer.Clock(), 12u * 512u);
    EXPECT_EQ(silent.ActiveVoices(), 0);
}

}  // namespace
}  // namespace engine
