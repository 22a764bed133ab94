/*
 * Decodes a compressed track a chunk at a time and adds its frames to a caller's buffer. Open
 * points a decoder at the track's bytes, MixInto drains the chunk and calls Refill when it runs
 * out, and Refill rewinds at the end. The decoder reads those bytes in place, so they must outlive
 * it.
 */
#include "engine/audio/MusicStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/MusicTrack.h"

namespace engine {

MusicStream::MusicStream() : _memory(new char[kDecoderMemory]) {}

MusicStream::~MusicStream() {
    Close();
}

bool MusicStream::Open(const MusicTrack& track) {
    Close();
    stb_vorbis_alloc block{_memory.get(), kDecoderMemory};
    int error = 0;
    _decoder = stb_vorbis_open_memory(track.bytes.data(), static_cast<int>(track.bytes.size()), &error, &block);
    if (_decoder == nullptr) {
        return false;
    }
    _channels = stb_vorbis_get_info(_decoder).channels;
    // Equal counters mark the chunk as used up, so the first MixInto goes straight to Refill.
    _chunkFrames = 0;
    _chunkAt = 0;
    return true;
}

void MusicStream::Close() {
    if (_decoder != nullptr) {
        // The decoder's memory is ours: closing only lets go of what stb_vorbis keeps inside it.
        stb_vorbis_close(_decoder);
        _decoder = nullptr;
    }
}

bool MusicStream::Refill() {
    _chunkAt = 0;
    // The last argument counts floats, not frames: 2048 for 1024 stereo frames.
    _chunkFrames = stb_vorbis_get_samples_float_interleaved(_decoder, 2, _chunk.data(), kChunkFrames * 2);
    // No frames means the end of the track; if the read after the rewind is empty too, false makes
    // MixInto stop rather than rewind forever.
    if (_chunkFrames == 0) {
        stb_vorbis_seek_start(_decoder);
        _chunkFrames = stb_vorbis_get_samples_float_interleaved(_decoder, 2, _chunk.data(), kChunkFrames * 2);
    }
    return _chunkFrames > 0;
}

void MusicStream::MixInto(float* out, int frames, float gain) {
    if (_decoder == nullptr) {
        return;
    }
    for (int frame = 0; frame < frames; ++frame) {
        if (_chunkAt == _chunkFrames && !Refill()) {
            return;
        }
        out[frame * 2] += _chunk[static_cast<std::size_t>(_chunkAt) * 2] * gain;
        out[frame * 2 + 1] += _chunk[static_cast<std::size_t>(_chunkAt) * 2 + 1] * gain;
        ++_chunkAt;
    }
}

}  // namespace engine
