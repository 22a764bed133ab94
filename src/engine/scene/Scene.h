#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Node;

// A loaded scene: a name, its build index and the root nodes it owns.
class Scene {
public:
    Scene(Engine* engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    Engine* GetEngine() const { return _engine; }
    // False once an unload was requested; the scene is released at the end of that frame.
    bool IsLoaded() const { return _loaded; }

    Node& CreateNode(std::string name);
    // Takes a detached tree (for example a template copy) as a new root; its components wake up.
    Node& AddRoot(std::unique_ptr<Node> root);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class Node;
    friend class SceneManager;

    std::unique_ptr<Node> TakeRoot(Node& root);
    void InsertRoot(std::unique_ptr<Node> root, std::size_t index);
    // The engine keeps the components of its scenes in hierarchy order; roots moved change it.
    void InvalidateEngineLists() const;
    void NoteHierarchyReordered() const;

    Engine* _engine;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
