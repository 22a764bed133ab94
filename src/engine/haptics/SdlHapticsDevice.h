#pragma once

#include <memory>
#include <string>

#include "engine/haptics/HapticsDevice.h"

struct _SDL_Haptic;
struct _SDL_GameController;

namespace engine {

// Haptics through SDL2: the first game controller that rumbles, else the first haptic device that
// can rumble. A controller's two motors carry the frequency (its low motor for 0, its high motor
// for 1); a haptic device's rumble has amplitude and duration only.
class SdlHapticsDevice final : public HapticsDevice {
public:
    // Null when the machine has neither; SDL's haptic and controller subsystems are then closed again.
    static std::unique_ptr<SdlHapticsDevice> Open();
    ~SdlHapticsDevice() override;
    SdlHapticsDevice(const SdlHapticsDevice&) = delete;
    SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

    void Play(float amplitude, float frequency, float duration) override;
    void Stop() override;

    // "controller Xbox 360 Controller" or "haptic device <name>".
    const std::string& Description() const { return _description; }

private:
    SdlHapticsDevice() = default;
    bool OpenController();
    bool OpenHaptic();

    _SDL_Haptic* _haptic = nullptr;
    _SDL_GameController* _controller = nullptr;
    std::string _description;
};

}  // namespace engine
