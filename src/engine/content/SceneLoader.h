#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/JsonReader.h"
#include "engine/scene/Node.h"

namespace engine {

class LayerNames;
class RecordStore;
class ReferenceChecker;
class TemplateLibrary;

// A scene or template file read into detached node trees (no lifecycle until they enter a scene).
// The format is in docs/content.md: nodes with components and children, template instances with
// a pose and overrides, and node references by path.
struct SceneFile {
    std::string Name;
    std::vector<std::unique_ptr<Node>> Roots;
};

// What references in a file resolve against; each may be left out.
struct SceneSources {
    RecordStore* records = nullptr;
    TemplateLibrary* templates = nullptr;
    const ReferenceChecker* references = nullptr;
};

class SceneLoader {
public:
    // A node's local position along each axis, in metres: a level is a few dozen metres long, and
    // something placed farther is lost to every player.
    static constexpr double kMaxCoordinate = 10'000.0;

    SceneLoader(const ContentRoot& root, const ComponentRegistry& registry, const LayerNames& layers,
                SceneSources sources = {})
        : _root(root), _registry(registry), _layers(layers), _sources(sources) {}

    // Problems go into the report; the trees hold whatever could be read.
    SceneFile Load(std::string_view contentPath, ContentReport& report) const;
    // The same from JSON already read (for example parsed on a loading thread). Main thread only:
    // it creates nodes and components.
    SceneFile Build(const nlohmann::json& json, std::string_view contentPath, ContentReport& report) const;

    // Whether the last Build stopped at the node limit (TemplateLibrary::kMaxFileNodes).
    bool WasOverNodeLimit() const { return _isOverNodeLimit; }

private:
    // Fields are read after every node of the file exists, so that node references can point
    // anywhere in the file, also forward.
    struct PendingFields {
        JsonReader fields;
        Component* component;
        const ComponentRegistry::Entry* entry;
    };
    using Pending = std::vector<PendingFields>;

    std::unique_ptr<Node> ReadNode(const JsonReader& reader, Pending& pending) const;
    std::unique_ptr<Node> ReadInstance(const JsonReader& reader, Pending& pending) const;
    void ReadPlacement(const JsonReader& reader, Node& node, bool isInstance) const;
    void ReadComponent(const JsonReader& reader, Node& node, Pending& pending) const;
    void ReadOverrides(const JsonReader& reader, Node& instance, Pending& pending) const;
    void ReadChildren(const JsonReader& reader, Node& node, Pending& pending) const;

    // Counts a node of the file being built; false, with the error at `reader`, past the limit.
    bool CountNodes(const JsonReader& reader, std::size_t nodes, std::string_view instanced) const;

    const ContentRoot& _root;
    const ComponentRegistry& _registry;
    const LayerNames& _layers;
    SceneSources _sources;
    // Nodes of the file being built so far (Build is main-thread only and not re-entered: nested
    // templates are read by loaders of their own).
    mutable std::size_t _fileNodes = 0;
    mutable bool _isOverNodeLimit = false;
};

}  // namespace engine
