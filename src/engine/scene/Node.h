#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/platform/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {

class Scene;

// An object of the scene hierarchy: a name, an active flag, a physics layer, a transform, ordered
// children and components. A node owns its children and components; a scene owns its root nodes.
// World transforms are cached and recomputed only after something above them changed.
class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // --- hierarchy ---
    Node* Parent() const { return _parent; }
    Scene* GetScene() const;
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children[index]; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    std::size_t SiblingIndex() const;
    // "Stage/Zombies/Walker 1": the names from the top of the tree down to this node, as content
    // node references write them.
    std::string TreePath() const;
    void SetSiblingIndex(std::size_t index);
    // Moves this node under `parent` (nullptr: to the root of its scene). With `keepWorldPose` the
    // world position, rotation and (as far as possible) scale stay as they were.
    void SetParent(Node* parent, bool keepWorldPose = true);
    Node& CreateChild(std::string name);
    void AdoptChild(std::unique_ptr<Node> child, bool keepWorldPose = false);
    // A child by name, or a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    // The first node of this subtree (this one included) with the name.
    Node* FindInChildren(std::string_view name, bool includeInactive = false);
    bool IsChildOf(const Node& ancestor) const;

    // Moves whenever this node or one below it gains or loses a child or a component, or a component
    // of theirs says it changed (NoteSubtreeChanged): whoever keeps work done over a subtree (a
    // canvas's layout) redoes it only then. Local transforms and activation do not move it.
    std::uint64_t SubtreeVersion() const { return _subtreeVersion; }
    void NoteSubtreeChanged();

    // --- transform: local ---
    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalPose(const glm::vec3& position, const glm::quat& rotation);

    // --- transform: world ---
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPose(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Turns the node so that its forward is `direction`; a zero direction leaves it unchanged.
    void SetForward(const glm::vec3& direction);
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    void AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // Deferred: the node and its subtree stop working now and are released at the end of the frame.
    void Destroy();

    // A deep copy of this subtree and its components, outside any scene and inactive-lifecycle;
    // handles inside the copy that pointed into this subtree point into the copy. Every component
    // must be copyable (Component::IsCopyable); templates are checked for that when they are read.
    std::unique_ptr<Node> CloneTree() const;

private:
    friend class Scene;
    friend class Component;
    friend class Engine;

    void MarkWorldDirty() const;
    void UpdateWorldCache() const;
    // The engine running this node's scene keeps its components in hierarchy order; this tells it
    // the order or the set may have changed.
    void InvalidateEngineLists() const;
    // ... and this, that nodes already there moved, so what was found in hierarchy order is stale.
    void NoteHierarchyReordered() const;
    void RefreshHierarchyState();
    void SyncComponents();
    void MarkDestroyRequestedRecursive();
    // Tweens hosted by this node stop when it is destroyed or leaves the active hierarchy.
    void StopTweens();
    void ReleaseComponents();
    void RemoveComponent(Component& component);
    std::unique_ptr<Node> DetachFromOwner();
    std::unique_ptr<Node> CloneInto(std::unordered_map<const Object*, Object*>& remap) const;
    void RemapReferences(const std::unordered_map<const Object*, Object*>& remap);
    bool IsLive() const;
    template <class T>
    static void GetComponentsInChildrenImpl(const Node& node, std::vector<T*>& out, bool includeInactive);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _layer = 0;
    Node* _parent = nullptr;
    Scene* _rootScene = nullptr;  // set only on root nodes
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    std::uint64_t _subtreeVersion = 0;
};

// --- templates ---

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->_typeName = engine::TypeName<T>();
    component->_frameCalls = Component::FrameCallsOf<T>();
    if constexpr (std::is_constructible_v<T, const T&, TemplateCopy>) {
        component->_cloner = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original), TemplateCopy{});
        };
    } else if constexpr (std::is_copy_constructible_v<T>) {
        component->_cloner = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    AddComponent(std::move(component));
    return added;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponentsInChildrenImpl(*this, out, includeInactive);
}

template <class T>
void Node::GetComponentsInChildrenImpl(const Node& node, std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !node._activeInHierarchy) {
        return;
    }
    for (const auto& component : node._components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
        }
    }
    for (const auto& child : node._children) {
        GetComponentsInChildrenImpl(*child, out, includeInactive);
    }
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
