/*
 * Turns a level request, given by list position, by name or at random, into a scene request on the
 * LevelLoader of the same object. Position and random requests resolve to a scene name and end in
 * the by-name overloads, which give the loader callbacks into OnLevelUnloading and OnLevelLoaded.
 * Those two keep the framework's entities in step with the scene before they run the caller's own
 * callback. Callers attach that callback after the request returns, so OnLoaded and OnUnloaded
 * must follow the request they belong to.
 */
#include "persistence/LevelManager.h"

#include <fmt/format.h>

#include "engine/events/OneShot.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "framework/core/LoomEngine.h"
#include "framework/log/A.h"
#include "persistence/LevelLoader.h"

namespace Tarnwick {

namespace {
constexpr std::string_view kSender = "[LevelManager]";
}  // namespace

void LevelManager::DeclareFields(engine::FieldList<LevelManager>& fields) {
    fields.Add("levelsPreset", &LevelManager::levelsPreset).Required();
    fields.Add("entityContainerName", &LevelManager::entityContainerName);
    fields.Add("setLoadedSceneAsActive", &LevelManager::setLoadedSceneAsActive);
}

void LevelManager::Awake() {
    _loader = GetNode().GetComponent<LevelLoader>();
    // Assert takes the condition that is wrong, not the one that should hold.
    Loom::A::Assert(_loader == nullptr, "Requires LevelLoader script on the same GameObject!", kSender);
    if (_loader != nullptr) {
        // The callback is cleared before the event goes on, so one that a listener sets through
        // OnLoaded is not wiped afterwards.
        _loaderFailed = _loader->EventFailLoading.SubscribeScoped(
            [this](const std::string& sceneName, const std::string& reason) {
                _loadedCallback = nullptr;
                EventFailLoading.Raise(sceneName, reason);
            });
    }
}

LevelManager& LevelManager::LoadLevel(int levelIndex) {
    if (const LevelItem* level = LevelAt(levelIndex)) {
        LoadLevel(level->sceneName);
    }
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(int levelIndex) {
    if (const LevelItem* level = LevelAt(levelIndex)) {
        UnloadCurrentAndLoad(level->sceneName);
    }
    return *this;
}

LevelManager& LevelManager::LoadRandom() {
    return LoadLevel(NextRandomLevelIndex());
}

LevelManager& LevelManager::UnloadCurrentAndLoadRandom() {
    return UnloadCurrentAndLoad(NextRandomLevelIndex());
}

LevelManager& LevelManager::LoadLevel(std::string_view sceneName) {
    if (_loader == nullptr) {
        return *this;
    }
    LevelLoader::Callbacks callbacks;
    callbacks.finishLoading = [this] { OnLevelLoaded(); };
    TakeRequest(_loader->Load(std::string(sceneName), std::move(callbacks)));
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(std::string_view sceneName) {
    if (_loader == nullptr) {
        return *this;
    }
    LevelLoader::Callbacks callbacks;
    // Entities are removed when the unload begins, while the container of the outgoing scene can
    // still be found by name.
    callbacks.beginUnloading = [this] { OnLevelUnloading(); };
    callbacks.finishLoading = [this] { OnLevelLoaded(); };
    TakeRequest(_loader->UnloadCurrentAndLoad(std::string(sceneName), std::move(callbacks)));
    return *this;
}

// The callbacks belong to the request made just before them: a taken request starts without any
// (a failed one's never fire later), and a refused one gets none (the running one keeps its own).
void LevelManager::TakeRequest(bool taken) {
    // Kept for the OnLoaded and OnUnloaded calls that follow in the same chain.
    _requestRefused = !taken;
    if (taken) {
        _loadedCallback = nullptr;
        _unloadedCallback = nullptr;
    }
}

LevelManager& LevelManager::OnLoaded(std::function<void()> callback) {
    // With LoadLevel(0).OnLoaded(a) still running, LoadLevel(1).OnLoaded(b) drops b here; storing
    // it would replace a, which the running load still has to call.
    if (!_requestRefused) {
        _loadedCallback = std::move(callback);
    }
    return *this;
}

LevelManager& LevelManager::OnUnloaded(std::function<void()> callback) {
    if (!_requestRefused) {
        _unloadedCallback = std::move(callback);
    }
    return *this;
}

int LevelManager::TotalLevels() const {
    const LevelsPreset* preset = levelsPreset.Get();
    Loom::A::Assert(preset == nullptr, "LevelsPreset is not setted!", kSender);
    return preset != nullptr ? static_cast<int>(preset->levels.size()) : 0;
}

const std::vector<RandomLevelItem>& LevelManager::RandomLevels() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<RandomLevelItem> kNone;
    return _randomLevels ? *_randomLevels : kNone;
}

const LevelItem* LevelManager::LevelAt(int levelIndex) {
    const int total = TotalLevels();
    // A missing preset also gives a total of 0, so it is told apart here before the position is
    // judged out of bounds.
    if (levelsPreset.Get() == nullptr) {
        return nullptr;
    }
    // With three levels, 0 to 2 pass and 3 is reported as "list position 3". Negative values must
    // be stopped before the cast to an unsigned index below.
    if (levelIndex < 0 || levelIndex >= total) {
        std::string problem = fmt::format("Index of level out of bounds ({0}).", levelIndex);
        Loom::A::Warning(problem, kSender);
        EventFailLoading.Raise(fmt::format("list position {}", levelIndex), std::move(problem));
        return nullptr;
    }
    return &levelsPreset->levels[static_cast<std::size_t>(levelIndex)];
}

int LevelManager::NextRandomLevelIndex() {
    // The weights live in memory only: every launch starts again from 1.
    if (!_randomLevels) {
        // The list is built once, on the first pick; the optional tells "not built yet" from
        // "built, but no level allows random selection".
        _randomLevels.emplace();
        const int total = TotalLevels();
        for (int i = 0; i < total; ++i) {
            if (levelsPreset->levels[static_cast<std::size_t>(i)].isAllowForRandomSelection) {
                _randomLevels->push_back({i, 1.0f});
            }
        }
    }
    if (_randomLevels->empty()) {
        // Without candidates the pick falls back to the first list position.
        return 0;
    }
    float total = 0.0f;
    for (const RandomLevelItem& item : *_randomLevels) {
        total += item.probability;
    }
    return ChooseRandomLevel(*_randomLevels, engine::Random::Shared().Range(0.0f, total));
}

// Three weights of 1 cover 0 to 1, 1 to 2 and 2 to 3, so r = 1.5 picks the second item and leaves
// the weights at 1.05, 0 and 1.05.
int LevelManager::ChooseRandomLevel(std::vector<RandomLevelItem>& items, float r) {
    if (items.empty()) {
        return 0;
    }
    // Float sums can leave r a hair above the last bound; the last item takes that case.
    std::size_t chosen = items.size() - 1;
    float start = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Both ends count, so an r on a shared bound goes to the earlier item, and a sole
        // candidate whose weight is 0 still matches r = 0.
        if (start <= r && r <= start + items[i].probability) {
            chosen = i;
            break;
        }
        start += items[i].probability;
    }
    for (RandomLevelItem& item : items) {
        item.probability += kProbabilityStep;
    }
    // Reset after the loop above; done before it, the chosen item would end at kProbabilityStep
    // instead of 0.
    items[chosen].probability = 0.0f;
    return items[chosen].levelIndex;
}

void LevelManager::OnLevelLoaded() {
    // The scene becomes active before entities are initialised, so objects they create land in it.
    // If no scene has that name, the active scene stays as it was.
    if (setLoadedSceneAsActive) {
        engine::SceneManager& scenes = GetEngine()->Scenes();
        if (engine::Scene* scene = scenes.GetSceneByName(_loader->CurrentScene())) {
            scenes.SetActiveScene(*scene);
        }
    }
    Loom::Core::LoomEngine::AddEntitiesFromHierarchy(entityContainerName);
    Loom::Core::LoomEngine::Initialize();
    EventFinishLoading.Raise();
    engine::OneShot::RunOnce(_loadedCallback);
}

void LevelManager::OnLevelUnloading() {
    Loom::Core::LoomEngine::RemoveEntitiesFromHierarchy(entityContainerName);
    Loom::Core::LoomEngine::Cleanup();
    // The caller's callback runs after the framework cleanup, still at the start of the unload.
    engine::OneShot::RunOnce(_unloadedCallback);
}

}  // namespace Tarnwick
