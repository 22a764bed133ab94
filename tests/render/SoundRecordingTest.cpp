// The first level fought in a real window with SDL's disk audio driver recording what the mixer
// sends to the speakers, and the recording read back: every play the dump lists starts there within
// 20 ms, nothing reaches full scale, and the sounds loud enough to be told apart from the music sit
// within 6 dB of each other once each play's own volume is taken out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/FightScript.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

constexpr double kRate = 44100.0;

// The recording as mono, with running sums of its squares for quick window powers.
class Recording {
public:
    explicit Recording(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::vector<float> stereo;
        float frame[2];
        while (file.read(reinterpret_cast<char*>(frame), sizeof(frame))) {
            _peak = std::max({_peak, std::abs(frame[0]), std::abs(frame[1])});
            _mono.push_back(0.5f * (frame[0] + frame[1]));
        }
        _squares.assign(_mono.size() + 1, 0.0);
        for (std::size_t i = 0; i < _mono.size(); ++i) {
            _squares[i + 1] = _squares[i] + static_cast<double>(_mono[i]) * _mono[i];
        }
    }

    double Seconds() const { return static_cast<double>(_mono.size()) / kRate; }
    float Peak() const { return _peak; }
    // The mean power of [from, from + length) seconds.
    double Power(double from, double length) const {
        const auto begin = static_cast<std::size_t>(std::clamp(from * kRate, 0.0, static_cast<double>(_mono.size())));
        const auto end = static_cast<std::size_t>(std::clamp((from + length) * kRate, 0.0, static_cast<double>(_mono.size())));
        return end > begin ? (_squares[end] - _squares[begin]) / static_cast<double>(end - begin) : 0.0;
    }
    // The median power of the 5 ms windows of the 100 ms before `at`: what sounded before a play,
    // without letting one drum beat of the music stand for all of it.
    double Background(double at) const {
        std::vector<double> powers;
        for (double from = at - 0.1; from <= at - 0.005; from += 0.0025) {
            powers.push_back(Power(from, 0.005));
        }
        std::nth_element(powers.begin(), powers.begin() + static_cast<std::ptrdiff_t>(powers.size() / 2), powers.end());
        return powers[powers.size() / 2];
    }
    // The loudest 20 ms starting in [from, to], the measure the sound generator normalises to.
    double LoudestPower(double from, double to) const {
        double best = 0.0;
        for (double at = from; at <= to; at += 0.0025) {
            best = std::max(best, Power(at, 0.02));
        }
        return best;
    }

private:
    std::vector<float> _mono;
    std::vector<double> _squares;
    float _peak = 0.0f;
};

// Plays that began in the same block of the mixer (a hit, its zombie's death and its coins).
struct Group {
    double at = 0.0;
    double volumePower = 0.0;
    std::string sounds;
};

std::vector<Group> Groups(const nlohmann::json& recent) {
    std::vector<Group> groups;
    for (const auto& play : recent) {
        const double at = play["at"].get<double>();
        const double volume = play["volume"].get<double>();
        if (groups.empty() || at - groups.back().at > 0.001) {
            groups.push_back({at, 0.0, ""});
        }
        groups.back().volumePower += volume * volume;
        groups.back().sounds += play["sound"].get<std::string>() + " ";
    }
    return groups;
}

TEST(SoundRecordingTest, TheFirstLevelsFightIsHeardAsTheDumpSays) {
    TempDir dir;
    const auto raw = dir.Path() / "fight.raw";
    const auto dump = dir.Path() / "fight.json";
    WriteText(dir.Path() / "script.txt", std::string(FightScript::kToTheFight) +
                                             fmt::format("fight 120\nuntil WinState 10\nwait 2.5\ndump {}\n", dump.string()));
    // This run alone records; the other window tests play into the dummy driver.
    const std::string before = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    const GameRun run = RunGame({"--content", ZM_SOURCE_DIR "/content", "--data-dir", (dir.Path() / "data").string(),
                                 "--verbosity", "Errors", "--script", (dir.Path() / "script.txt").string()});
    setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadJson(dump);
    ASSERT_EQ(state["state"], "WinState");
    ASSERT_EQ(state["audio"]["device"], "disk");
    const Recording recording(raw);
    const std::vector<Group> groups = Groups(state["audio"]["recent"]);
    ASSERT_GE(groups.size(), 10u);
    ASSERT_GT(recording.Seconds(), groups.back().at + 0.4);
    EXPECT_LT(recording.Peak(), 0.99f);

    std::vector<double> levels;
    std::string measured;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        SCOPED_TRACE(fmt::format("{}at {:.3f}", group.sounds, group.at));
        // An onset: the loudest 5 ms within 20 ms of the play at least 2 dB over what sounded before
        // it (the music's beat and the tails of earlier plays).
        // A play that begins in the first 60 ms of another is masked by that one's attack (a zombie
        // rising as the shot that killed the one before still cracks): its onset is the other's.
        const double previous = i > 0 ? groups[i - 1].at : -1.0;
        if (group.at - previous >= 0.06) {
            double loudest = 0.0;
            for (double at = group.at; at <= group.at + 0.015; at += 0.0025) {
                loudest = std::max(loudest, recording.Power(at, 0.005));
            }
            EXPECT_GT(10.0 * std::log10(loudest / std::max(recording.Background(group.at), 1e-12)), 2.0);
        }

        // A level is read only where the play is heard on its own: nothing began in the 150 ms
        // before it, the next play is at least 40 ms away, and it is loud enough to stand over the
        // music (a volume of 0.4 and up).
        const double next = i + 1 < groups.size() ? groups[i + 1].at : group.at + 1.0;
        if (group.at - previous < 0.15 || next - group.at < 0.04 || group.volumePower < 0.16) {
            continue;
        }
        const double own = recording.LoudestPower(group.at, std::min(group.at + 0.4, next) - 0.02) -
                           recording.Power(group.at - 0.03, 0.03);
        levels.push_back(10.0 * std::log10(std::max(own, 1e-12) / group.volumePower));
        measured += fmt::format("{}at {:.3f}: {:.1f} dB\n", group.sounds, group.at, levels.back());
    }
    ASSERT_GE(levels.size(), 5u);
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*high - *low, 6.0) << measured;
}

}  // namespace
}  // namespace zm::test
