#pragma once

#include <string>
#include <utility>

#include "engine/content/ContentReport.h"
#include "engine/runtime/ThreadPriority.h"

namespace engine {

// A scene load or unload in progress. The engine advances it once per frame (SceneLoading); the
// caller watches its progress and, for a load, decides when the built scene may enter the game.
//
// A load's progress is 0 while the file is read, 0.5 once it is read, and 0.9 once its objects are
// built; it stays at 0.9 while activation is held back. Activation adds the objects to a new scene
// (their components wake up), and the progress becomes 1 and the operation done. An unload reaches
// 0.5 when the scene's objects are destroyed and is done once they are released, at the end of
// that frame.
class AsyncSceneOperation {
public:
    enum class Kind { Load, Unload };

    static constexpr float kReadProgress = 0.5f;
    static constexpr float kBuiltProgress = 0.9f;
    static constexpr float kDestroyedProgress = 0.5f;

    AsyncSceneOperation(Kind kind, std::string sceneName, int buildIndex);

    Kind GetKind() const { return _kind; }
    const std::string& SceneName() const { return _sceneName; }
    // The scene's place in the build list; -1 for a scene the list does not name.
    int BuildIndex() const { return _buildIndex; }

    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

    // True by default; a load held back stops at 0.9 until this is set again.
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    ThreadPriority Priority() const { return _priority; }
    void SetPriority(ThreadPriority priority) { _priority = priority; }

    // Why nothing was loaded or unloaded (a scene outside the build list, a scene that is not
    // loaded); empty when the operation did its work.
    const std::string& Failure() const { return _failure; }
    // Problems in the scene's file. A file that cannot be read fails the load; one with content
    // errors is still loaded with whatever could be read.
    const ContentReport& Report() const { return _report; }

private:
    friend class SceneLoading;

    void SetProgress(float progress) { _progress = progress; }
    void Finish() {
        _progress = 1.0f;
        _done = true;
    }
    void Fail(std::string failure) {
        _failure = std::move(failure);
        Finish();
    }

    Kind _kind;
    std::string _sceneName;
    int _buildIndex;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
    ThreadPriority _priority = ThreadPriority::Normal;
    std::string _failure;
    ContentReport _report;
};

}  // namespace engine
