/*
 * Carries scene loads and unloads through stages. A request puts an entry in _pending, and the
 * per-frame Advance moves it on: a load goes through Reading, Building and AwaitingActivation, an
 * unload through Unloading and Releasing. Requests that cannot work come back already failed and
 * are not queued. A load requested during one frame's Update has its read collected in the next
 * frame and its objects built in the one after.
 */
#include "engine/runtime/SceneLoading.h"

#include <fmt/format.h>
#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// The json is empty when the read failed. The worker fills this separate report, so it does not
// touch the operation's own one while the caller may be looking at it.
struct ReadResult {
    std::optional<nlohmann::json> json;
    ContentReport report;
};

enum class Stage { Reading, Building, AwaitingActivation, Unloading, Releasing };

void CopyProblems(const ContentReport& from, ContentReport& to) {
    for (const ContentProblem& problem : from.Problems()) {
        if (problem.Severity == ContentSeverity::Warning) {
            to.Warning(problem.File, problem.Path, problem.Text);
        } else {
            to.Error(problem.File, problem.Path, problem.Text);
        }
    }
}

}  // namespace

// The operation is shared with the caller; the other members hold what one stage leaves for the
// next. An unload uses just the operation and the stage.
struct SceneLoading::Pending {
    std::shared_ptr<AsyncSceneOperation> operation;
    Stage stage = Stage::Reading;
    std::string contentPath;
    std::future<ReadResult> read;
    std::optional<nlohmann::json> json;
    SceneFile built;
};

SceneLoading::SceneLoading(SceneManager& scenes) : _scenes(scenes) {}

SceneLoading::~SceneLoading() {
    CancelAll();
}

void SceneLoading::SetContent(const ContentRoot* root, const SceneLoader* loader) {
    // Both must outlive the loads in progress. A running read keeps the root it captured, while
    // Build uses whichever loader is set by then.
    _root = root;
    _loader = loader;
}

std::shared_ptr<AsyncSceneOperation> SceneLoading::LoadSceneAsync(std::string_view sceneName) {
    const int buildIndex = _catalog.BuildIndexOf(sceneName);
    auto operation = std::make_shared<AsyncSceneOperation>(AsyncSceneOperation::Kind::Load,
                                                           std::string(sceneName), buildIndex);
    operation->SetPriority(_priority);
    if (buildIndex < 0) {
        operation->Fail(fmt::format("The build list has no scene `{}`.", sceneName));
        return operation;
    }
    if (_root == nullptr || _loader == nullptr) {
        operation->Fail(fmt::format("There is no content to load scene `{}` from.", sceneName));
        return operation;
    }
    auto pending = std::make_unique<Pending>();
    pending->operation = operation;
    pending->contentPath = _catalog.At(buildIndex)->ContentPath;
    // The worker only reads and parses: creating objects touches the scene graph, main thread only.
    pending->read = std::async(std::launch::async, [root = _root, path = pending->contentPath] {
        ReadResult result;
        result.json = root->ReadJson(path, result.report);
        return result;
    });
    _pending.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncSceneOperation> SceneLoading::UnloadSceneAsync(std::string_view sceneName) {
    Scene* scene = _scenes.GetSceneByName(sceneName);
    auto operation =
        std::make_shared<AsyncSceneOperation>(AsyncSceneOperation::Kind::Unload, std::string(sceneName),
                                              scene != nullptr ? scene->BuildIndex() : -1);
    operation->SetPriority(_priority);
    if (scene == nullptr) {
        operation->Fail(fmt::format("There is no loaded scene `{}` to unload.", sceneName));
        return operation;
    }
    auto pending = std::make_unique<Pending>();
    pending->operation = operation;
    // The entry keeps the name through its operation, not the Scene pointer, since the scene may
    // be gone before Unload runs.
    pending->stage = Stage::Unloading;
    _pending.push_back(std::move(pending));
    return operation;
}

void SceneLoading::Advance() {
    // Operations requested while advancing (a scene's Awake may ask for one) wait for the next frame.
    const std::size_t count = _pending.size();
    // Uses an index, since a new request may grow _pending and invalidate iterators. Entries are
    // held by pointer, so the Pending in hand stays put.
    for (std::size_t i = 0; i < count; ++i) {
        Advance(*_pending[i]);
    }
    // Done entries are erased after the loop, so indices do not shift under it.
    std::erase_if(_pending,
                  [](const std::unique_ptr<Pending>& pending) { return pending->operation->IsDone(); });
}

void SceneLoading::Advance(Pending& pending) {
    switch (pending.stage) {
        case Stage::Reading:
            CollectRead(pending);
            break;
        case Stage::Building:
            Build(pending);
            break;
        case Stage::AwaitingActivation:
            Activate(pending);
            break;
        case Stage::Unloading:
            Unload(pending);
            break;
        case Stage::Releasing:
            // The objects were released at the end of the previous frame, and the scene with them.
            pending.operation->Finish();
            break;
    }
}

void SceneLoading::CollectRead(Pending& pending) {
    // Blocks until the worker is done and leaves the future invalid, so CancelAll will not wait on
    // it again.
    ReadResult result = pending.read.get();
    AsyncSceneOperation& operation = *pending.operation;
    CopyProblems(result.report, operation._report);
    if (!result.json) {
        operation.Fail(fmt::format("The file of scene `{}` could not be read.", operation.SceneName()));
        return;
    }
    pending.json = std::move(result.json);
    pending.stage = Stage::Building;
    operation.SetProgress(AsyncSceneOperation::kReadProgress);
}

void SceneLoading::Build(Pending& pending) {
    pending.built = _loader->Build(*pending.json, pending.contentPath, pending.operation->_report);
    pending.json.reset();
    pending.stage = Stage::AwaitingActivation;
    pending.operation->SetProgress(AsyncSceneOperation::kBuiltProgress);
    // Tried at once, so an allowed load is built and activated in the same frame, its progress
    // passing from 0.9 straight to 1.
    Activate(pending);
}

void SceneLoading::Activate(Pending& pending) {
    AsyncSceneOperation& operation = *pending.operation;
    // The stage stays AwaitingActivation, so the next Advance asks again; the built objects belong
    // to the entry meanwhile.
    if (!operation.AllowSceneActivation()) {
        return;
    }
    Scene& scene = _scenes.CreateScene(operation.SceneName(), operation.BuildIndex());
    for (auto& root : pending.built.Roots) {
        scene.AddRoot(std::move(root));
    }
    pending.built.Roots.clear();
    operation.Finish();
}

void SceneLoading::Unload(Pending& pending) {
    AsyncSceneOperation& operation = *pending.operation;
    Scene* scene = _scenes.GetSceneByName(operation.SceneName());
    if (scene == nullptr) {
        // Unloaded by someone else meanwhile: nothing is left to destroy.
        operation.Finish();
        return;
    }
    _scenes.UnloadScene(*scene);
    // The objects still await the release at the end of the frame, so the operation finishes on
    // the next Advance.
    pending.stage = Stage::Releasing;
    operation.SetProgress(AsyncSceneOperation::kDestroyedProgress);
}

void SceneLoading::CancelAll() {
    // Running workers still use the content root, so they are waited for. Unloads and collected
    // reads have no valid future. Operations dropped here are not marked done.
    for (auto& pending : _pending) {
        if (pending->read.valid()) {
            pending->read.wait();
        }
    }
    _pending.clear();
}

}  // namespace engine
