#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One decoded effect: mono 16-bit samples at AudioFormat::kSampleRate, kept for the whole run. A
// trailing zero sample lets the mixer interpolate past the last one without a bounds test.
struct AudioClip {
    std::string path;
    std::vector<std::int16_t> samples;

    // The playable length, without the guard sample.
    std::uint32_t Length() const { return samples.empty() ? 0 : static_cast<std::uint32_t>(samples.size() - 1); }
    double Seconds() const;
};

}  // namespace engine
