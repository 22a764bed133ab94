/*
 * Turns a clip's playable length into seconds: 22050 samples give 0.5.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFormat.h"

namespace engine {

double AudioClip::Seconds() const {
    return static_cast<double>(Length()) / AudioFormat::kSampleRate;
}

}  // namespace engine
