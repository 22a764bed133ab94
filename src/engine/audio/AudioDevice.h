#pragma once

#include <string>

namespace engine {

// Where the mixer's output goes. A device that renders calls the mixer from its own thread, and the
// lock keeps the game's changes out of a block being mixed; the null device renders nothing, so the
// audio system advances the mixer by the frames' time instead.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // "null", or the driver and the device ("pulseaudio: Built-in Audio").
    virtual std::string Name() const = 0;
    virtual bool Renders() const = 0;
    virtual void Lock() {}
    virtual void Unlock() {}
    virtual void SetPaused(bool) {}
};

class NullAudioDevice final : public AudioDevice {
public:
    std::string Name() const override { return "null"; }
    bool Renders() const override { return false; }
};

// Holds the device's lock for a scope.
class AudioLock {
public:
    explicit AudioLock(AudioDevice& device) : _device(device) { _device.Lock(); }
    ~AudioLock() { _device.Unlock(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    AudioDevice& _device;
};

}  // namespace engine
