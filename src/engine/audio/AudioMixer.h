#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/MusicStream.h"

namespace engine {

struct AudioClip;
struct SoundDefinition;

// One play of an effect as the mixer takes it: the sound (for its priority and its cap), the
// variant, the final loudness and pan (-1 left to 1 right) and the playback rate (1 is as recorded).
struct VoiceRequest {
    const SoundDefinition* sound = nullptr;
    const AudioClip* clip = nullptr;
    float gain = 1.0f;
    float pan = 0.0f;
    float pitch = 1.0f;
};

// The mixer: a fixed pool of voices and two music slots that cross-fade, summed into interleaved
// stereo floats with the master, effects and music gains and a limiter that keeps the sum below
// full scale. Nothing here allocates after construction, so the audio thread may call Mix; the
// caller serialises it with the other calls (the device's lock).
class AudioMixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kMusicSlots = 2;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // False when the pool is full of plays that matter more. A sound at its cap replaces its own
    // oldest play; otherwise a free voice is taken, else the oldest of the lowest priority, if that
    // is not above the new play's.
    bool Start(const VoiceRequest& request);
    void StopVoices();
    int ActiveVoices() const;
    // Plays of `sound` now heard.
    int Instances(const SoundDefinition* sound) const;

    // Overwrites `frames` stereo frames of `out`.
    void Mix(float* out, int frames);
    // What Mix does to the voices and the fades, without the samples: the bookkeeping of a run
    // without an audio device.
    void Advance(int frames);

    // Frames mixed or advanced since the start: the position in the output stream.
    std::uint64_t Clock() const { return _clock; }

    void SetMasterGain(float gain) { _masterGain = gain; }
    void SetEffectsGain(float gain) { _effectsGain = gain; }
    void SetMusicGain(float gain) { _musicGain = gain; }

    // The slot the next piece of music opens its stream in: one that is silent, else the older of
    // the two, which stops now. Its stream may then be opened outside the lock.
    int TakeMusicSlot();
    MusicStream& MusicStreamOf(int slot) { return _music[static_cast<std::size_t>(slot)].stream; }
    // The slot's stream fades in to `gain` over `fadeFrames` while every other slot fades out.
    void StartMusic(int slot, float gain, int fadeFrames);
    void FadeOutMusic(int fadeFrames);
    // Slots whose fade-out ended: their streams may be closed outside the lock.
    bool MusicSlotSilent(int slot) const { return !_music[static_cast<std::size_t>(slot)].active; }

private:
    struct Voice {
        const SoundDefinition* sound = nullptr;
        const std::int16_t* samples = nullptr;
        // Positions and steps in 32.32 fixed point.
        std::uint64_t position = 0;
        std::uint64_t end = 0;
        std::uint64_t step = 0;
        float left = 0.0f;
        float right = 0.0f;
        std::uint64_t serial = 0;
        bool active = false;
    };
    struct MusicSlot {
        MusicStream stream;
        float gain = 0.0f;
        float target = 0.0f;
        float stepPerFrame = 0.0f;
        std::uint64_t serial = 0;
        bool active = false;
    };

    Voice* ChooseVoice(const VoiceRequest& request);
    // Frames the voice still plays, up to `frames`.
    static int FramesLeft(const Voice& voice, int frames);
    void MixVoice(Voice& voice, float* out, int frames) const;
    void MixMusic(float* out, int frames);
    void AdvanceMusic(int frames);
    void Limit(float* out, int frames);

    std::array<Voice, kVoices> _voices{};
    std::array<MusicSlot, kMusicSlots> _music{};
    std::uint64_t _serial = 0;
    std::uint64_t _clock = 0;
    float _masterGain = 1.0f;
    float _effectsGain = 1.0f;
    float _musicGain = 1.0f;
    float _limiterGain = 1.0f;
};

}  // namespace engine
