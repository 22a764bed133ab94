/*
 * Opens SDL's default output and lets SDL's audio thread pull sound from the mixer through
 * Callback. Open starts the subsystem, opens the device and unpauses it last; the destructor
 * closes the device before it quits the subsystem. Lock and Unlock hold the callback off while
 * another thread changes what it reads.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("no audio driver: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFormat::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioFormat::kOutputChannels;
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Callback;
    // SDL keeps this raw pointer for the callback; the object lives on the heap, so returning the
    // unique_ptr does not move it.
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device->_device == 0) {
        problem = std::string("no audio device: ") + SDL_GetError();
        // The destructor does nothing while _device is 0, so the subsystem is given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device->_name = driver != nullptr ? driver : "sdl";
    // SDL opens devices paused, so no callback runs until the object is filled in.
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* user, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(user);
    // With 4-byte floats and two channels, 4096 bytes make 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioFormat::kOutputChannels);
    device->_mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Lock() {
    SDL_LockAudioDevice(_device);
}

void SdlAudioDevice::Unlock() {
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

}  // namespace engine
