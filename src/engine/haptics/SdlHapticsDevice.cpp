/*
 * Plays haptic patterns through one SDL output, chosen once in Open: a controller is tried before
 * a haptic device. The search stops at the first success, so at most one of the two handles is
 * set, and Play and Stop pick their SDL call by which one it is.
 */
#include "engine/haptics/SdlHapticsDevice.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

// The cap comes before the scaling so that the result fits the integer types: 0.25 s gives 250,
// and 7200 s gives 3600000.
std::uint32_t Milliseconds(float seconds) {
    return static_cast<std::uint32_t>(std::lround(std::min(seconds, 3600.0f) * 1000.0f));
}

// Maps 0 to 1 onto SDL's 16-bit motor range; 0.5 gives 32768 after rounding.
std::uint16_t MotorStrength(float share) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 0xFFFF));
}

}  // namespace

std::unique_ptr<SdlHapticsDevice> SdlHapticsDevice::Open() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        return nullptr;
    }
    // Created before the search, so that when nothing is found its destructor shuts the subsystems
    // down again.
    std::unique_ptr<SdlHapticsDevice> device(new SdlHapticsDevice());
    if (device->OpenController() || device->OpenHaptic()) {
        return device;
    }
    return nullptr;
}

bool SdlHapticsDevice::OpenController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) == SDL_FALSE) {
            continue;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller != nullptr && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            _controller = controller;
            const char* name = SDL_GameControllerName(controller);
            _description = std::string("controller ") + (name != nullptr ? name : "?");
            return true;
        }
        if (controller != nullptr) {
            SDL_GameControllerClose(controller);
        }
    }
    return false;
}

bool SdlHapticsDevice::OpenHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        // Rumble must be initialised before SDL_HapticRumblePlay can be used, so a device that
        // fails here is closed and the next one tried.
        if (haptic != nullptr && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(haptic) == 0) {
            _haptic = haptic;
            const char* name = SDL_HapticName(i);
            _description = std::string("haptic device ") + (name != nullptr ? name : "?");
            return true;
        }
        if (haptic != nullptr) {
            SDL_HapticClose(haptic);
        }
    }
    return false;
}

// The handle is closed while its subsystem is still running.
SdlHapticsDevice::~SdlHapticsDevice() {
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
    if (_haptic != nullptr) {
        SDL_HapticClose(_haptic);
    }
    SDL_QuitSubSystem(kSubsystems);
}

void SdlHapticsDevice::Play(float amplitude, float frequency, float duration) {
    if (_controller != nullptr) {
        // The louder motor plays at the full amplitude, the other in proportion.
        const float strongest = std::max(frequency, 1.0f - frequency);
        // Amplitude 0.6 at frequency 0.25 gives low 0.6 and high 0.2. For frequencies in 0 to 1
        // the divisor is at least 0.5.
        const float low = amplitude * (1.0f - frequency) / strongest;
        const float high = amplitude * frequency / strongest;
        SDL_GameControllerRumble(_controller, MotorStrength(low), MotorStrength(high),
                                 Milliseconds(duration));
    } else if (_haptic != nullptr) {
        SDL_HapticRumblePlay(_haptic, amplitude, Milliseconds(duration));
    }
}

void SdlHapticsDevice::Stop() {
    if (_controller != nullptr) {
        // Zero strength replaces the rumble in progress, which ends it.
        SDL_GameControllerRumble(_controller, 0, 0, 0);
    } else if (_haptic != nullptr) {
        SDL_HapticRumbleStop(_haptic);
    }
}

}  // namespace engine
