#include "engine/content/SceneLoader.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ContentValue.h"
#include "engine/content/LayerNames.h"
#include "engine/math/Quaternions.h"

namespace engine {

namespace {

const char* const kNodeFields[] = {"name",     "active", "layer",      "position",
                                   "rotation", "scale",  "components", "children"};
const char* const kComponentFields[] = {"type", "enabled", "fields"};

template <std::size_t N>
void ReportUnknownFields(const JsonReader& reader, const char* const (&known)[N]) {
    for (const auto& [name, value] : reader.Value().items()) {
        bool found = false;
        for (const char* field : known) {
            found = found || name == field;
        }
        if (!found) {
            reader.Field(name).Error("unknown field");
        }
    }
}

}  // namespace

SceneFile SceneLoader::Load(std::string_view contentPath, ContentReport& report) const {
    std::optional<nlohmann::json> json = _root.ReadJson(contentPath, report);
    if (!json) {
        return {};
    }
    return Build(*json, contentPath, report);
}

SceneFile SceneLoader::Build(const nlohmann::json& json, std::string_view contentPath, ContentReport& report) const {
    SceneFile file;
    ReadContext context{report, std::string(contentPath), &_layers, nullptr};
    JsonReader reader(json, context);
    if (!json.is_object()) {
        reader.Expected("an object");
        return file;
    }
    for (const auto& [name, value] : json.items()) {
        if (name != "name" && name != "nodes") {
            reader.Field(name).Error("unknown field");
        }
    }
    reader.Field("name").ReadString(file.Name);
    const JsonReader nodes = reader.Field("nodes");
    if (!nodes.IsPresent()) {
        return file;
    }
    if (!nodes.Value().is_array()) {
        nodes.Expected("an array");
        return file;
    }
    for (std::size_t i = 0; i < nodes.Value().size(); ++i) {
        if (auto node = ReadNode(nodes.Element(i))) {
            file.Roots.push_back(std::move(node));
        }
    }
    return file;
}

std::unique_ptr<Node> SceneLoader::ReadNode(const JsonReader& reader) const {
    if (!reader.Value().is_object()) {
        reader.Expected("an object");
        return nullptr;
    }
    ReportUnknownFields(reader, kNodeFields);
    std::string name;
    if (!reader.Field("name").IsPresent()) {
        reader.Field("name").Error("missing field");
    }
    reader.Field("name").ReadString(name);
    auto node = std::make_unique<Node>(name);

    bool active = true;
    if (reader.Field("active").IsPresent()) {
        reader.Field("active").ReadBool(active);
    }
    if (const JsonReader layer = reader.Field("layer"); layer.IsPresent()) {
        std::string layerName;
        if (layer.ReadString(layerName)) {
            if (auto number = _layers.Find(layerName)) {
                node->SetLayer(*number);
            } else {
                layer.Error("unknown layer \"" + layerName + "\"");
            }
        }
    }
    ReadTransform(reader, *node);

    if (const JsonReader components = reader.Field("components"); components.IsPresent()) {
        if (!components.Value().is_array()) {
            components.Expected("an array");
        } else {
            for (std::size_t i = 0; i < components.Value().size(); ++i) {
                ReadComponent(components.Element(i), *node);
            }
        }
    }
    if (const JsonReader children = reader.Field("children"); children.IsPresent()) {
        if (!children.Value().is_array()) {
            children.Expected("an array");
        } else {
            for (std::size_t i = 0; i < children.Value().size(); ++i) {
                if (auto child = ReadNode(children.Element(i))) {
                    node->AdoptChild(std::move(child), false);
                }
            }
        }
    }
    // Activation last: a template's inactive nodes still get their components and children.
    node->SetActive(active);
    return node;
}

void SceneLoader::ReadTransform(const JsonReader& reader, Node& node) const {
    glm::vec3 position(0.0f);
    glm::vec3 rotation(0.0f);
    glm::vec3 scale(1.0f);
    if (reader.Field("position").IsPresent()) {
        ContentValue<glm::vec3>::Read(reader.Field("position"), position);
    }
    if (reader.Field("rotation").IsPresent()) {
        ContentValue<glm::vec3>::Read(reader.Field("rotation"), rotation);
    }
    if (reader.Field("scale").IsPresent()) {
        ContentValue<glm::vec3>::Read(reader.Field("scale"), scale);
    }
    node.SetLocalPose(position, Quaternions::Euler(rotation));
    node.SetLocalScale(scale);
}

void SceneLoader::ReadComponent(const JsonReader& reader, Node& node) const {
    if (!reader.Value().is_object()) {
        reader.Expected("an object");
        return;
    }
    ReportUnknownFields(reader, kComponentFields);
    std::string type;
    if (!reader.Field("type").IsPresent()) {
        reader.Field("type").Error("missing field");
        return;
    }
    if (!reader.Field("type").ReadString(type)) {
        return;
    }
    const ComponentRegistry::Entry* entry = _registry.Find(type);
    if (entry == nullptr) {
        reader.Field("type").Error("unknown component type \"" + type + "\"");
        return;
    }
    // The node is still detached, so adding first wakes nothing up before the fields are read.
    Component& component = entry->AddTo(node);
    if (const JsonReader fields = reader.Field("fields"); fields.IsPresent()) {
        entry->Read(fields, component);
    }
    bool enabled = true;
    if (reader.Field("enabled").IsPresent()) {
        reader.Field("enabled").ReadBool(enabled);
    }
    component.SetEnabled(enabled);
}

}  // namespace engine
