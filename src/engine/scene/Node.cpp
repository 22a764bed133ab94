/*
 * Keeps a tree of nodes in which each parent owns its children and each node its components, and
 * derives world transforms and active state from the local values. World matrices are cached:
 * setters mark a subtree dirty, and the next read recomputes the node after its ancestors.
 * Activation runs the other way, pushed from parent to children, and brings each component's
 * lifecycle in line. Changes of structure also raise version counters and tell the scene, so that
 * the engine's lists are collected again. Destruction inside a running scene is deferred through
 * the engine's queue.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <stdexcept>

#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ReferenceVisitor.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr float kTinyLength = 1e-6f;

// A component of b that is nearly zero leaves that of a undivided, so a flattened parent gives no
// infinities: (2, 3, 4) by (4, 1, 0) gives (0.5, 3, 4).
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    auto divide = [](float x, float y) { return std::abs(y) < kTinyLength ? x : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Children first, then own components, so no component outlives the node it sits on.
    _children.clear();
    _components.clear();
}

// --- activation and liveness -----------------------------------------------------------------------

Scene* Node::GetScene() const {
    const Node* node = this;
    while (node->_parent != nullptr) {
        node = node->_parent;
    }
    return node->_rootScene;
}

bool Node::IsLive() const {
    Scene* scene = GetScene();
    return scene != nullptr && scene->GetEngine() != nullptr;
}

void Node::InvalidateEngineLists() const {
    if (Scene* scene = GetScene()) {
        scene->InvalidateEngineLists();
    }
}

void Node::NoteHierarchyReordered() const {
    if (Scene* scene = GetScene()) {
        scene->NoteHierarchyReordered();
    }
}

// Counts on this node and each ancestor up to the root, so comparing one node's version shows
// whether anything was noted as changed at or below it.
void Node::NoteSubtreeChanged() {
    for (Node* node = this; node != nullptr; node = node->_parent) {
        ++node->_subtreeVersion;
    }
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshHierarchyState();
}

void Node::RefreshHierarchyState() {
    // Relies on the parent's value being up to date, which is why the walk goes from the top down.
    // A node with its own flag on stays inactive under an inactive parent.
    _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    if (!_activeInHierarchy) {
        // This covers tweens hosted by the node itself; those of its components stop in their own
        // SyncLifecycle.
        StopTweens();
    }
    SyncComponents();
    // Indexes, not iterators: a component's Awake or OnEnable may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshHierarchyState();
    }
}

void Node::SyncComponents() {
    // Indexed because Awake or OnEnable may add a component to this node, which can reallocate the
    // vector.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->SyncLifecycle();
    }
}

// --- hierarchy -------------------------------------------------------------------------------------

std::size_t Node::SiblingIndex() const {
    // A node with neither parent nor scene falls back to its own children, where it is never
    // found, so its index is 0.
    const auto& siblings = _parent != nullptr      ? _parent->_children
                           : _rootScene != nullptr ? _rootScene->_roots
                                                   : _children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent != nullptr      ? _parent->_children
                     : _rootScene != nullptr ? _rootScene->_roots
                                             : _children;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
    if (found == siblings.end()) {
        return;
    }
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    // The index counts places after the node was taken out. In [A, B, C], moving A to 1 gives [B,
    // A, C], and moving it to 9 is clamped to 2 and gives [B, C, A].
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    NoteSubtreeChanged();
    NoteHierarchyReordered();
}

// Hands ownership to the caller. The engine's lists are invalidated first, while the parent chain
// still leads to the scene. The result is null for a node that nobody owns here, such as the root
// of a fresh CloneTree copy.
std::unique_ptr<Node> Node::DetachFromOwner() {
    // Also covers re-parenting, which detaches first.
    InvalidateEngineLists();
    if (_parent != nullptr) {
        _parent->NoteSubtreeChanged();
        auto& siblings = _parent->_children;
        auto found =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
        std::unique_ptr<Node> self = std::move(*found);
        siblings.erase(found);
        _parent = nullptr;
        return self;
    }
    if (_rootScene != nullptr) {
        return _rootScene->TakeRoot(*this);
    }
    return nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    // A null parent is a no-op only for a node that is already a scene root. A node without parent
    // or scene goes on and ends in the exception below.
    if (parent == _parent && (parent != nullptr || _rootScene != nullptr)) {
        return;
    }
    // Checked before anything is detached, so a refused move leaves the tree as it was. A cycle
    // would make every walk up the parents endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        throw std::logic_error("a node cannot become a child of itself or of its own descendant");
    }
    // The world pose and the scene are reached through the parent chain, so they have to be read
    // before the node is detached.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    Scene* scene = GetScene();

    std::unique_ptr<Node> self = DetachFromOwner();
    if (!self) {
        throw std::logic_error("only nodes owned by a scene or a parent can be re-parented");
    }
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else if (scene != nullptr) {
        // With a null parent the node becomes the last root of the scene it was already in.
        scene->InsertRoot(std::move(self), scene->RootCount());
    }
    if (keepWorldPose) {
        const glm::quat parentRotation = parent != nullptr ? parent->Rotation() : glm::quat(1, 0, 0, 0);
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        // Each world value is taken back through the new parent. With a world scale of 2 under a
        // parent scaled by 4, the local scale becomes 0.5.
        _localPosition = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = glm::normalize(glm::inverse(parentRotation) * worldRotation);
        _localScale = SafeDivide(worldScale, parentScale);
    }
    // Reading the position above left this node's cache clean, so the walk is not cut short and
    // reaches the descendants.
    MarkWorldDirty();
    NoteSubtreeChanged();
    NoteHierarchyReordered();
    // Comes last, so that components called because of the move see the new parent and pose.
    RefreshHierarchyState();
}

Node& Node::CreateChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node& created = *child;
    AdoptChild(std::move(child), false);
    return created;
}

// Takes a node that has no other owner, such as a new one or a template copy. With keepWorldPose
// the position and rotation are converted to this parent's space, while the local scale stays as
// it is.
void Node::AdoptChild(std::unique_ptr<Node> child, bool keepWorldPose) {
    Node& adopted = *child;
    const glm::vec3 worldPosition = adopted.Position();
    const glm::quat worldRotation = adopted.Rotation();
    adopted._parent = this;
    adopted._rootScene = nullptr;
    _children.push_back(std::move(child));
    adopted.NoteSubtreeChanged();
    if (keepWorldPose) {
        adopted._localPosition = InverseTransformPoint(worldPosition);
        adopted._localRotation = glm::normalize(glm::inverse(Rotation()) * worldRotation);
    }
    adopted.MarkWorldDirty();
    // Awake and OnEnable of the whole adopted branch can run here, so the parent link and the pose
    // must be final by now.
    adopted.RefreshHierarchyState();
    adopted.InvalidateEngineLists();
}

// Follows one name per level, taking the first child that matches and never going back to try a
// namesake. "a/b" finds b under the first a. An empty path gives this node, and inactive nodes are
// found too.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

// Depth first, beginning with this node itself. Unless inactive nodes are included, an inactive
// one ends the search of its whole branch.
Node* Node::FindInChildren(std::string_view name, bool includeInactive) {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (_name == name) {
        return this;
    }
    for (const auto& child : _children) {
        if (Node* found = child->FindInChildren(name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// True at any depth below the ancestor, but false for the node itself.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

// --- transform -------------------------------------------------------------------------------------

void Node::MarkWorldDirty() const {
    // A dirty node's subtree is dirty already: a child can only be computed after its parent.
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    for (const auto& child : _children) {
        child->MarkWorldDirty();
    }
}

void Node::UpdateWorldCache() const {
    if (!_worldDirty) {
        return;
    }
    // Translation, rotation and scale put together column by column: the same matrix as the
    // product of the three, without two full matrix products for every bone an animator moves.
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    // Each column is a rotated axis times its scale, and the last holds the position. A point is
    // therefore scaled first, then turned, then moved.
    const glm::mat4 local(glm::vec4(turn[0] * _localScale.x, 0.0f), glm::vec4(turn[1] * _localScale.y, 0.0f),
                          glm::vec4(turn[2] * _localScale.z, 0.0f), glm::vec4(_localPosition, 1.0f));
    if (_parent != nullptr) {
        // Asking the parent for its matrix refreshes the parent first, and so on up to the root.
        // This keeps the rule that a clean node has only clean ancestors.
        _localToWorld = _parent->LocalToWorld() * local;
        // Rotation is tracked apart from the matrix, so scale cannot distort it, and normalised so
        // that rounding does not build up along deep chains.
        _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
}

void Node::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    _worldDirty = false;  // force the subtree walk: the early-out assumes a clean node
    MarkWorldDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = glm::normalize(rotation);
    _worldDirty = false;
    MarkWorldDirty();
}

void Node::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    _worldDirty = false;
    MarkWorldDirty();
}

// Sets both values with a single walk of the subtree, where the two separate setters would make
// two.
void Node::SetLocalPose(const glm::vec3& position, const glm::quat& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    _worldDirty = false;
    MarkWorldDirty();
}

const glm::mat4& Node::LocalToWorld() const {
    UpdateWorldCache();
    return _localToWorld;
}

// Inverted anew on each call, not cached; a caller converting many points does better to keep the
// result.
glm::mat4 Node::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

std::string Node::TreePath() const {
    std::string path = _name;
    for (const Node* parent = _parent; parent != nullptr; parent = parent->_parent) {
        path = parent->_name + "/" + path;
    }
    return path;
}

glm::vec3 Node::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Node::Rotation() const {
    UpdateWorldCache();
    return _worldRotation;
}

// Multiplies the scales axis by axis up the chain and ignores rotation. It is therefore only an
// approximation where a rotated node sits below a non-uniformly scaled one.
glm::vec3 Node::LossyScale() const {
    return _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale;
}

void Node::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const glm::quat& rotation) {
    // World rotation is the parent's times the local one, so the local one is the parent's inverse
    // times the wanted world rotation.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    if (_parent == nullptr) {
        SetLocalPose(position, rotation);
        return;
    }
    SetLocalPose(_parent->InverseTransformPoint(position), glm::inverse(_parent->Rotation()) * rotation);
}

glm::vec3 Node::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Node::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Node::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Node::SetForward(const glm::vec3& direction) {
    // A direction of almost no length points nowhere, so the node keeps its rotation.
    if (glm::length(direction) < kTinyLength) {
        return;
    }
    SetRotation(Quaternions::LookRotation(direction, Vectors::kUp, Rotation()));
}

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 direction = target - Position();
    if (glm::length(direction) < kTinyLength) {
        return;
    }
    SetRotation(Quaternions::LookRotation(direction, up, Rotation()));
}

glm::vec3 Node::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1.0f));
}

// Applies rotation alone, so neither position nor scale affects the result and the length is kept.
// Use TransformPoint for places.
glm::vec3 Node::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Node::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

// --- components ------------------------------------------------------------------------------------

void Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._node = this;
    _components.push_back(std::move(component));
    NoteSubtreeChanged();
    InvalidateEngineLists();
    // Last, because Awake may run inside this call and needs the node pointer and its place in the
    // list.
    added.SyncLifecycle();
}

void Node::RemoveComponent(Component& component) {
    // Erasing deletes the component at once, so the reference is dead afterwards. No OnDisable or
    // OnDestroy is called from here; those come from Component::Release.
    std::erase_if(_components, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    NoteSubtreeChanged();
}

// --- destruction -----------------------------------------------------------------------------------

void Node::Destroy() {
    if (IsDestroyRequested()) {
        return;
    }
    Scene* scene = GetScene();
    Engine* engine = scene != nullptr ? scene->GetEngine() : nullptr;
    if (engine == nullptr) {
        // Outside any running scene nothing can be looking at it: release it now.
        if (std::unique_ptr<Node> self = DetachFromOwner()) {
            // This deletes the node whose method is running, so nothing after it may touch a
            // member.
            self.reset();
        }
        return;
    }
    // The whole branch is marked and its routines and tweens stopped at once, but only its top
    // node is queued, since it owns the rest.
    MarkDestroyRequestedRecursive();
    engine->InvalidateCollectedComponents();
    engine->QueueDestroy(*this);
}

void Node::StopTweens() {
    Scene* scene = GetScene();
    if (Engine* engine = scene != nullptr ? scene->GetEngine() : nullptr) {
        engine->Tweens().StopAll(*this);
    }
}

void Node::MarkDestroyRequestedRecursive() {
    MarkDestroyRequested();
    StopTweens();
    for (const auto& component : _components) {
        component->MarkDestroyRequested();
        component->StopAllRoutines();
        component->StopAllTweens();
    }
    for (const auto& child : _children) {
        child->MarkDestroyRequestedRecursive();
    }
}

// Runs the closing callbacks of the branch, children before their parent, without deleting any
// node. Indexes are used because OnDisable or OnDestroy may add to these lists.
void Node::ReleaseComponents() {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->ReleaseComponents();
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Release();
    }
}

// --- template copies -------------------------------------------------------------------------------

std::unique_ptr<Node> Node::CloneTree() const {
    std::unordered_map<const Object*, Object*> remap;
    std::unique_ptr<Node> copy = CloneInto(remap);
    copy->RemapReferences(remap);
    return copy;
}

std::unique_ptr<Node> Node::CloneInto(std::unordered_map<const Object*, Object*>& remap) const {
    auto copy = std::make_unique<Node>(_name);
    remap[this] = copy.get();
    copy->_activeSelf = _activeSelf;
    // Provisional: the parent's state is not considered here. Adoption computes it again for the
    // whole branch.
    copy->_activeInHierarchy = _activeSelf;
    copy->_layer = _layer;
    copy->_localPosition = _localPosition;
    copy->_localRotation = _localRotation;
    copy->_localScale = _localScale;
    for (const auto& component : _components) {
        if (component->_cloner == nullptr) {
            // One component that cannot be copied fails the whole copy; the part built so far is
            // freed as the exception passes.
            throw std::logic_error("component " + std::string(component->TypeName()) + " on node " + _name +
                                   " cannot be copied");
        }
        std::unique_ptr<Component> componentCopy = component->_cloner(*component);
        // The copy constructor of Component does not carry these fields over. Without them the
        // copy could not be cloned again, would report the default type name and would count as
        // having every per-frame call.
        componentCopy->_cloner = component->_cloner;
        componentCopy->_typeName = component->_typeName;
        componentCopy->_frameCalls = component->_frameCalls;
        componentCopy->_referenceWalker = component->_referenceWalker;
        componentCopy->_node = copy.get();
        remap[component.get()] = componentCopy.get();
        copy->_components.push_back(std::move(componentCopy));
    }
    for (const auto& child : _children) {
        std::unique_ptr<Node> childCopy = child->CloneInto(remap);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

void Node::RemapReferences(const std::unordered_map<const Object*, Object*>& remap) {
    ReferenceVisitor visitor(remap);
    for (const auto& component : _components) {
        // Both routes are taken, as a component may report handles by hand, have a walker for its
        // declared fields, or do both.
        component->VisitReferences(visitor);
        if (component->_referenceWalker != nullptr) {
            component->_referenceWalker(*component, visitor);
        }
    }
    for (const auto& child : _children) {
        child->RemapReferences(remap);
    }
}

}  // namespace engine
