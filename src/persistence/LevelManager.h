#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "persistence/LevelsPreset.h"
#include "persistence/RandomLevelItem.h"

namespace Tarnwick {

class LevelLoader;

// Knows the ordered level list, loads a level by list position or by name, or picks one at random
// with weights that keep recent levels from coming back at once, and reports a completed load
// through a one-shot callback. The scene work is the LevelLoader's, on the same object.
//
// One load or unload-then-load runs at a time and nothing is queued: the loader refuses a request
// made while one runs (it logs which), and the running one keeps its callbacks.
class LevelManager : public engine::Component {
public:
    // What random selection adds to every weight on each pick, so a level passed over grows likelier.
    static constexpr float kProbabilityStep = 0.05f;

    // --- settings (authored on the boot object) ---
    engine::RecordRef<LevelsPreset> levelsPreset;
    // The scene object whose framework entities are registered after a load and removed before an
    // unload.
    std::string entityContainerName = "Stage";
    // This game relies on it: level objects are created in the active scene.
    bool setLoadedSceneAsActive = true;

    // Raised after each completed load, before the loaded callback.
    engine::Event<> EventFinishLoading;
    // Raised when a requested level cannot be loaded, with what was asked for (the scene's name, or
    // the list position that has no level) and why. The loaded callback then never runs.
    engine::Event<std::string, std::string> EventFailLoading;

    // Every operation returns the manager, so calls chain: manager.LoadLevel(0).OnLoaded(...).
    LevelManager& LoadLevel(int levelIndex);
    LevelManager& UnloadCurrentAndLoad(int levelIndex);
    LevelManager& LoadRandom();
    LevelManager& UnloadCurrentAndLoadRandom();
    LevelManager& LoadLevel(std::string_view sceneName);
    LevelManager& UnloadCurrentAndLoad(std::string_view sceneName);
    // The one-shot callbacks of the request made just before; dropped if the loader refused it.
    LevelManager& OnLoaded(std::function<void()> callback);
    LevelManager& OnUnloaded(std::function<void()> callback);

    int TotalLevels() const;

    LevelLoader* Loader() const { return _loader; }
    // Empty until the first random pick.
    const std::vector<RandomLevelItem>& RandomLevels() const;

    // Draws the list position among the items, with r in [0, total weight]: the first item whose
    // share of the running sum holds r. Then every weight grows by kProbabilityStep and the chosen
    // one drops to 0, so it cannot come next unless it is the only candidate.
    static int ChooseRandomLevel(std::vector<RandomLevelItem>& items, float r);

    static void DeclareFields(engine::FieldList<LevelManager>& fields);

protected:
    void Awake() override;

private:
    const LevelItem* LevelAt(int levelIndex);
    int NextRandomLevelIndex();
    void OnLevelLoaded();
    void OnLevelUnloading();
    void TakeRequest(bool taken);

    LevelLoader* _loader = nullptr;
    std::optional<std::vector<RandomLevelItem>> _randomLevels;
    std::function<void()> _loadedCallback;
    std::function<void()> _unloadedCallback;
    bool _requestRefused = false;
    engine::Subscription _loaderFailed;
};

}  // namespace Tarnwick
