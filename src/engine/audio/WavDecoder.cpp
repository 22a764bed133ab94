/*
 * Converts a WAV file held in memory into 16-bit mono samples at the mixer's rate. Decode walks
 * the chunks and remembers the format and the data, and only then lets CheckFormat judge the
 * format and ToMono convert the data. That order matters: SampleAt and ToMono do no checks of
 * their own and rely on CheckFormat having passed. Failures come back as text in the result, with
 * no clip.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace engine {

namespace {

// WAV numbers are little-endian, so the loop starts at the last byte: 10 01 00 00 in hex gives
// 0x110, or 272. The caller makes sure that four bytes are there.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Brings one sample to a range of about -1 to 1. The bit count alone picks the case, since
// CheckFormat lets 32 bits through only for float and 8, 16 or 24 only for PCM.
float SampleAt(const char* at, const Format& format) {
    switch (format.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1 and 192 becomes
            // 0.5.
            return (static_cast<unsigned char>(*at) - 128) / 128.0f;
        case 16: {
            std::int16_t value;
            // Copied rather than cast, because a sample can start at an odd address.
            std::memcpy(&value, at, 2);
            return value / 32768.0f;
        }
        case 24: {
            // The top byte is taken as signed so that it carries the sign into the upper bits: FF
            // FF FF gives 65535 | -65536, which is -1.
            const std::int32_t value = (static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8) |
                                        (static_cast<signed char>(at[2]) * 65536));
            return static_cast<float>(value) / 8388608.0f;
        }
        default: {
            float value;
            std::memcpy(&value, at, 4);
            // An infinity or NaN would spoil the channel sum and has no meaningful integer value,
            // so it becomes silence.
            return std::isfinite(value) ? value : 0.0f;
        }
    }
}

std::string CheckFormat(const Format& format) {
    if (format.code != kPcm && format.code != kFloat) {
        return "the WAV file is neither PCM nor float (format " + std::to_string(format.code) + ")";
    }
    if (format.channels == 0 || format.rate == 0) {
        return "the WAV file names no channels or no rate";
    }
    const bool pcmBits = format.bits == 8 || format.bits == 16 || format.bits == 24;
    if ((format.code == kPcm && !pcmBits) || (format.code == kFloat && format.bits != 32)) {
        return "the WAV file has " + std::to_string(format.bits) + "-bit samples, which cannot be read";
    }
    return "";
}

// Scaling by 32767 on both sides keeps 1.0 within 16 bits; -1.0 becomes -32767. Clamping comes
// first because float files may go beyond full scale.
std::int16_t ToPcm16(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// Mixes the frames down to mono and brings them to the mixer's rate by linear interpolation: effects
// are authored at that rate, so this is a fallback, not a filter worth more.
std::vector<std::int16_t> ToMono(std::string_view data, const Format& format) {
    // CheckFormat has ruled out zero channels and odd bit counts, so this is at least 1 and the
    // division below is defined. An incomplete frame at the end is dropped.
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels) * (format.bits / 8);
    const std::size_t frames = data.size() / frameBytes;
    std::vector<float> mono(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (std::size_t channel = 0; channel < format.channels; ++channel) {
            sum += SampleAt(data.data() + frame * frameBytes + channel * (format.bits / 8), format);
        }
        mono[frame] = sum / static_cast<float>(format.channels);
    }
    // Source frames per output frame. At 0.5, output 3 reads position 1.5, halfway between mono[1]
    // and mono[2]; at equal rates the fraction is 0 and the samples pass through unchanged.
    const double ratio = static_cast<double>(format.rate) / AudioFormat::kSampleRate;
    const std::size_t outFrames =
        format.rate == AudioFormat::kSampleRate ? frames : static_cast<std::size_t>(std::floor(frames / ratio));
    std::vector<std::int16_t> samples;
    samples.reserve(outFrames + 1);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double source = static_cast<double>(i) * ratio;
        const std::size_t index = static_cast<std::size_t>(source);
        const float fraction = static_cast<float>(source - static_cast<double>(index));
        // Past the last frame it blends towards silence, matching the zero added after the loop.
        const float next = index + 1 < frames ? mono[index + 1] : 0.0f;
        samples.push_back(ToPcm16(mono[index] + (next - mono[index]) * fraction));
    }
    samples.push_back(0);
    return samples;
}

}  // namespace

WavDecoder::Result WavDecoder::Decode(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return {std::nullopt, "not a WAV file (no RIFF WAVE header)"};
    }
    std::optional<Format> format;
    std::optional<std::string_view> data;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps `body` within the file, so the subtraction cannot wrap.
        // Comparing this way also avoids adding an untested size to an offset.
        if (size > bytes.size() - body) {
            return {std::nullopt, "the WAV file is cut short in its \"" + std::string(id) + "\" chunk"};
        }
        if (id == "fmt " && size >= 16) {
            Format read{Read16(bytes, body), Read16(bytes, body + 2), Read32(bytes, body + 4), Read16(bytes, body + 14)};
            // The extensible form keeps the real code in the first two bytes of its subformat
            // field, at offset 24, hence the 26 bytes. A shorter chunk keeps 0xFFFE, which
            // CheckFormat refuses.
            if (read.code == kExtensible && size >= 26) {
                read.code = Read16(bytes, body + 24);
            }
            format = read;
        } else if (id == "data") {
            data = bytes.substr(body, size);
        }
        // Chunks are padded to an even length that the size leaves out: a size of 5 takes up 6
        // bytes. Unknown chunks are stepped over the same way.
        at = body + size + (size & 1);
    }
    if (!format || !data) {
        return {std::nullopt, format ? "the WAV file has no data chunk" : "the WAV file has no format chunk"};
    }
    if (std::string problem = CheckFormat(*format); !problem.empty()) {
        return {std::nullopt, problem};
    }
    AudioClip clip;
    clip.samples = ToMono(*data, *format);
    if (clip.Length() == 0) {
        return {std::nullopt, "the WAV file holds no samples"};
    }
    return {std::move(clip), ""};
}

}  // namespace engine
