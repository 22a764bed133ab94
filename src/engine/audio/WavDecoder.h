#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF WAVE files (PCM of 8, 16 or 24 bits, or 32-bit float; any channel count, which is
// mixed down to mono; any rate, resampled to the mixer's) into an AudioClip.
class WavDecoder {
public:
    struct Result {
        std::optional<AudioClip> clip;
        std::string error;
    };

    static Result Decode(std::string_view bytes);
};

}  // namespace engine
