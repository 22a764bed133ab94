// What the real program lets a player hear, headless on the null device: the board, the fight and
// the win each show their sounds in the dump's audio section, and the settings turn sound and
// vibration off for good.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/format.h>

#include "support/FightScript.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

std::set<std::string> Heard(const nlohmann::json& dump) {
    std::set<std::string> sounds;
    for (const auto& play : dump["audio"]["recent"]) {
        sounds.insert(play["sound"].get<std::string>());
    }
    return sounds;
}

GameRun Play(const TempDir& dir, const std::string& name, const std::string& script) {
    WriteText(dir.Path() / name, script);
    return RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--script", (dir.Path() / name).string()});
}

void ExpectHeard(const nlohmann::json& dump, std::initializer_list<const char*> sounds) {
    const std::set<std::string> heard = Heard(dump);
    for (const char* sound : sounds) {
        EXPECT_TRUE(heard.contains(sound)) << sound << " is not among " << dump["audio"]["recent"].dump();
    }
}

// The first level from the lobby to its win: the board's purchase and merge (to the DEagle, whose
// shots are the heavy pistol's), the fight's shots, hits, groans and coins, and the victory.
TEST(SoundRunTest, TheBoardTheFightAndTheWinAreHeard) {
    TempDir dir;
    const std::string board = fmt::format("dump {}\n", (dir.Path() / "board.json").string());
    std::string script = FightScript::kToTheFight;
    script.insert(script.find("tap CloseButton0"), board);
    script += FightScript::FirstLevel(50, fmt::format("dump {}\n", (dir.Path() / "fight.json").string()))
                  .substr(std::string(FightScript::kToTheFight).size());
    script += fmt::format("until WinState 30\nwait 1\ndump {}\n", (dir.Path() / "win.json").string());
    const GameRun run = Play(dir, "level.txt", script);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json boardDump = ReadJson(dir.Path() / "board.json");
    EXPECT_EQ(boardDump["audio"]["device"], "null");
    EXPECT_EQ(boardDump["audio"]["music"], "CalmLoop");
    ExpectHeard(boardDump, {"ButtonClick", "Purchase", "IconPickUp", "IconMerge", "RevealFanfare"});

    const nlohmann::json fight = ReadJson(dir.Path() / "fight.json");
    EXPECT_EQ(fight["audio"]["music"], "FightLoop");
    ExpectHeard(fight, {"ShotHeavyPistol", "HitFlesh", "ZombieDie", "CoinHop", "CoinsFlyIn"});
    EXPECT_FALSE(Heard(fight).contains("ShotPistol"));

    const nlohmann::json win = ReadJson(dir.Path() / "win.json");
    ASSERT_EQ(win["state"], "WinState");
    ExpectHeard(win, {"ShotHeavyPistol", "CoinsFlyIn", "VictorySting"});
    EXPECT_LE(win["audio"]["recent"].size(), 50u);
}

// Sound and vibration switched off in the lobby's settings: from that tap on nothing plays and
// nothing buzzes, and the next start keeps both off.
TEST(SoundRunTest, SoundAndVibrationOffStayOffAfterARestart) {
    TempDir dir;
    const GameRun first = Play(dir, "first.txt", fmt::format(
        "until LobbyState\nwait 1.2\ntap SettingsButton\nwait 0.3\ntap SoundToggle\ntap VibrationToggle\n"
        "tap SettingsCloseButton\ntap StartButton\nuntil MergeState\nwait 1\ndump {}\n",
        (dir.Path() / "first.json").string()));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const nlohmann::json off = ReadJson(dir.Path() / "first.json");
    EXPECT_EQ(off["save"]["enableSounds"], false);
    EXPECT_EQ(off["save"]["enableVibro"], false);
    EXPECT_EQ(off["audio"]["enabled"], false);
    EXPECT_EQ(off["audio"]["voices"], 0);
    // Only the settings button's click was heard, before the sound went off.
    ASSERT_EQ(off["audio"]["recent"].size(), 1u) << off["audio"].dump();
    EXPECT_EQ(off["audio"]["recent"][0]["sound"], "ButtonClick");

    const GameRun second = Play(dir, "second.txt", fmt::format(
        "until LobbyState\nwait 1.2\ntap StartButton\nuntil MergeState\nwait 1\ntap BuyButton\nwait 0.5\n"
        "drag Cell1 Cell0 0.4\nwait 1.5\ndump {}\n", (dir.Path() / "second.json").string()));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const nlohmann::json restarted = ReadJson(dir.Path() / "second.json");
    EXPECT_EQ(restarted["audio"]["enabled"], false);
    EXPECT_TRUE(restarted["audio"]["recent"].empty()) << restarted["audio"].dump();
    EXPECT_TRUE(restarted["haptics"].empty()) << restarted["haptics"].dump();
    EXPECT_EQ(restarted["save"]["boughtWeapons"], 1);
}

// The pause screen's switches are the same settings: Sound off there silences the game at once,
// and the lobby's settings panel shows it off.
TEST(SoundRunTest, ThePauseScreenTurnsSoundOffToo) {
    TempDir dir;
    const GameRun run = Play(dir, "pause.txt", fmt::format(
        "until LobbyState\nwait 1.2\nkey escape\nframes 3\ntap SoundToggle\ndump {}\nkey escape\nframes 3\n"
        "tap SettingsButton\nframes 3\ndump {}\n",
        (dir.Path() / "paused.json").string(), (dir.Path() / "lobby.json").string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json paused = ReadJson(dir.Path() / "paused.json");
    EXPECT_EQ(paused["paused"], true);
    EXPECT_EQ(paused["audio"]["enabled"], false);
    EXPECT_EQ(paused["save"]["enableSounds"], false);
    const nlohmann::json lobby = ReadJson(dir.Path() / "lobby.json");
    EXPECT_EQ(lobby["paused"], false);
    EXPECT_TRUE(lobby["audio"]["recent"].empty()) << lobby["audio"].dump();
    bool shownOff = false;
    for (const auto& element : lobby["ui"]) {
        shownOff = shownOff || element.dump().find("SOUND: OFF") != std::string::npos;
    }
    EXPECT_TRUE(shownOff) << lobby["ui"].dump();
}

}  // namespace
}  // namespace zm::test
