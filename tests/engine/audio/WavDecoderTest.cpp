/*
 * Builds WAV files byte by byte in memory and checks what the decoder makes of them. Put16 and
 * Put32 write the numbers, Pcm16 packs samples, and Wav wraps the data in a header with whatever
 * format, channels, rate and bits a case asks for. Good input must give mono samples at 44100 Hz
 * plus a guard, and bad input an exact error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// Lowest byte first, as RIFF files need: 44100 is 0xAC44 and is written as 44 AC 00 00.
void Put32(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void Put16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

std::string Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                const std::string& data) {
    std::string fmt;
    Put16(fmt, format);
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, rate * channels * bits / 8);
    Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(fmt, bits);
    std::string bytes = "RIFF";
    // The RIFF size counts what follows it: "WAVE", the fmt chunk and the data chunk, each chunk
    // with its 8-byte header. Two 16-bit samples give 4 + 8 + 16 + 8 + 4 = 40.
    Put32(bytes, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    bytes += "WAVEfmt ";
    Put32(bytes, static_cast<std::uint32_t>(fmt.size()));
    bytes += fmt;
    bytes += "data";
    Put32(bytes, static_cast<std::uint32_t>(data.size()));
    return bytes + data;
}

std::string Pcm16(const std::vector<std::int16_t>& samples) {
    std::string data;
    for (std::int16_t sample : samples) {
        // The cast keeps the two's complement bits: -2000 becomes 0xF830 and is written as 30 F8.
        Put16(data, static_cast<std::uint16_t>(sample));
    }
    return data;
}

TEST(WavDecoderTest, ReadsEveryLayoutTheToolsWriteAsMonoAtTheMixersRate) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::int16_t> expected;
    };
    std::string floats;
    for (float value : {0.5f, -0.25f}) {
        char raw[4];
        // Copies the float's bit pattern and not a converted number. Full scale is 32768, so 0.5
        // should decode to 16384 and -0.25 to -8192.
        std::memcpy(raw, &value, 4);
        floats.append(raw, 4);
    }
    // 8-bit samples are unsigned with silence at 0x80, so 0xC0 is 64 above it and becomes 64 * 256
    // = 16384. In the 22050 Hz case the last value, 500, lies halfway between 1000 and the silence
    // after the end.
    const Case cases[] = {
        {"16-bit mono", Wav(1, 1, 44100, 16, Pcm16({1000, -2000, 3000})), {1000, -2000, 3000}},
        // Left and right are averaged.
        {"16-bit stereo", Wav(1, 2, 44100, 16, Pcm16({1000, 3000, -4000, 0})), {2000, -2000}},
        {"8-bit", Wav(1, 1, 44100, 8, std::string{'\x80', '\xC0'}), {0, 16384}},
        {"32-bit float", Wav(3, 1, 44100, 32, floats), {16384, -8192}},
        // Half the rate: every second sample is the mean of its neighbours.
        {"22050 Hz", Wav(1, 1, 22050, 16, Pcm16({0, 1000})), {0, 500, 1000, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavDecoder::Result result = WavDecoder::Decode(c.bytes);
        ASSERT_TRUE(result.clip) << result.error;
        std::vector<std::int16_t> expected = c.expected;
        expected.push_back(0);  // the guard sample
        ASSERT_EQ(result.clip->samples.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // A difference of 2 leaves room for rounding in the scaling, averaging and resampling.
            EXPECT_NEAR(result.clip->samples[i], expected[i], 2) << i;
        }
    }
}

TEST(WavDecoderTest, SaysWhatIsWrongWithAFileItCannotRead) {
    const std::string good = Wav(1, 1, 44100, 16, Pcm16({1, 2}));
    struct Case {
        std::string bytes;
        const char* error;
    };
    // The good file is 48 bytes long. Its first 36 end exactly after the fmt chunk, so no data
    // chunk follows, while dropping one byte leaves 3 where the data chunk announces 4. The next
    // two cases change only the bits or the format.
    const Case cases[] = {
        {"OggS and more bytes", "not a WAV file (no RIFF WAVE header)"},
        {good.substr(0, 36), "the WAV file has no data chunk"},
        {good.substr(0, good.size() - 1), "the WAV file is cut short in its \"data\" chunk"},
        {Wav(1, 1, 44100, 12, Pcm16({1, 2})), "the WAV file has 12-bit samples, which cannot be read"},
        {Wav(2, 1, 44100, 16, Pcm16({1, 2})), "the WAV file is neither PCM nor float (format 2)"},
        {Wav(1, 1, 44100, 16, ""), "the WAV file holds no samples"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WavDecoder::Decode(c.bytes).error, c.error);
    }
}

}  // namespace
}  // namespace engine
