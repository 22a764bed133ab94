#pragma once

namespace engine {

// The one format the mixer works in: every effect is decoded to mono at this rate, music must be
// authored at it, and the device is asked for it (SDL converts if the hardware wants another).
struct AudioFormat {
    static constexpr int kSampleRate = 44100;
    static constexpr int kOutputChannels = 2;
};

}  // namespace engine
