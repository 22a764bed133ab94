#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/AsyncSceneOperation.h"
#include "engine/runtime/ThreadPriority.h"
#include "engine/scene/SceneCatalog.h"

namespace engine {

class ContentRoot;
class SceneLoader;
class SceneManager;

// Asynchronous, additive scene loading and unloading by name, through the build list.
//
// A load reads its file on a worker thread and builds the objects on the main thread a frame
// later, then waits until the caller allows activation. The frame that collects a read waits for
// it if the worker is not finished yet: the frame on which a scene appears must never depend on the
// speed of the machine, or headless runs would stop repeating exactly.
//
// The engine calls Advance once per frame, before the components' Start and Update, so a scene
// activated there is updated in the same frame.
class SceneLoading {
public:
    explicit SceneLoading(SceneManager& scenes);
    ~SceneLoading();
    SceneLoading(const SceneLoading&) = delete;
    SceneLoading& operator=(const SceneLoading&) = delete;

    // Where scene files are read from and how they become objects; not owned. Until both are set,
    // every load fails.
    void SetContent(const ContentRoot* root, const SceneLoader* loader);

    SceneCatalog& Catalog() { return _catalog; }
    const SceneCatalog& Catalog() const { return _catalog; }

    // Given to each operation as it starts. One file is read per load, so there is nothing for it
    // to rank against yet; it is kept so that content can state it.
    ThreadPriority BackgroundLoadingPriority() const { return _priority; }
    void SetBackgroundLoadingPriority(ThreadPriority priority) { _priority = priority; }

    // Adds the scene beside the loaded ones. A name outside the build list gives an operation that
    // is already done, with its failure.
    std::shared_ptr<AsyncSceneOperation> LoadSceneAsync(std::string_view sceneName);
    // Destroys the objects of the loaded scene of that name and forgets the scene.
    std::shared_ptr<AsyncSceneOperation> UnloadSceneAsync(std::string_view sceneName);

    std::size_t PendingCount() const { return _pending.size(); }

    void Advance();
    // Drops every operation in progress (waiting for reads still running); their built objects never
    // enter a scene.
    void CancelAll();

private:
    struct Pending;

    void Advance(Pending& pending);
    void CollectRead(Pending& pending);
    void Build(Pending& pending);
    void Activate(Pending& pending);
    void Unload(Pending& pending);

    SceneManager& _scenes;
    const ContentRoot* _root = nullptr;
    const SceneLoader* _loader = nullptr;
    SceneCatalog _catalog;
    ThreadPriority _priority = ThreadPriority::Normal;
    std::vector<std::unique_ptr<Pending>> _pending;
};

}  // namespace engine
