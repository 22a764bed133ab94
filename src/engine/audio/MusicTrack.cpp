/*
 * Opens a track's bytes once with stb_vorbis to find out whether they can be played, and works out
 * their length in seconds when they can.
 */
#include "engine/audio/MusicTrack.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/AudioFormat.h"

namespace engine {

std::string MusicTrack::Check() {
    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (decoder == nullptr) {
        return "not an OGG Vorbis file (stb_vorbis error " + std::to_string(error) + ")";
    }
    // Both values are taken before the close, which frees the decoder; `info` is a copy, so the
    // tests below can still use it.
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    const unsigned int samples = stb_vorbis_stream_length_in_samples(decoder);
    stb_vorbis_close(decoder);
    if (info.sample_rate != static_cast<unsigned int>(AudioFormat::kSampleRate)) {
        return "the music is at " + std::to_string(info.sample_rate) + " Hz; it must be at " +
               std::to_string(AudioFormat::kSampleRate) + " Hz";
    }
    if (info.channels < 1 || info.channels > 2) {
        return "the music has " + std::to_string(info.channels) + " channels; it must have one or two";
    }
    if (samples == 0) {
        return "the music holds no samples";
    }
    // The count is per channel, so stereo needs no halving: three times kSampleRate samples give
    // 3.0. A refused track keeps its old `seconds`.
    seconds = static_cast<double>(samples) / AudioFormat::kSampleRate;
    return "";
}

}  // namespace engine
