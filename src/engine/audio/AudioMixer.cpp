/*
 * Sums the active voices and music slots into one stereo block, then applies the master gain and
 * the limiter to the sum. Start claims a voice through ChooseVoice, and Mix or Advance moves it
 * along until its clip ends. Advance repeats Mix's bookkeeping without samples, so a change to how
 * voices or fades progress belongs in both. Music goes through TakeMusicSlot, then opening the
 * slot's stream, then StartMusic. Voices and music draw on one serial counter, where a lower
 * number means an older start.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDefinition.h"

namespace engine {

namespace {

// One whole sample in 32.32 fixed point, 2 to the power 32; a pitch of 1.5 becomes a step of
// 6442450944.
constexpr double kFixedOne = 4294967296.0;
// Brings 16-bit samples into -1 to 1. Start folds it into the voice's gains, so the mixing loop
// needs no separate conversion.
constexpr float kSampleScale = 1.0f / 32768.0f;
// The limiter keeps peaks under this and lets its gain back up by this much per block.
constexpr float kCeiling = 0.97f;
// After a drop to 0.5, the gain needs about 25 quiet blocks to return to 1.
constexpr float kLimiterRelease = 0.02f;

}  // namespace

bool AudioMixer::Start(const VoiceRequest& request) {
    // A pitch of zero would give a step of zero, by which FramesLeft divides.
    if (request.clip == nullptr || request.clip->Length() == 0 || request.pitch <= 0.0f) {
        return false;
    }
    Voice* voice = ChooseVoice(request);
    if (voice == nullptr) {
        return false;
    }
    // Equal-power panning: the centre is 3 dB down on each side, so a sound keeps its loudness as it
    // moves across.
    const float angle = (std::clamp(request.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // Pans of -1, 0 and 1 give angles of 0, 45 and 90 degrees; cosine feeds the left side and sine
    // the right.
    const float gain = request.gain * kSampleScale;
    *voice = Voice{request.sound,
                   request.clip->samples.data(),
                   0,
                   static_cast<std::uint64_t>(request.clip->Length()) << 32,
                   static_cast<std::uint64_t>(static_cast<double>(request.pitch) * kFixedOne),
                   std::cos(angle) * gain,
                   std::sin(angle) * gain,
                   ++_serial,
                   true};
    return true;
}

// One pass over the pool finds the first free voice, the oldest play of the same sound and the
// weakest voice; the choice among them follows. The returned voice may still be active, and Start
// simply overwrites it.
AudioMixer::Voice* AudioMixer::ChooseVoice(const VoiceRequest& request) {
    auto priorityOf = [](const Voice& voice) { return voice.sound != nullptr ? voice.sound->priority : 0; };
    // A request without a sound may fill the whole pool and ranks at priority 0.
    const int cap = request.sound != nullptr ? request.sound->maxInstances : kVoices;
    const int priority = request.sound != nullptr ? request.sound->priority : 0;
    Voice* free = nullptr;
    Voice* oldestSame = nullptr;
    Voice* weakest = nullptr;
    int sameCount = 0;
    for (Voice& voice : _voices) {
        if (!voice.active) {
            free = free != nullptr ? free : &voice;
            continue;
        }
        if (voice.sound == request.sound) {
            ++sameCount;
            if (oldestSame == nullptr || voice.serial < oldestSame->serial) {
                oldestSame = &voice;
            }
        }
        if (weakest == nullptr || priorityOf(voice) < priorityOf(*weakest) ||
            (priorityOf(voice) == priorityOf(*weakest) && voice.serial < weakest->serial)) {
            weakest = &voice;
        }
    }
    // Tested before the free voice, so the cap holds even in an idle pool: at a cap of 3, a fourth
    // play replaces the first. A cap of 0 yields null and the play is refused.
    if (sameCount >= cap) {
        return oldestSame;
    }
    if (free != nullptr) {
        return free;
    }
    // At equal priority the newer play wins.
    return weakest != nullptr && priorityOf(*weakest) <= priority ? weakest : nullptr;
}

void AudioMixer::StopVoices() {
    for (Voice& voice : _voices) {
        voice.active = false;
    }
}

int AudioMixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

int AudioMixer::Instances(const SoundDefinition* sound) const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.active && v.sound == sound; }));
}

// Needs a position below the end, as the unsigned subtraction would wrap otherwise. The division
// rounds up: 10 samples left at a step of 1.5 give 7 frames, the last read at 9.
int AudioMixer::FramesLeft(const Voice& voice, int frames) {
    const std::uint64_t remaining = voice.end - voice.position;
    const std::uint64_t steps = (remaining + voice.step - 1) / voice.step;
    return static_cast<int>(std::min<std::uint64_t>(steps, static_cast<std::uint64_t>(frames)));
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const int count = FramesLeft(voice, frames);
    const float left = voice.left * _effectsGain;
    const float right = voice.right * _effectsGain;
    const std::int16_t* samples = voice.samples;
    std::uint64_t position = voice.position;
    const std::uint64_t step = voice.step;
    for (int frame = 0; frame < count; ++frame) {
        // The high half is the sample index and the low half the fraction: position 2.25 reads
        // sample 2 plus a quarter of the way to sample 3. As position stays below end, index + 1
        // reaches the guard sample at most.
        const std::uint64_t index = position >> 32;
        const float fraction = static_cast<float>(position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float a = samples[index];
        const float value = a + (static_cast<float>(samples[index + 1]) - a) * fraction;
        out[frame * 2] += value * left;
        out[frame * 2 + 1] += value * right;
        position += step;
    }
    voice.position = position;
    // The position may overshoot the end by less than a step, so the voice must go inactive in
    // this same block, before FramesLeft sees it again.
    voice.active = count == frames && position < voice.end;
}

void AudioMixer::Mix(float* out, int frames) {
    // Voices and music add to the buffer, so it has to start at zero.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& voice : _voices) {
        if (voice.active) {
            MixVoice(voice, out, frames);
        }
    }
    MixMusic(out, frames);
    // Comes last because the limiter must measure the complete sum.
    Limit(out, frames);
    _clock += static_cast<std::uint64_t>(frames);
}

void AudioMixer::Advance(int frames) {
    for (Voice& voice : _voices) {
        if (!voice.active) {
            continue;
        }
        const int count = FramesLeft(voice, frames);
        voice.position += voice.step * static_cast<std::uint64_t>(count);
        voice.active = count == frames && voice.position < voice.end;
    }
    AdvanceMusic(frames);
    _clock += static_cast<std::uint64_t>(frames);
}

void AudioMixer::MixMusic(float* out, int frames) {
    // The fade moves once per block; blocks are a few milliseconds, too short to hear its steps.
    for (MusicSlot& slot : _music) {
        if (slot.active) {
            slot.stream.MixInto(out, frames, slot.gain * _musicGain);
        }
    }
    // Moved after mixing, so this block is heard at the gain the fade had when it began.
    AdvanceMusic(frames);
}

void AudioMixer::AdvanceMusic(int frames) {
    for (MusicSlot& slot : _music) {
        if (!slot.active) {
            continue;
        }
        const float change = slot.stepPerFrame * static_cast<float>(frames);
        // The step has no sign; the side of the target the gain is on decides the direction, and
        // min or max stops it exactly there.
        slot.gain = slot.gain < slot.target ? std::min(slot.target, slot.gain + change)
                                            : std::max(slot.target, slot.gain - change);
        // The target is tested too, because a slot fading in also starts from a gain of 0 and must
        // stay active.
        if (slot.gain <= 0.0f && slot.target <= 0.0f) {
            slot.active = false;
        }
    }
}

void AudioMixer::Limit(float* out, int frames) {
    float peak = 0.0f;
    for (int i = 0; i < frames * 2; ++i) {
        // Applied before the peak is taken, so the limiter reacts to the level actually sent out.
        out[i] *= _masterGain;
        peak = std::max(peak, std::fabs(out[i]));
    }
    // Down at once (the block's own peak must fit), up gently over the block, never above what
    // keeps this block's peak under the ceiling.
    const float fit = peak > 0.0f ? kCeiling / peak : 1.0f;
    // A peak of 1.94 gives a fit of 0.5 and the whole block plays at 0.5. A quiet block after it
    // ramps from 0.5 toward 0.52.
    const float wanted = std::min({1.0f, _limiterGain + kLimiterRelease, fit});
    const float start = std::min(_limiterGain, wanted);
    const float slope = (wanted - start) / static_cast<float>(std::max(frames, 1));
    for (int frame = 0; frame < frames; ++frame) {
        const float gain = start + slope * static_cast<float>(frame);
        out[frame * 2] = std::clamp(out[frame * 2] * gain, -1.0f, 1.0f);
        out[frame * 2 + 1] = std::clamp(out[frame * 2 + 1] * gain, -1.0f, 1.0f);
    }
    _limiterGain = wanted;
}

int AudioMixer::TakeMusicSlot() {
    for (int slot = 0; slot < kMusicSlots; ++slot) {
        if (!_music[static_cast<std::size_t>(slot)].active) {
            return slot;
        }
    }
    // Both slots are active here. Clearing the flag is what makes Mix leave the stream alone while
    // it is reopened.
    const auto oldest = std::min_element(_music.begin(), _music.end(),
                                         [](const MusicSlot& a, const MusicSlot& b) { return a.serial < b.serial; });
    oldest->active = false;
    return static_cast<int>(oldest - _music.begin());
}

void AudioMixer::StartMusic(int slot, float gain, int fadeFrames) {
    // The new slot is still inactive at this point, so the fade-out passes over it. Activating it
    // first would fade it out too.
    FadeOutMusic(fadeFrames);
    MusicSlot& music = _music[static_cast<std::size_t>(slot)];
    // A slot whose stream is not open stays silent.
    music.active = music.stream.IsOpen();
    music.gain = fadeFrames > 0 ? 0.0f : gain;
    music.target = gain;
    music.stepPerFrame = fadeFrames > 0 ? gain / static_cast<float>(fadeFrames) : gain;
    music.serial = ++_serial;
}

void AudioMixer::FadeOutMusic(int fadeFrames) {
    for (MusicSlot& slot : _music) {
        if (!slot.active) {
            continue;
        }
        slot.target = 0.0f;
        // Measured from the present gain, so a slot caught halfway through its fade-in still takes
        // the full fadeFrames to fall silent.
        slot.stepPerFrame = fadeFrames > 0 ? slot.gain / static_cast<float>(fadeFrames) : slot.gain + 1.0f;
        if (fadeFrames == 0) {
            slot.active = false;
        }
    }
}

}  // namespace engine
