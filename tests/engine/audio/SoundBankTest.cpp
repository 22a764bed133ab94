/*
 * Loads a sound bank from a temporary content folder that mixes usable, broken and missing files.
 * It then checks which entries can be found and what the report says about the others. A faulty
 * entry adds its line to the report and loading goes on, so a single Load covers all the cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "support/TempDir.h"

namespace engine {
namespace {

std::string TinyWav() {
    // 44100 Hz, mono, 16-bit, two samples.
    const unsigned char bytes[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                   1,   0,   1,   0,   0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                                   'd', 'a', 't', 'a', 4, 0, 0, 0, 0x10, 0, 0x20, 0};
    // The length is passed explicitly because the data contains zero bytes, and a string built
    // from the pointer alone would end at the first one.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

TEST(SoundBankTest, ReadsItsSoundsAndNamesEveryFileItCannotUse) {
    zm::test::TempDir dir;
    dir.Write("audio/sfx/Good.wav", TinyWav());
    dir.Write("audio/sfx/Broken.wav", "not audio");
    dir.Write("audio/music/Broken.ogg", "not audio either");
    // "Bad" carries two faults, an unreadable file and a priority above 255, and both must be
    // reported. "Variants" pairs a good file with a missing one.
    dir.Write("audio/Sounds.json", R"({
        "sounds": {
            "Shot": {"files": ["audio/sfx/Good.wav"], "volume": 0.8, "priority": 200, "maxInstances": 3},
            "Variants": {"files": ["audio/sfx/Good.wav", "audio/sfx/Missing.wav"]},
            "Bad": {"files": ["audio/sfx/Broken.wav"], "priority": 300},
            "Empty": {"files": []}
        },
        "music": {"Loop": {"file": "audio/music/Broken.ogg"}}
    })");
    ContentReport report;
    SoundBank bank;
    bank.Load(ContentRoot(dir.Path()), report);

    const SoundDefinition* shot = bank.FindSound("Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->volume, 0.8f);
    EXPECT_EQ(shot->priority, 200);
    EXPECT_EQ(shot->maxInstances, 3);
    ASSERT_EQ(shot->clips.size(), 1u);
    // Length counts the two real samples and leaves out the guard.
    EXPECT_EQ(shot->clips[0]->Length(), 2u);
    // A sound with a file it cannot use is left out whole.
    EXPECT_EQ(bank.FindSound("Variants"), nullptr);
    EXPECT_EQ(bank.FindSound("Bad"), nullptr);
    EXPECT_EQ(bank.FindMusic("Loop"), nullptr);
    // The vectors are compared in order. Sounds are reported as Bad, Empty, Variants, which is not
    // their order in the JSON, and music follows them. Within Bad, the file comes before the
    // priority.
    const std::vector<std::string> expected = {
        "content/audio/sfx/Broken.wav: not a WAV file (no RIFF WAVE header)",
        "content/audio/Sounds.json: sounds.Bad.priority: must lie between 0 and 255",
        "content/audio/Sounds.json: sounds.Empty.files: expected a list of one or more WAV files, got an array",
        "content/audio/sfx/Missing.wav: file not found",
        "content/audio/music/Broken.ogg: not an OGG Vorbis file (stb_vorbis error 30)",
    };
    EXPECT_EQ(report.Lines(), expected);
}

}  // namespace
}  // namespace engine
