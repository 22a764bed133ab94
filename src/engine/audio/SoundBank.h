#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicTrack.h"
#include "engine/audio/SoundDefinition.h"

namespace engine {

class ContentReport;
class ContentRoot;
class JsonReader;

// Every sound and piece of music of the game, as content/audio/Sounds.json names them, with their
// files decoded (effects) or read (music) once at start. A file that is missing or cannot be
// decoded is a content error under the file's own path; the sound it belongs to is left out.
class SoundBank {
public:
    static constexpr std::string_view kPath = "audio/Sounds.json";

    SoundBank() = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    void Load(const ContentRoot& root, ContentReport& report);

    // Null for a name the file does not define.
    const SoundDefinition* FindSound(std::string_view name) const;
    const MusicDefinition* FindMusic(std::string_view name) const;
    const MusicTrack& Track(const MusicDefinition& music) const { return _tracks[music.track]; }
    const std::vector<SoundDefinition>& Sounds() const { return _sounds; }
    const std::vector<MusicDefinition>& Music() const { return _music; }
    // The memory the decoded effects and the music files take.
    std::size_t Bytes() const;

    // For tests and benchmarks that make their sounds in code.
    const AudioClip& AddClip(AudioClip clip);
    void AddSound(SoundDefinition sound);

private:
    const AudioClip* LoadClip(const ContentRoot& root, const std::string& path, ContentReport& report);
    void LoadSounds(const JsonReader& sounds, const ContentRoot& root, ContentReport& report);
    void LoadMusic(const JsonReader& music, const ContentRoot& root, ContentReport& report);

    // A deque keeps the clips where they are while more are added: definitions point at them.
    std::deque<AudioClip> _clips;
    std::unordered_map<std::string, const AudioClip*> _clipsByPath;
    std::vector<SoundDefinition> _sounds;
    std::vector<MusicDefinition> _music;
    std::vector<MusicTrack> _tracks;
};

}  // namespace engine
