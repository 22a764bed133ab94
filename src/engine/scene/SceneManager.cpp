/*
 * Owns the scenes, tracks the active one, and copies or moves node trees into them. Unloading
 * takes two steps: UnloadScene flags the scene and requests destruction of its roots, then
 * ReleaseUnloadedScenes drops it once no roots remain. Lookups skip flagged scenes in between.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

SceneManager::~SceneManager() = default;

Scene& SceneManager::CreateScene(std::string name, int buildIndex) {
    // Scenes are held by pointer, so _active and returned references stay valid when the vector
    // grows.
    _scenes.push_back(std::make_unique<Scene>(&_engine, std::move(name), buildIndex));
    Scene& created = *_scenes.back();
    if (_active == nullptr) {
        _active = &created;
    }
    return created;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (!scene._loaded) {
        return;
    }
    // Set before the search below, so this scene cannot be picked as its own successor; a repeated
    // call returns early.
    scene._loaded = false;
    for (const auto& root : scene.Roots()) {
        root->Destroy();
    }
    if (_active == &scene) {
        _active = nullptr;
        for (const auto& other : _scenes) {
            if (other->IsLoaded()) {
                _active = other.get();
                break;
            }
        }
    }
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded()) {
        return false;
    }
    _active = &scene;
    return true;
}

// With duplicate names the earliest created loaded scene wins, so a new scene is found even while
// an unloaded namesake awaits release.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->IsLoaded() && scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : _scenes) {
        if (scene->IsLoaded() && scene->BuildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::MoveNodeToScene(Node& root, Scene& target) {
    if (root.Parent() != nullptr) {
        // Only roots can be taken from a scene, so a child becomes a root first, keeping its world
        // pose by default.
        root.SetParent(nullptr);
    }
    Scene* source = root.GetScene();
    if (source == nullptr || source == &target) {
        return;
    }
    std::unique_ptr<Node> moved = source->TakeRoot(root);
    target.InsertRoot(std::move(moved), target.RootCount());
    target.NoteHierarchyReordered();
}

Node& SceneManager::Instantiate(const Node& original, Node* parent) {
    std::unique_ptr<Node> copy = original.CloneTree();
    Node& created = *copy;
    if (parent != nullptr) {
        // The copy keeps its local transform, so it sits relative to the new parent as the
        // original did to its own.
        parent->AdoptChild(std::move(copy), false);
    } else if (_active != nullptr) {
        _active->AddRoot(std::move(copy));
    } else {
        // CreateScene also makes this scene active, since none was, so later copies without a
        // parent join it.
        CreateScene("Untitled", -1).AddRoot(std::move(copy));
    }
    return created;
}

Node& SceneManager::Instantiate(const Node& original, const glm::vec3& position, const glm::quat& rotation,
                                Node* parent) {
    // Place the copy before it wakes up, so its Awake already sees the final pose.
    std::unique_ptr<Node> copy = original.CloneTree();
    Node& created = *copy;
    if (parent != nullptr) {
        // Converts the world pose to the parent's space: subtract its position, undo its rotation,
        // then divide by its scale. With an unrotated parent at x = 10 and scale 2, world x = 14
        // becomes local x = 2.
        copy->SetLocalPose(
            glm::inverse(parent->Rotation()) * (position - parent->Position()) / parent->LossyScale(),
            glm::inverse(parent->Rotation()) * rotation);
        parent->AdoptChild(std::move(copy), false);
    } else {
        copy->SetLocalPose(position, rotation);
        Scene* scene = _active != nullptr ? _active : &CreateScene("Untitled", -1);
        scene->AddRoot(std::move(copy));
    }
    return created;
}

Node* SceneManager::FindNode(std::string_view name, bool includeInactive) const {
    for (const auto& scene : _scenes) {
        if (!scene->IsLoaded()) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
            if (Node* found = root->FindInChildren(name, includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneManager::ReleaseUnloadedScenes() {
    std::erase_if(_scenes, [](const std::unique_ptr<Scene>& scene) {
        // Roots destroyed by UnloadScene go at the end of the frame, so a scene that still has
        // some is kept for a later call.
        return !scene->IsLoaded() && scene->RootCount() == 0;
    });
}

void SceneManager::DestroyAll() {
    for (const auto& scene : _scenes) {
        UnloadScene(*scene);
    }
    _active = nullptr;
}

}  // namespace engine
