#pragma once

#include <array>
#include <memory>

struct stb_vorbis;

namespace engine {

struct MusicTrack;

// Decodes one music track in chunks into stereo frames, looping at its end. The decoder works in a
// memory block of its own, allocated once, so that opening, reading and rewinding never allocate:
// the audio thread reads it.
class MusicStream {
public:
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Not on the audio thread: opening parses the headers. False when the track cannot be opened.
    bool Open(const MusicTrack& track);
    void Close();
    bool IsOpen() const { return _decoder != nullptr; }

    // Adds `frames` stereo frames times `gain` into `out` (interleaved left, right).
    void MixInto(float* out, int frames, float gain);

private:
    static constexpr int kChunkFrames = 1024;
    static constexpr int kDecoderMemory = 512 * 1024;

    bool Refill();

    std::unique_ptr<char[]> _memory;
    stb_vorbis* _decoder = nullptr;
    int _channels = 0;
    std::array<float, kChunkFrames * 2> _chunk{};
    int _chunkFrames = 0;
    int _chunkAt = 0;
};

}  // namespace engine
