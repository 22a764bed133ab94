/*
 * Turns plays requested by name into mixer voices and music slots, and does the audio upkeep of
 * each frame. Play and PlayAt meet in Start, which draws the variations, works out gain and pan
 * and hands the result to the mixer. Starting sounds, changing music and setting gains happen
 * under the device's lock, because a rendering device mixes on its own thread. AfterFrame follows
 * the listener, advances the mixer when no device renders, and closes the streams of silent music
 * slots.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Sounds straight to one side are not put wholly in one ear: that sounds like a fault on headphones.
constexpr float kPanWidth = 0.8f;

// Widened to double before rounding, so the dump shows 0.123 without the trailing digits of a
// float.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, const SoundBank& bank)
    : _engine(engine), _bank(bank), _device(std::make_unique<NullAudioDevice>()) {
    // The hook holds only a weak reference, so it does not keep the flag alive and can tell when
    // the system is gone.
    std::weak_ptr<bool> alive = _alive;
    engine.AddPhaseHook(FramePhase::AfterLate, [this, alive] {
        if (alive.lock()) {
            AfterFrame();
        }
    });
    _pauseSubscription = engine.ApplicationPause().SubscribeScoped([this](bool paused) { SetPaused(paused); });
    _dumpSection = engine.DumpSections().Register("audio", [this] { return DumpJson(); });
}

AudioSystem::~AudioSystem() {
    // The device's thread stops before the mixer it reads goes.
    _device.reset();
}

std::string AudioSystem::OpenDevice() {
    std::string problem;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(_mixer, problem);
    if (device) {
        _device = std::move(device);
        // The game may have been paused before this device was opened.
        _device->SetPaused(_paused);
    }
    return problem;
}

std::string AudioSystem::DeviceName() const {
    return _device->Name();
}

bool AudioSystem::Play(std::string_view sound, float pitch) {
    return Start(sound, nullptr, pitch);
}

bool AudioSystem::PlayAt(std::string_view sound, const glm::vec3& position) {
    return Start(sound, &position, 1.0f);
}

bool AudioSystem::Start(std::string_view name, const glm::vec3* position, float pitchScale) {
    const SoundDefinition* sound = _bank.FindSound(name);
    if (!_enabled || sound == nullptr || sound->clips.empty()) {
        return false;
    }
    const std::int64_t frame = _engine.GetTime().FrameCount();
    // A repeat reports success without a new voice, whatever its position or pitch.
    if (auto found = _startedInFrame.find(sound); found != _startedInFrame.end() && found->second == frame) {
        return true;
    }
    // The random draws come first and always, so that which plays are refused never changes the
    // variations of the ones after.
    const std::size_t variant =
        sound->clips.size() == 1 ? 0 : static_cast<std::size_t>(_random.Range(0, static_cast<int>(sound->clips.size()) - 1));
    const float pitch = pitchScale * (1.0f + _random.Range(-sound->pitchVariation, sound->pitchVariation));
    // The variation only lowers the volume: 0.8 with a variation of 0.25 lands between 0.6 and
    // 0.8.
    float gain = sound->volume * (1.0f - _random.Range(0.0f, sound->volumeVariation));
    float pan = 0.0f;
    if (position != nullptr) {
        glm::vec3 offset = *position - _listenerPosition;
        const float distance = glm::length(offset);
        // Full loudness within minDistance, then falling with the inverse of the distance: with a
        // minDistance of 2, a sound 8 away plays at a quarter.
        gain *= sound->minDistance / std::max(distance, sound->minDistance);
        // Height counts toward the distance above but not toward the pan.
        offset.y = 0.0f;
        // A sound directly above or below has no side and cannot be normalized, so it stays in the
        // centre.
        if (glm::length(offset) > 1e-4f) {
            pan = std::clamp(glm::dot(glm::normalize(offset), _listenerRight), -1.0f, 1.0f) * kPanWidth;
        }
    }
    bool started = false;
    std::uint64_t clock = 0;
    {
        // The clock is read under the same lock as the start; otherwise a block mixed in between
        // would make the recorded onset late.
        AudioLock lock(*_device);
        started = _mixer.Start(VoiceRequest{sound, sound->clips[variant], gain, pan, pitch});
        clock = _mixer.Clock();
    }
    if (!started) {
        return false;
    }
    // Noted only once the mixer has accepted the play, so a refused sound may try again within the
    // frame.
    _startedInFrame[sound] = frame;
    _recent.push_back(SoundPlay{sound->name, frame,
                                static_cast<double>(clock) / AudioFormat::kSampleRate, gain, pan});
    if (_recent.size() > kRecentPlays) {
        _recent.pop_front();
    }
    return true;
}

bool AudioSystem::PlayMusic(std::string_view name, float fadeSeconds) {
    const MusicDefinition* music = _bank.FindMusic(name);
    if (music == nullptr) {
        return false;
    }
    // The running piece goes on undisturbed, and the new fade time is ignored.
    if (_music == name) {
        return true;
    }
    // The work is split in three: take a slot under the lock, open its stream without it so that
    // mixing is not held up, then start it under the lock again.
    int slot = 0;
    {
        AudioLock lock(*_device);
        slot = _mixer.TakeMusicSlot();
    }
    // The slot is silent now, so the audio thread leaves its stream alone while it opens.
    MusicStream& stream = _mixer.MusicStreamOf(slot);
    // On failure the current piece plays on, and _music still names it.
    if (!stream.Open(_bank.Track(*music))) {
        return false;
    }
    {
        AudioLock lock(*_device);
        // The default fade of 1.5 seconds comes to 66150 frames.
        _mixer.StartMusic(slot, music->volume, static_cast<int>(fadeSeconds * AudioFormat::kSampleRate));
    }
    _music = music->name;
    return true;
}

void AudioSystem::StopMusic(float fadeSeconds) {
    AudioLock lock(*_device);
    _mixer.FadeOutMusic(static_cast<int>(fadeSeconds * AudioFormat::kSampleRate));
    // Cleared while the fade is still heard, so asking for the same piece again starts it anew
    // instead of returning early.
    _music.clear();
}

void AudioSystem::SetEnabled(bool enabled) {
    _enabled = enabled;
    AudioLock lock(*_device);
    // Only the effects are stopped. The music slots stay active and are muted through the master
    // gain.
    if (!enabled) {
        _mixer.StopVoices();
    }
    ApplyGains();
}

void AudioSystem::SetVolumes(float master, float effects, float music) {
    _master = std::clamp(master, 0.0f, 1.0f);
    _effects = std::clamp(effects, 0.0f, 1.0f);
    _musicVolume = std::clamp(music, 0.0f, 1.0f);
    AudioLock lock(*_device);
    ApplyGains();
}

// Callers hold the device's lock. Volumes set while sound is off are kept in the members and take
// effect when it is enabled again.
void AudioSystem::ApplyGains() {
    _mixer.SetMasterGain(_enabled ? _master : 0.0f);
    _mixer.SetEffectsGain(_effects);
    _mixer.SetMusicGain(_musicVolume);
}

int AudioSystem::ActiveVoices() const {
    return _mixer.ActiveVoices();
}

void AudioSystem::SetPaused(bool paused) {
    _paused = paused;
    _device->SetPaused(paused);
}

void AudioSystem::AfterFrame() {
    // When the node is gone, the last known place and side remain in use. Sounds placed earlier in
    // a frame are heard from where the listener was after the previous one.
    if (const Node* listener = _listener.Get()) {
        _listenerPosition = listener->Position();
        _listenerRight = listener->Right();
    }
    // Returning before time is added up keeps a pause from being caught up in one jump afterwards.
    if (_paused) {
        return;
    }
    // Sound runs in real time: the time scale speeds the game up, not the sounds.
    _pendingFrames += static_cast<double>(_engine.GetTime().UnscaledDeltaTime()) * AudioFormat::kSampleRate;
    // The fraction is carried over: 1/144 of a second is 306.25 frames, so three updates advance
    // 306 and the fourth 307.
    const int frames = static_cast<int>(_pendingFrames);
    _pendingFrames -= frames;
    // A rendering device already moves the mixer through Mix; advancing here as well would run the
    // voices too fast.
    if (!_device->Renders()) {
        _mixer.Advance(frames);
    }
    for (int slot = 0; slot < AudioMixer::kMusicSlots; ++slot) {
        AudioLock lock(*_device);
        // The mixer only marks a faded slot inactive; closing its stream is left to this thread.
        if (_mixer.MusicSlotSilent(slot) && _mixer.MusicStreamOf(slot).IsOpen()) {
            _mixer.MusicStreamOf(slot).Close();
        }
    }
}

nlohmann::ordered_json AudioSystem::DumpJson() const {
    nlohmann::ordered_json recent = nlohmann::ordered_json::array();
    for (const SoundPlay& play : _recent) {
        recent.push_back({{"sound", play.sound},
                          {"frame", play.frame},
                          {"at", std::round(play.at * 1e4) / 1e4},
                          {"volume", Rounded(play.volume)},
                          {"pan", Rounded(play.pan)}});
    }
    // No music is written as null rather than as an empty string.
    nlohmann::ordered_json music = _music.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(_music);
    return {{"device", DeviceName()},
            {"enabled", _enabled},
            {"music", music},
            {"voices", ActiveVoices()},
            {"recent", std::move(recent)}};
}

}  // namespace engine
