/*
 * Keeps a scene's root nodes and tells the engine when that set changes. CreateNode and AddRoot
 * both end in InsertRoot, which links a node to the scene, while TakeRoot undoes the link and
 * hands ownership to the caller. A scene without an engine skips the notifications.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

Scene::Scene(Engine* engine, std::string name, int buildIndex)
    : _engine(engine), _name(std::move(name)), _buildIndex(buildIndex) {}

// Defined here because destroying the roots needs the complete Node type, which the header only
// forward-declares.
Scene::~Scene() = default;

Node& Scene::CreateNode(std::string name) {
    return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node& Scene::AddRoot(std::unique_ptr<Node> root) {
    Node& added = *root;
    InsertRoot(std::move(root), _roots.size());
    return added;
}

void Scene::InsertRoot(std::unique_ptr<Node> root, std::size_t index) {
    Node& added = *root;
    added._parent = nullptr;
    added._rootScene = this;
    // An index past the end appends: with 3 roots, index 10 becomes 3.
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, _roots.size())),
                  std::move(root));
    added.MarkWorldDirty();
    added.NoteSubtreeChanged();
    added.RefreshHierarchyState();
    InvalidateEngineLists();
}

std::unique_ptr<Node> Scene::TakeRoot(Node& root) {
    auto found = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (found == _roots.end()) {
        return nullptr;
    }
    InvalidateEngineLists();
    std::unique_ptr<Node> taken = std::move(*found);
    _roots.erase(found);
    // The caller now owns a tree that belongs to no scene until it is inserted again.
    taken->_rootScene = nullptr;
    return taken;
}

void Scene::InvalidateEngineLists() const {
    if (_engine != nullptr) {
        _engine->InvalidateCollectedComponents();
    }
}

}  // namespace engine

namespace engine {

void Scene::NoteHierarchyReordered() const {
    if (_engine != nullptr) {
        _engine->HierarchyReordered();
    }
}

}  // namespace engine
