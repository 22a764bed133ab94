#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace engine {
class AudioSystem;
class Node;
}  // namespace engine

namespace Tarnwick {

// What game code plays sounds through: sounds and music by their names in audio/Sounds.json
// (SoundIds, or a name a record carries such as a weapon's shot), never by file. Bound to the
// program's audio system at start; unbound (tests that need no sound), every call does nothing.
class GameSound {
public:
    GameSound() = delete;

    static void Bind(engine::AudioSystem* audio);
    // Unbinds only if `audio` is the one bound.
    static void Release(const engine::AudioSystem* audio);
    static engine::AudioSystem* Bound() { return _audio; }

    static void Play(std::string_view sound);
    // `pitch` scales the rate: the merge's tone rises with the tier it makes.
    static void PlayPitched(std::string_view sound, float pitch);
    // Heard from the camera: panned and quieter with distance.
    static void PlayAt(std::string_view sound, const glm::vec3& position);
    static void PlayMusic(std::string_view music);
    // The music fades out (a level's end: the sting plays on its own).
    static void StopMusic();
    // The camera the sounds in the world are heard from.
    static void SetListener(engine::Handle<engine::Node> listener);
    // The saved sound setting: off silences everything at once.
    static void SetEnabled(bool enabled);
    // A random number in [low, high] for when sounds play (a zombie's next groan), from a source of
    // its own: the game's shared sequence stays the same with or without sound.
    static float RandomRange(float low, float high);

private:
    static engine::AudioSystem* _audio;
};

}  // namespace Tarnwick
