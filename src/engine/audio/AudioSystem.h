#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/events/Subscription.h"
#include "engine/platform/Random.h"
#include "engine/scene/Handle.h"

namespace engine {

class AudioDevice;
class Engine;
class Node;
class SoundBank;

// One play the audio system started, as recorded for tests and the state dump.
struct SoundPlay {
    std::string sound;
    std::int64_t frame = 0;
    // Seconds of mixed audio when the play began: where its onset lies in a recording.
    double at = 0.0;
    float volume = 0.0f;
    float pan = 0.0f;
};

// The game's sound: effects by name from the sound bank on a fixed pool of voices, one piece of
// music at a time with cross-fades, the master, effects and music volumes, and sound on or off.
// It plugs into the engine's frame as the physics world does (the listener follows its node after
// the frame's movement; without a device that renders, the mixer is advanced by the frame's real
// time) and adds the "audio" section to the state dump. It starts on the null device, which keeps
// the same books; OpenDevice tries the machine's.
class AudioSystem {
public:
    static constexpr std::size_t kRecentPlays = 50;
    static constexpr float kDefaultMusicFade = 1.5f;

    AudioSystem(Engine& engine, const SoundBank& bank);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Tries SDL's audio; on failure keeps the null device and returns the reason (empty on success).
    std::string OpenDevice();
    std::string DeviceName() const;

    // False when the sound is unknown, sound is off, or every voice is busy with weightier plays.
    // `pitch` scales the playback rate (2 is an octave up) on top of the sound's own variation.
    bool Play(std::string_view sound, float pitch = 1.0f);
    // A sound in the world: panned and quieter with its distance from the listener.
    bool PlayAt(std::string_view sound, const glm::vec3& position);
    // Cross-fades to the music (nothing when it plays already); an unknown name is refused.
    bool PlayMusic(std::string_view music, float fadeSeconds = kDefaultMusicFade);
    void StopMusic(float fadeSeconds = kDefaultMusicFade);
    const std::string& CurrentMusic() const { return _music; }

    // Off silences everything at once and refuses plays; music resumes where it is when back on.
    void SetEnabled(bool enabled);
    bool Enabled() const { return _enabled; }
    void SetVolumes(float master, float effects, float music);

    // The node whose position and right side sounds in the world are heard from (the camera).
    void SetListener(Handle<Node> listener) { _listener = listener; }

    int ActiveVoices() const;
    const std::deque<SoundPlay>& RecentPlays() const { return _recent; }
    // {"device", "enabled", "music", "voices", "recent": [{"sound", "frame", "at", "volume", "pan"}]}
    nlohmann::ordered_json DumpJson() const;
    const AudioMixer& Mixer() const { return _mixer; }

private:
    bool Start(std::string_view sound, const glm::vec3* position, float pitch);
    void AfterFrame();
    void SetPaused(bool paused);
    void ApplyGains();

    Engine& _engine;
    const SoundBank& _bank;
    AudioMixer _mixer;
    std::unique_ptr<AudioDevice> _device;
    Random _random{0x5EED5EEDull};
    Handle<Node> _listener;
    glm::vec3 _listenerPosition{0.0f};
    glm::vec3 _listenerRight{1.0f, 0.0f, 0.0f};
    std::string _music;
    std::deque<SoundPlay> _recent;
    // The frame each sound last started in: a second start in the same frame (a shotgun's pellets
    // hitting together) adds nothing a player could hear apart, so it plays once.
    std::unordered_map<const SoundDefinition*, std::int64_t> _startedInFrame;
    bool _enabled = true;
    bool _paused = false;
    float _master = 1.0f;
    float _effects = 1.0f;
    float _musicVolume = 1.0f;
    double _pendingFrames = 0.0;
    // The engine's hooks cannot be removed: they look here first and do nothing once it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Subscription _pauseSubscription;
    Subscription _dumpSection;
};

}  // namespace engine
