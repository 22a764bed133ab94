#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip;

// How one named sound plays: its variants (one is picked at random each time), its loudness and
// the small random changes that keep repeats from sounding mechanical, its claim on a voice, and
// for sounds in the world how they fade with distance.
struct SoundDefinition {
    std::string name;
    std::vector<const AudioClip*> clips;
    float volume = 1.0f;
    // The largest change of pitch (as a share: 0.05 is 5 % up or down) and of volume.
    float pitchVariation = 0.0f;
    float volumeVariation = 0.0f;
    // A busy mixer takes voices from lower priorities first; equal priorities lose their oldest.
    int priority = 128;
    // Plays of this sound heard at once; one more replaces the oldest.
    int maxInstances = 4;
    // Full loudness up to minDistance from the listener, then falling as minDistance / distance.
    float minDistance = 4.0f;
};

// One piece of music and how loud it sits under the effects.
struct MusicDefinition {
    std::string name;
    std::size_t track = 0;
    float volume = 1.0f;
};

}  // namespace engine
