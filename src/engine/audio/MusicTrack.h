#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One piece of music: the OGG Vorbis file as it lies in the content folder, decoded a chunk at a
// time while it plays (a few minutes of music decoded whole would cost tens of megabytes).
struct MusicTrack {
    std::string path;
    std::vector<unsigned char> bytes;
    double seconds = 0.0;

    // Why these bytes cannot be played (not Vorbis, not at the mixer's rate, more than two
    // channels); empty when they can. Fills `seconds`.
    std::string Check();
};

}  // namespace engine
