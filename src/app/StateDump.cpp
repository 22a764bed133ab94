/*
 * Gathers one ordered JSON object from the engine clock, the state machine, the save and the
 * loaded level, then writes such an object as indented text. Build and Write are separate steps,
 * and the caller carries the JSON from one to the other. Each link from the game down to a
 * manager, loader or controller may be null: the program's own keys still appear, holding null,
 * false, -1, an empty list or default save values, so a reader can rely on their presence.
 */
#include "app/StateDump.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "combat/LevelDesignController.h"
#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "engine/runtime/Engine.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBox.h"

namespace app {

namespace {

// Where the loaded level sits in the list, and how far the player is into it.
void AddLevelProgress(nlohmann::ordered_json& level, const Tarnwick::Game* game,
                      const Tarnwick::LevelManager* manager, const Tarnwick::LevelLoader* loader) {
    // Set to null first, so the key exists and keeps its place in the ordered object even when no
    // level matches below.
    level["listPosition"] = nullptr;
    const Tarnwick::LevelsPreset* preset = manager != nullptr ? manager->levelsPreset.Get() : nullptr;
    if (preset != nullptr && loader != nullptr && loader->HasScene()) {
        // The position counts from 0 and the first match wins: with scenes A, B, B and B loaded,
        // the result is 1. A scene outside the list leaves null.
        for (std::size_t i = 0; i < preset->levels.size(); ++i) {
            if (preset->levels[i].sceneName == loader->CurrentScene()) {
                level["listPosition"] = i;
                break;
            }
        }
    }
    const Tarnwick::GlobalStateMachine* flow = game != nullptr ? game->GetSM() : nullptr;
    const Tarnwick::LevelDesignController* controller =
        flow != nullptr ? flow->StatesData().LevelController.Get() : nullptr;
    level["stage"] = nullptr;
    level["stages"] = nullptr;
    level["firstStageHasMerge"] = nullptr;
    if (controller != nullptr) {
        level["stage"] = controller->CurrentPlayerStage;
        level["stages"] = controller->Stages.size();
        // front() on an empty vector is undefined, so a controller without stages gives `stages` 0
        // and leaves `firstStageHasMerge` null.
        if (!controller->Stages.empty()) {
            level["firstStageHasMerge"] = controller->Stages.front().HasMergeOnStage;
        }
    }
}

nlohmann::ordered_json FlowState(const Tarnwick::Game* game) {
    const Tarnwick::GlobalStateMachine* flow = game != nullptr ? game->GetSM() : nullptr;
    const std::string_view name = flow != nullptr ? flow->ActiveStateName() : std::string_view();
    // No game, no state machine and an unnamed state all come out as null, never as an empty
    // string.
    return name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::string(name));
}

nlohmann::ordered_json LevelState(const engine::Engine& engine, const Tarnwick::Game* game) {
    const Tarnwick::LevelManager* manager = game != nullptr ? game->GetLevelManager() : nullptr;
    const Tarnwick::LevelLoader* loader = manager != nullptr ? manager->Loader() : nullptr;
    nlohmann::ordered_json level;
    level["scene"] = nullptr;
    if (loader != nullptr && !loader->CurrentScene().empty()) {
        level["scene"] = loader->CurrentScene();
    }
    level["hasScene"] = loader != nullptr && loader->HasScene();
    level["history"] = loader != nullptr ? loader->scenesHistory : std::vector<std::string>{};
    const engine::Scene* active = engine.Scenes().ActiveScene();
    level["activeScene"] = nullptr;
    if (active != nullptr) {
        level["activeScene"] = active->Name();
    }
    // -1 stands in when there is no active scene; `activeScene` is null in that case.
    level["activeBuildIndex"] = active != nullptr ? active->BuildIndex() : -1;
    AddLevelProgress(level, game, manager, loader);
    return level;
}

}  // namespace

nlohmann::ordered_json StateDump::Build(const engine::Engine& engine, const Tarnwick::Game* game) {
    const engine::Time& time = engine.GetTime();
    nlohmann::ordered_json state;
    state["frame"] = time.FrameCount();
    state["time"] = time.TimeSinceStart();
    state["unscaledTime"] = time.RealtimeSinceStartup();
    state["timeScale"] = time.TimeScale();
    state["state"] = FlowState(game);
    // Without a game a default SaveBox is read instead, so the save section has the same keys
    // either way.
    const Tarnwick::SaveBox saved = game != nullptr ? game->mainSB : Tarnwick::SaveBox{};
    // An explicit object prints as {} if there are no fields; a default-constructed value would
    // print as null.
    nlohmann::ordered_json save = nlohmann::ordered_json::object();
    for (const Tarnwick::SaveBox::Field& field : Tarnwick::SaveBox::Fields()) {
        if (field.IsBool()) {
            save[std::string(field.Key())] = field.GetBool(saved);
        } else {
            save[std::string(field.Key())] = field.GetInt(saved);
        }
    }
    state["save"] = std::move(save);
    state["level"] = LevelState(engine, game);
    // The registered sections go into the same top-level object, after the program's own keys.
    engine.DumpSections().WriteTo(state);
    return state;
}

std::string StateDump::Write(const std::string& path, const nlohmann::ordered_json& state) {
    std::ofstream file(path, std::ios::trunc);
    if (!file) {
        // errno is read straight after the failed open, before another call can change it.
        return fmt::format("{}: cannot write the state dump: {}", path, std::strerror(errno));
    }
    file << state.dump(2) << '\n';
    // Closing flushes what is still buffered, so a full disk may only show here. The stream has to
    // be tested after this call, not before it.
    file.close();
    if (!file) {
        return fmt::format("{}: cannot write the state dump", path);
    }
    return {};
}

}  // namespace app
