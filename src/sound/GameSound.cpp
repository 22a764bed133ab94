/*
 * Passes static sound and music calls on to the bound audio system and ignores them while none is
 * bound. Bind also restarts the random timings; RandomRange draws from them and needs no audio
 * system.
 */
#include "sound/GameSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Random.h"

namespace Tarnwick {

// Not owned: Release must be called before the bound system is destroyed, or later calls would use
// a dead pointer.
engine::AudioSystem* GameSound::_audio = nullptr;

namespace {

constexpr std::uint64_t kTimingSeed = 0x6A0A17ull;

// Created on first use with the fixed seed, so draws made before Bind are repeatable too.
engine::Random& Timing() {
    static engine::Random random(kTimingSeed);
    return random;
}

}  // namespace

void GameSound::Bind(engine::AudioSystem* audio) {
    _audio = audio;
    // Each run hears the same timings, whatever ran in this process before.
    Timing().Seed(kTimingSeed);
}

float GameSound::RandomRange(float low, float high) {
    return Timing().Range(low, high);
}

// Releasing a system that is no longer the bound one changes nothing, so a late release cannot
// silence its successor.
void GameSound::Release(const engine::AudioSystem* audio) {
    if (_audio == audio) {
        _audio = nullptr;
    }
}

void GameSound::Play(std::string_view sound) {
    if (_audio != nullptr) {
        _audio->Play(sound);
    }
}

void GameSound::PlayPitched(std::string_view sound, float pitch) {
    if (_audio != nullptr) {
        _audio->Play(sound, pitch);
    }
}

void GameSound::PlayAt(std::string_view sound, const glm::vec3& position) {
    if (_audio != nullptr) {
        _audio->PlayAt(sound, position);
    }
}

void GameSound::PlayMusic(std::string_view music) {
    if (_audio != nullptr) {
        _audio->PlayMusic(music);
    }
}

void GameSound::StopMusic() {
    if (_audio != nullptr) {
        _audio->StopMusic();
    }
}

void GameSound::SetListener(engine::Handle<engine::Node> listener) {
    if (_audio != nullptr) {
        _audio->SetListener(listener);
    }
}

void GameSound::SetEnabled(bool enabled) {
    if (_audio != nullptr) {
        _audio->SetEnabled(enabled);
    }
}

}  // namespace Tarnwick
