// What mixing costs the audio thread: 10 ms of sound (441 frames) with all 32 voices busy with the
// fight's own sounds (shots, hits, groans, each at its own pitch and pan, through the limiter),
// against a plain sum of the same samples at the same gains (no pitch, no pan law, no limiter) in the
// same run, timed in turns. The mixer must stay within twice the plain sum and allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "support/AllocationCount.h"
#include "support/Timing.h"

namespace {

constexpr int kBlock = 441;
constexpr int kRounds = 2000;
constexpr const char* kSounds[] = {"ShotMachineGun", "ShotShotgun", "HitFlesh",   "HitArmor",
                                   "ZombieWalk",     "ZombieIdle",  "ZombieDie",  "Explosion"};

struct Voice {
    const engine::SoundDefinition* sound;
    const engine::AudioClip* clip;
    float pitch, pan, gain;
};

const engine::SoundBank& Bank() {
    static engine::SoundBank bank;
    static bool loaded = false;
    if (!loaded) {
        engine::ContentReport report;
        bank.Load(engine::ContentRoot(ZM_CONTENT_DIR), report);
        for (const std::string& line : report.Lines()) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (report.HasErrors() || bank.Sounds().empty()) {
            std::fprintf(stderr, "bench_audio_mixer: no sounds in %s\n", ZM_CONTENT_DIR);
            std::exit(1);
        }
        loaded = true;
    }
    return bank;
}

std::vector<Voice> FightVoices() {
    std::vector<Voice> voices;
    for (int i = 0; i < engine::AudioMixer::kVoices; ++i) {
        const engine::SoundDefinition* sound = Bank().FindSound(kSounds[i % std::size(kSounds)]);
        if (sound == nullptr) {
            std::fprintf(stderr, "bench_audio_mixer: the sound %s is missing\n", kSounds[i % std::size(kSounds)]);
            std::exit(1);
        }
        voices.push_back({sound, sound->clips[static_cast<std::size_t>(i) % sound->clips.size()],
                          0.97f + 0.002f * static_cast<float>(i), -0.8f + 0.05f * static_cast<float>(i), 0.3f});
    }
    return voices;
}

// The baseline: every voice's next samples added at a fixed gain per side.
void PlainSum(const std::vector<Voice>& voices, std::vector<std::size_t>& positions, float* out) {
    std::fill(out, out + kBlock * 2, 0.0f);
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const std::int16_t* samples = voices[v].clip->samples.data();
        const std::size_t length = voices[v].clip->Length();
        std::size_t at = positions[v];
        const float left = voices[v].gain / 32768.0f;
        const float right = voices[v].gain / 32768.0f;
        for (int frame = 0; frame < kBlock; ++frame) {
            const float value = samples[at];
            out[frame * 2] += value * left;
            out[frame * 2 + 1] += value * right;
            at = at + 1 < length ? at + 1 : 0;
        }
        positions[v] = at;
    }
}

void BM_MixTenMillisecondsOf32Voices(benchmark::State& state) {
    const std::vector<Voice> voices = FightVoices();
    engine::AudioMixer mixer;
    std::vector<float> out(kBlock * 2);
    std::vector<std::size_t> positions(voices.size(), 0);
    // The pool stays full: a voice that ended is started again before the next block, as a busy
    // fight keeps it (the sounds' own caps would leave voices free, so one uncapped sound holds them).
    engine::SoundDefinition uncapped;
    uncapped.maxInstances = engine::AudioMixer::kVoices;
    std::size_t next = 0;
    auto refill = [&] {
        while (mixer.ActiveVoices() < engine::AudioMixer::kVoices) {
            const Voice& voice = voices[next++ % voices.size()];
            mixer.Start({&uncapped, voice.clip, voice.gain, voice.pan, voice.pitch});
        }
    };
    for (auto _ : state) {
        std::vector<double> mixed, summed;
        mixed.reserve(kRounds);
        summed.reserve(kRounds);
        std::size_t allocations = 0;
        int busiest = 0;
        for (int round = 0; round < kRounds; ++round) {
            refill();
            busiest = std::max(busiest, mixer.ActiveVoices());
            const std::size_t before = zm::test::AllocationCount();
            auto start = zm::bench::Timing::Clock::now();
            mixer.Mix(out.data(), kBlock);
            auto end = zm::bench::Timing::Clock::now();
            allocations += zm::test::AllocationCount() - before;
            benchmark::DoNotOptimize(out.data());
            mixed.push_back(zm::bench::Timing::Microseconds(start, end));
            start = zm::bench::Timing::Clock::now();
            PlainSum(voices, positions, out.data());
            end = zm::bench::Timing::Clock::now();
            benchmark::DoNotOptimize(out.data());
            summed.push_back(zm::bench::Timing::Microseconds(start, end));
        }
        const double mix = zm::bench::Timing::Median(mixed);
        const double sum = zm::bench::Timing::Median(summed);
        state.counters["mix_us"] = mix;
        state.counters["plain_sum_us"] = sum;
        state.counters["ratio"] = sum > 0.0 ? mix / sum : 0.0;
        state.counters["allocs"] = static_cast<double>(allocations);
        state.counters["busiest_voices"] = busiest;
        if (allocations != 0) {
            state.SkipWithError("the mixer allocated on the audio thread's path");
        } else if (sum > 0.0 && mix > 2.0 * sum) {
            state.SkipWithError("the mixer costs more than twice the plain sum");
        }
    }
}
BENCHMARK(BM_MixTenMillisecondsOf32Voices)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
