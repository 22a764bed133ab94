#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;

// The loaded scenes, the active one, and the searches across all of them. Scenes are searched in
// load order, each depth-first in hierarchy order.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : _engine(engine) {}
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Scene& CreateScene(std::string name, int buildIndex);
    // Destroys the scene's objects (deferred to the end of the frame) and then forgets the scene.
    void UnloadScene(Scene& scene);

    Scene* ActiveScene() const { return _active; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    std::size_t SceneCount() const { return _scenes.size(); }
    Scene& SceneAt(std::size_t index) const { return *_scenes[index]; }

    // Moves a root node (and its subtree) into another loaded scene.
    void MoveNodeToScene(Node& root, Scene& target);

    // A copy of the template subtree placed under `parent`, or as a root of the active scene.
    Node& Instantiate(const Node& original, Node* parent = nullptr);
    Node& Instantiate(const Node& original, const glm::vec3& position, const glm::quat& rotation,
                      Node* parent = nullptr);

    Node* FindNode(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

private:
    friend class Engine;
    void ReleaseUnloadedScenes();
    void DestroyAll();

    Engine& _engine;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->Roots()) {
            root->GetComponentsInChildren<T>(found, includeInactive);
        }
    }
    return found;
}

}  // namespace engine
