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

// A scene or template file read into detached node trees (no lifecycle until they enter a scene).
//   { "name": "Boot", "nodes": [ NODE, ... ] }
//   NODE: { "name": "Game", "active": true, "layer": "Default", "position": [x, y, z],
//           "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//           "components": [ { "type": "Game", "enabled": true, "fields": { ... } } ],
//           "children": [ NODE, ... ] }
// Every field but "name" may be left out.
struct SceneFile {
    std::string Name;
    std::vector<std::unique_ptr<Node>> Roots;
};

class SceneLoader {
public:
    SceneLoader(const ContentRoot& root, const ComponentRegistry& registry, const LayerNames& layers)
        : _root(root), _registry(registry), _layers(layers) {}

    // Problems go into the report; the trees hold whatever could be read.
    SceneFile Load(std::string_view contentPath, ContentReport& report) const;
    // The same from JSON already read (for example parsed on a loading thread). Main thread only:
    // it creates nodes and components.
    SceneFile Build(const nlohmann::json& json, std::string_view contentPath, ContentReport& report) const;

private:
    std::unique_ptr<Node> ReadNode(const JsonReader& reader) const;
    void ReadTransform(const JsonReader& reader, Node& node) const;
    void ReadComponent(const JsonReader& reader, Node& node) const;

    const ContentRoot& _root;
    const ComponentRegistry& _registry;
    const LayerNames& _layers;
};

}  // namespace engine
