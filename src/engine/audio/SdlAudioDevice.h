#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;

// The machine's sound output through SDL: stereo floats at the mixer's rate (SDL converts to what
// the hardware takes), mixed on SDL's audio thread in blocks of 512 frames (about 12 ms).
class SdlAudioDevice final : public AudioDevice {
public:
    // Null, with the reason in `problem`, when SDL has no audio driver or no device opens.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, std::string& problem);
    ~SdlAudioDevice() override;

    std::string Name() const override { return _name; }
    bool Renders() const override { return true; }
    void Lock() override;
    void Unlock() override;
    void SetPaused(bool paused) override;

private:
    explicit SdlAudioDevice(AudioMixer& mixer) : _mixer(mixer) {}
    static void Callback(void* user, std::uint8_t* stream, int bytes);

    AudioMixer& _mixer;
    std::uint32_t _device = 0;
    std::string _name;
};

}  // namespace engine
