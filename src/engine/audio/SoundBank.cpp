/*
 * Turns the sound list in the content folder into definitions that can be looked up by name,
 * together with the audio they need. Load reads the JSON and passes its two sections to LoadSounds
 * and LoadMusic; sounds get their clips through LoadClip, which shares a clip between sounds that
 * name the same file. A bad entry is reported and skipped, and loading goes on with the next one.
 * Sounds refer to clips by pointer, music to tracks by index.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/WavDecoder.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/JsonReader.h"

namespace engine {

namespace {

// An absent field leaves `out` as the caller set it, which is how the defaults in the definitions
// survive. A value out of range is reported but also clamped, so the entry stays usable: a volume
// of 6 with the bounds 0 and 4 becomes 4.
void ReadBounded(const JsonReader& field, float& out, float low, float high) {
    if (!field.IsPresent() || !field.ReadFloat(out)) {
        return;
    }
    if (out < low || out > high) {
        field.Error(fmt::format("must lie between {} and {}", low, high));
        out = std::clamp(out, low, high);
    }
}

void ReadBounded(const JsonReader& field, int& out, int low, int high) {
    std::int32_t value = out;
    if (!field.IsPresent() || !field.ReadInt32(value)) {
        return;
    }
    if (value < low || value > high) {
        field.Error(fmt::format("must lie between {} and {}", low, high));
        value = std::clamp(value, low, high);
    }
    out = value;
}

}  // namespace

void SoundBank::Load(const ContentRoot& root, ContentReport& report) {
    std::optional<nlohmann::json> document = root.ReadJson(kPath, report);
    if (!document) {
        return;
    }
    ReadContext context{report, std::string(kPath)};
    const JsonReader top(*document, context);
    if (!document->is_object()) {
        top.Expected("an object with \"sounds\" and \"music\"");
        return;
    }
    const JsonReader sounds = top.Field("sounds");
    if (sounds.Value().is_object()) {
        LoadSounds(sounds, root, report);
    } else {
        sounds.Expected("an object of sounds by name");
    }
    const JsonReader music = top.Field("music");
    // A file without "music" is accepted without an error; only a "music" of the wrong kind is
    // reported.
    if (music.IsPresent() && !music.Value().is_object()) {
        music.Expected("an object of music by name");
    } else if (music.IsPresent()) {
        LoadMusic(music, root, report);
    }
}

const AudioClip* SoundBank::LoadClip(const ContentRoot& root, const std::string& path, ContentReport& report) {
    // Each file is decoded once, however many sounds name it. Failures are not remembered, so a
    // second sound with the same broken file tries it again.
    if (auto found = _clipsByPath.find(path); found != _clipsByPath.end()) {
        return found->second;
    }
    std::optional<std::string> bytes = root.ReadText(path, report);
    if (!bytes) {
        return nullptr;
    }
    WavDecoder::Result decoded = WavDecoder::Decode(*bytes);
    if (!decoded.clip) {
        report.Error(path, "", decoded.error);
        return nullptr;
    }
    decoded.clip->path = path;
    // The clip is stored first, because the map and the definitions keep a pointer to the stored
    // object, not to the local one.
    const AudioClip* clip = &AddClip(std::move(*decoded.clip));
    _clipsByPath.emplace(path, clip);
    return clip;
}

void SoundBank::LoadSounds(const JsonReader& all, const ContentRoot& root, ContentReport& report) {
    for (const auto& [name, value] : all.Value().items()) {
        const JsonReader sound = all.Field(name);
        if (!value.is_object()) {
            sound.Expected("an object with \"files\"");
            continue;
        }
        SoundDefinition definition;
        definition.name = name;
        const JsonReader files = sound.Field("files");
        if (!files.Value().is_array() || files.Value().empty()) {
            files.Expected("a list of one or more WAV files");
            continue;
        }
        // One bad file drops the whole sound, but the loop goes on so that the errors of the
        // remaining files are reported in the same run. Clips that did load stay in the bank,
        // where other sounds can share them.
        bool complete = true;
        for (std::size_t i = 0; i < files.Value().size(); ++i) {
            std::string path;
            if (!files.Element(i).ReadString(path)) {
                complete = false;
                continue;
            }
            const AudioClip* clip = LoadClip(root, path, report);
            complete = complete && clip != nullptr;
            if (clip != nullptr) {
                definition.clips.push_back(clip);
            }
        }
        // These are read even when the sound is already incomplete, so their range errors show up
        // too.
        ReadBounded(sound.Field("volume"), definition.volume, 0.0f, 4.0f);
        ReadBounded(sound.Field("pitchVariation"), definition.pitchVariation, 0.0f, 0.5f);
        ReadBounded(sound.Field("volumeVariation"), definition.volumeVariation, 0.0f, 0.9f);
        ReadBounded(sound.Field("priority"), definition.priority, 0, 255);
        ReadBounded(sound.Field("maxInstances"), definition.maxInstances, 1, 64);
        ReadBounded(sound.Field("minDistance"), definition.minDistance, 0.1f, 1000.0f);
        if (complete) {
            AddSound(std::move(definition));
        }
    }
}

void SoundBank::LoadMusic(const JsonReader& all, const ContentRoot& root, ContentReport& report) {
    for (const auto& [name, value] : all.Value().items()) {
        const JsonReader entry = all.Field(name);
        if (!value.is_object()) {
            entry.Expected("an object with \"file\"");
            continue;
        }
        MusicDefinition definition;
        definition.name = name;
        std::string path;
        if (!entry.Field("file").ReadString(path)) {
            continue;
        }
        ReadBounded(entry.Field("volume"), definition.volume, 0.0f, 4.0f);
        std::optional<std::string> bytes = root.ReadText(path, report);
        if (!bytes) {
            continue;
        }
        MusicTrack track{path, std::vector<unsigned char>(bytes->begin(), bytes->end())};
        // Check has to run before the track is moved into the bank, since it also fills `seconds`.
        // A refused track adds nothing to either list.
        if (std::string problem = track.Check(); !problem.empty()) {
            report.Error(path, "", problem);
            continue;
        }
        // The index is taken before the push, so the first track gets 0. Unlike a pointer, it
        // stays right when the vector grows. Two entries with the same file each store their own
        // copy.
        definition.track = _tracks.size();
        _tracks.push_back(std::move(track));
        _music.push_back(std::move(definition));
    }
}

// A linear search in which the first definition of a name wins. The pointer leads into a vector,
// so a later AddSound can make it dangle.
const SoundDefinition* SoundBank::FindSound(std::string_view name) const {
    auto found = std::find_if(_sounds.begin(), _sounds.end(), [&](const SoundDefinition& s) { return s.name == name; });
    return found == _sounds.end() ? nullptr : &*found;
}

const MusicDefinition* SoundBank::FindMusic(std::string_view name) const {
    auto found = std::find_if(_music.begin(), _music.end(), [&](const MusicDefinition& m) { return m.name == name; });
    return found == _music.end() ? nullptr : &*found;
}

// Counts sample data and file bytes only, not names or containers: a clip of 1000 samples adds
// 2000.
std::size_t SoundBank::Bytes() const {
    std::size_t bytes = 0;
    for (const AudioClip& clip : _clips) {
        bytes += clip.samples.size() * sizeof(std::int16_t);
    }
    for (const MusicTrack& track : _tracks) {
        bytes += track.bytes.size();
    }
    return bytes;
}

// The reference stays valid while more clips are added. The clip is not entered in _clipsByPath;
// LoadClip does that itself, so a clip added directly is not found by path.
const AudioClip& SoundBank::AddClip(AudioClip clip) {
    return _clips.emplace_back(std::move(clip));
}

void SoundBank::AddSound(SoundDefinition sound) {
    _sounds.push_back(std::move(sound));
}

}  // namespace engine
