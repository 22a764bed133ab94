/*
 * Plays each level in a child process of the program itself and judges it by the state file that
 * child leaves behind. For each entry of the level list, Run gives PlayLevel a folder of its own;
 * PlayLevel writes a save and a script there, runs the program on them and turns its output and
 * dumped state into an Outcome. The save and script must be complete on disk before the child
 * starts. Run prints the outcomes and counts the levels that reached neither WinState nor
 * LoseState.
 */
#include "app/PlayCheck.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/GameContent.h"
#include "combat/LevelDesignController.h"
#include "data/LevelsDataContainer.h"
#include "engine/content/SceneLoader.h"
#include "engine/storage/KeyValueStore.h"
#include "merge/MergeFieldSaver.h"
#include "persistence/LevelsPreset.h"
#include "persistence/SaveBox.h"
#include "persistence/SaveBoxLoader.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Makes one shell word of the text, since popen hands the command to a shell. Inside single quotes
// only the quote itself is special, so each one closes the string, adds an escaped quote and
// reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The stages' merge flags as the level file has them (the first stage's decides whether the
// lobby leads to the board).
std::vector<bool> MergeStages(GameContent& content, const std::string& scenePath) {
    // Load needs a report to write to; what lands in this one is dropped.
    engine::ContentReport ignored;
    const engine::SceneFile scene = content.Scenes().Load(scenePath, ignored);
    std::vector<bool> merges;
    for (const auto& root : scene.Roots) {
        if (const auto* level = root->GetComponentInChildren<Tarnwick::LevelDesignController>(true)) {
            for (const Tarnwick::StageData& stage : level->Stages) {
                merges.push_back(stage.HasMergeOnStage);
            }
            // The first root that holds a controller supplies the stages. With no controller under
            // any root the list stays empty, which Script treats as a level without boards.
            break;
        }
    }
    return merges;
}

// The last line the program wrote about itself ("zombie-merge: script.txt:9: fight: soft-locked...").
std::string LastProgramLine(const std::string& output) {
    std::string last;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        // A last line without a newline still counts: it ends where the output ends.
        end = end == std::string::npos ? output.size() : end;
        const std::string line = output.substr(start, end - start);
        if (line.starts_with("zombie-merge: ")) {
            // 14 is the length of the prefix tested above, its trailing space included.
            last = line.substr(14);
        }
        start = end + 1;
    }
    return last;
}

}  // namespace

// Builds the script from the merge flags. Flags {true, false, true} give lobby, board, fight,
// board, fight: the middle stage adds nothing because the fight before it runs on. {false, false},
// or no flags, gives the lobby and a single fight. The level list must exist and index must lie
// within it; Run sees to both.
std::string PlayCheck::Script(GameContent& content, int index) {
    const auto* levels = content.Data().Records().Find<Tarnwick::LevelsPreset>(Tarnwick::LevelsPreset::kPath);
    const std::string scene = Tarnwick::LevelsPreset::ScenePath(levels->levels[static_cast<std::size_t>(index)].sceneName);
    const std::vector<bool> merges = MergeStages(content, scene);
    constexpr const char* kThroughTheBoard = "until MergeState 2\nwait 1\ntap PlayButton\n";
    std::string script = "until LobbyState 30\nwait 1.2\ntap StartButton\n";
    if (!merges.empty() && merges.front()) {
        script += kThroughTheBoard;
    }
    // Each fight command gets the whole of kLevelSeconds, so a level with several boards can run
    // longer than that in total.
    script += fmt::format("until ShootState 5\nfight {:g}\n", kLevelSeconds);
    // The hand's fight goes on across the runs between stages and stops where a board opens.
    for (std::size_t stage = 1; stage < merges.size(); ++stage) {
        // Starts from stage 1, as the first stage's board and fight are already in the script.
        if (merges[stage]) {
            script += kThroughTheBoard;
            script += fmt::format("until ShootState 5\nfight {:g}\n", kLevelSeconds);
        }
    }
    return script;
}

void PlayCheck::WriteSave(GameContent& content, int index, const fs::path& file) {
    engine::KeyValueStore storage;
    storage.Open(file);
    // One commit, as the game's own save points make.
    storage.BeginBatch();
    // The level is named by its zero-based place in the list, while the display index is one
    // higher: index 0 is stored with display index 1.
    Tarnwick::SaveBox save;
    save.levelIndex = index;
    save.lastLevelID = index;
    save.displayLevelIndex = index + 1;
    save.isPassedTutorial = true;
    Tarnwick::SaveBoxLoader::Write(storage, save);
    // The weapon the level is tuned for, so that the fight is the one a player on time has.
    const auto* expected = content.Data().Configs().LevelsDataContainer.Get();
    // Without the levels data the board still gets a weapon, the Glock_17, in cell 0.
    const auto weapon = expected != nullptr ? expected->GetExpectedWeaponByLevelID(index) : Tarnwick::WeaponType::Glock_17;
    storage.SetInt(Tarnwick::MergeFieldSaver::CellKey(0), static_cast<std::int32_t>(weapon));
    storage.EndBatch();
    // Closed before PlayLevel starts the child, which is given this folder as its data directory.
    storage.Close();
}

PlayCheck::Outcome PlayCheck::PlayLevel(GameContent& content, int index, const fs::path& folder) const {
    fs::create_directories(folder / "data");
    WriteSave(content, index, folder / "data" / "save.db");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child reads it.
    std::ofstream(folder / "play.txt") << Script(content, index);
    const fs::path dump = folder / "end.json";
    // The seed depends only on the index (level 0 runs with seed 1), so a repeated check plays a
    // level with the same seed. 2>&1 brings error output into the pipe too, where LastProgramLine
    // looks for the reason.
    const std::string command =
        fmt::format("{} --headless --seed {} --content {} --data-dir {} --script {} --dump-state {} 2>&1",
                    Quote(_program.string()), index + 1, Quote(_content.string()), Quote((folder / "data").string()),
                    Quote((folder / "play.txt").string()), Quote(dump.string()));
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads until the pipe is drained, so the child never blocks on a full pipe; chunks are
        // appended by length, as fread adds no terminator.
        for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, read);
        }
        pclose(pipe);
    }
    Outcome outcome;
    outcome.reason = LastProgramLine(output);
    // "<folder>/play.txt:8: fight: soft-locked: ..." reads better without the script's own place.
    if (const std::string place = (folder / "play.txt").string() + ":"; outcome.reason.starts_with(place)) {
        // The search begins after the script's path, so a ": " inside the folder name cannot
        // match. From "<folder>/play.txt:8: fight: soft-locked" it finds the colon after 8 and
        // leaves "fight: soft-locked".
        const std::size_t colon = outcome.reason.find(": ", place.size());
        outcome.reason = colon == std::string::npos ? outcome.reason : outcome.reason.substr(colon + 2);
    }
    std::ifstream dumped(dump);
    // With exceptions off, a missing or malformed dump gives a discarded value, which is not an
    // object, so the level counts as not ended instead of aborting the check.
    const nlohmann::json state = nlohmann::json::parse(dumped, nullptr, false);
    if (state.is_object()) {
        outcome.state = state.value("state", "");
        outcome.seconds = state.value("time", 0.0f);
        outcome.ended = outcome.state == "WinState" || outcome.state == "LoseState";
    } else if (outcome.reason.empty()) {
        // Only fills the gap: a message from the program itself says more and is kept.
        outcome.reason = "the run wrote no state";
    }
    return outcome;
}

int PlayCheck::Run(GameContent& content) const {
    using Tarnwick::LevelsPreset;
    const auto* levels = content.Data().Records().Find<LevelsPreset>(LevelsPreset::kPath);
    if (levels == nullptr) {
        return 0;
    }
    // The process id keeps checks that run at the same time out of each other's folders.
    const fs::path work = fs::temp_directory_path() / fmt::format("zm-play-check-{}", ::getpid());
    int stuck = 0;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
        const std::string& name = levels->levels[i].sceneName;
        const Outcome outcome = PlayLevel(content, static_cast<int>(i), work / std::to_string(i));
        if (outcome.ended) {
            std::printf("%s: %s after %.1f s of game time\n", name.c_str(),
                        outcome.state == "WinState" ? "won" : "lost", outcome.seconds);
        } else {
            ++stuck;
            std::printf("content/%s: %s cannot be won or lost: %s (at %.1f s, in %s)\n",
                        LevelsPreset::ScenePath(name).c_str(), name.c_str(), outcome.reason.c_str(), outcome.seconds,
                        outcome.state.empty() ? "no state" : outcome.state.c_str());
        }
        // Shows each result as soon as its level is done, even when stdout is a file or pipe and
        // would be buffered.
        std::fflush(stdout);
    }
    std::error_code ignored;
    // The error code overload does not throw on a file system error, so a folder that cannot be
    // removed leaves the count intact.
    fs::remove_all(work, ignored);
    return stuck;
}

}  // namespace app
