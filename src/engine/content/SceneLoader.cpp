/*
 * Builds node trees from JSON in two passes. The first walks the nodes recursively, creates or
 * clones them, sets their placement and adds their components, while field values and template
 * overrides are only queued. The second reads the queue once the roots are complete, with a
 * resolver over them in the shared context. A problem is reported where it is written and reading
 * goes on with what is left. The node count and its limit flag belong to the loader and start
 * afresh with each Build.
 */
#include "engine/content/SceneLoader.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <cmath>
#include <initializer_list>

#include "engine/content/ContentValue.h"
#include "engine/content/LayerNames.h"
#include "engine/content/NodeResolver.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/math/Quaternions.h"

namespace engine {

namespace {

// An unknown name is only an error in the report: the caller goes on reading the fields it knows.
// The list passed in has to match what the caller reads, or a valid field is reported.
void ReportUnknownFields(const JsonReader& reader, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : reader.Value().items()) {
        bool found = false;
        for (std::string_view field : known) {
            found = found || name == field;
        }
        if (!found) {
            reader.Field(name).Error("unknown field");
        }
    }
}

// Paths from the top of the file: the first name is a root's.
class FileNodes : public NodeResolver {
public:
    // Keeps a reference to the vector, which must outlive this object.
    explicit FileNodes(const std::vector<std::unique_ptr<Node>>& roots) : _roots(roots) {}

    // Roots may share a name, so a root that lacks the rest of the path does not end the search:
    // for "Stage/Point 1" each root called "Stage" is tried in file order, and the first one
    // holding "Point 1" wins.
    Node* FindNode(std::string_view path) const override {
        const std::size_t slash = path.find('/');
        // Without a slash `slash` is npos, and substr then yields the whole path as the root's
        // name.
        const std::string_view rootName = path.substr(0, slash);
        for (const auto& root : _roots) {
            if (root->Name() != rootName) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root.get();
            }
            if (Node* found = root->Find(path.substr(slash + 1))) {
                return found;
            }
        }
        return nullptr;
    }

    // Walks down one name at a time, counting the siblings that match. With one root "Stage"
    // holding two children "Point", the path "Stage/Point" counts 1, then 2, and is ambiguous. A
    // name nobody has counts 0 and gives false, since a missing node is a different problem.
    bool IsAmbiguous(std::string_view path) const override {
        std::size_t slash = path.find('/');
        const Node* current = nullptr;
        int count = 0;
        for (const auto& root : _roots) {
            if (root->Name() == path.substr(0, slash)) {
                current = current == nullptr ? root.get() : current;
                ++count;
            }
        }
        // Going on only at exactly one match keeps `current` from being null inside the loop, and
        // a doubled name higher up settles the answer without looking further.
        while (count == 1 && slash != std::string_view::npos) {
            path.remove_prefix(slash + 1);
            slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            const Node* next = nullptr;
            count = 0;
            for (const auto& child : current->Children()) {
                if (child->Name() == name) {
                    next = next == nullptr ? child.get() : next;
                    ++count;
                }
            }
            current = next;
        }
        return count > 1;
    }

private:
    const std::vector<std::unique_ptr<Node>>& _roots;
};

// Iterates an optional array field, reporting anything that is not an array.
template <class Each>
void ForEachElement(const JsonReader& array, Each each) {
    // A missing list counts as an empty one and is no error.
    if (!array.IsPresent()) {
        return;
    }
    if (!array.Value().is_array()) {
        array.Expected("an array");
        return;
    }
    for (std::size_t i = 0; i < array.Value().size(); ++i) {
        each(array.Element(i));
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

// Returns whatever could be built, even after errors, so a caller who needs a complete tree has to
// look at the report and at WasOverNodeLimit. Queued readers point into `json`, which must stay
// unchanged until this returns.
SceneFile SceneLoader::Build(const nlohmann::json& json, std::string_view contentPath,
                             ContentReport& report) const {
    SceneFile file;
    ReadContext context{report,  std::string(contentPath), &_layers, _sources.records,
                        nullptr, _sources.references};
    JsonReader reader(json, context);
    if (!json.is_object()) {
        reader.Expected("an object");
        return file;
    }
    ReportUnknownFields(reader, {"name", "nodes"});
    if (reader.Field("name").IsPresent()) {
        reader.Field("name").ReadString(file.Name);
    }

    Pending pending;
    // One loader may build several files, so the count of the previous one must not carry over.
    _fileNodes = 0;
    _isOverNodeLimit = false;
    ForEachElement(reader.Field("nodes"), [&](const JsonReader& element) {
        // ReadNode returns null only before it has queued anything for that node, so no queued
        // entry points at a component of a dropped node. An early return added after the queueing
        // would break this.
        if (auto node = ReadNode(element, pending)) {
            file.Roots.push_back(std::move(node));
        }
    });

    FileNodes nodes(file.Roots);
    // The queued readers share this context, so setting the resolver here is what lets them look
    // up node references. It is built over the finished list of roots.
    context.Nodes = &nodes;
    for (const PendingFields& fields : pending) {
        fields.entry->Read(fields.fields, *fields.component);
    }
    // The resolver is declared after the context and is destroyed before it, so the pointer is
    // cleared first.
    context.Nodes = nullptr;
    return file;
}

// The "template" field decides which kind of node this is, and with it which other fields are
// known: an instance takes "overrides" where a plain node takes "components".
std::unique_ptr<Node> SceneLoader::ReadNode(const JsonReader& reader, Pending& pending) const {
    if (!reader.Value().is_object()) {
        reader.Expected("an object");
        return nullptr;
    }
    if (reader.Field("template").IsPresent()) {
        return ReadInstance(reader, pending);
    }
    ReportUnknownFields(
        reader, {"name", "active", "layer", "position", "rotation", "scale", "components", "children"});
    std::string name;
    // A node without a name is reported but still built, so its components and children get
    // checked too.
    if (!reader.Field("name").IsPresent()) {
        reader.Field("name").Error("missing field");
    }
    reader.Field("name").ReadString(name);
    // Counted before the node is made. Past the limit the element is dropped here, and its
    // children are not visited.
    if (!CountNodes(reader, 1, {})) {
        return nullptr;
    }
    auto node = std::make_unique<Node>(name);
    ReadPlacement(reader, *node, false);
    ForEachElement(reader.Field("components"),
                   [&](const JsonReader& component) { ReadComponent(component, *node, pending); });
    ReadChildren(reader, *node, pending);
    return node;
}

// Clones the library's tree and then applies what the instance says about itself: name, placement,
// overrides and children of its own. The library keeps the original, so changes made here do not
// reach other instances.
std::unique_ptr<Node> SceneLoader::ReadInstance(const JsonReader& reader, Pending& pending) const {
    ReportUnknownFields(reader, {"template", "name", "active", "layer", "position", "rotation", "scale",
                                 "overrides", "children"});
    const JsonReader templateField = reader.Field("template");
    std::string path;
    if (!ReadContentPath(templateField, path)) {
        return nullptr;
    }
    if (_sources.templates == nullptr) {
        templateField.Error("template instances need the template library");
        return nullptr;
    }
    // Checked before asking the library, so a missing file is reported at the reference to it.
    if (!_root.Exists(path)) {
        templateField.Error(fmt::format("no template \"{}\"", path));
        return nullptr;
    }
    // This may read the template file now, along with those it instances. The root is null in each
    // of the failing cases below, so the flags are tested first to pick the right message. If A
    // instances B and B instances A, A is still loading when B asks for it, which comes back as a
    // cycle.
    TemplateLibrary::Lookup found = _sources.templates->Get(path, reader.Context().Report);
    if (found.cycle) {
        templateField.Error(fmt::format("the template \"{}\" contains an instance of itself", path));
        return nullptr;
    }
    if (found.tooDeep) {
        templateField.Error(fmt::format("templates nest more than {} deep here; \"{}\" is not read",
                                        TemplateLibrary::kMaxNesting, path));
        return nullptr;
    }
    if (found.root == nullptr) {
        templateField.Error(fmt::format("the template \"{}\" cannot be instanced: see its own errors", path));
        return nullptr;
    }
    // The count covers the template's whole tree, nested instances included, and is added for each
    // instance: a template of 40 nodes used twice adds 80. Checking before the clone avoids
    // copying a tree that would be dropped.
    if (!CountNodes(templateField, found.nodes, path)) {
        return nullptr;
    }
    std::unique_ptr<Node> instance = found.root->CloneTree();
    if (reader.Field("name").IsPresent()) {
        std::string name;
        if (reader.Field("name").ReadString(name)) {
            instance->SetName(name);
        }
    }
    ReadPlacement(reader, *instance, true);
    // Overrides are matched before the instance's own children are attached, so their paths can
    // reach only nodes that come from the template.
    ReadOverrides(reader.Field("overrides"), *instance, pending);
    ReadChildren(reader, *instance, pending);
    return instance;
}

// A total equal to the limit still passes. Once it is exceeded, every later call fails silently,
// which ends the build with one error instead of one for each remaining node.
bool SceneLoader::CountNodes(const JsonReader& reader, std::size_t nodes, std::string_view instanced) const {
    if (_isOverNodeLimit) {
        return false;
    }
    _fileNodes += nodes;
    if (_fileNodes <= TemplateLibrary::kMaxFileNodes) {
        return true;
    }
    // Reported once, where the limit is passed, with the templates that led here.
    _isOverNodeLimit = true;
    std::vector<std::string> chain;
    if (_sources.templates != nullptr) {
        chain = _sources.templates->ReadingChain();
    }
    const std::string& file = reader.Context().File;
    // While a template is being read the chain may already end with its file, which must not be
    // named twice. A scene S that passes the limit by instancing A, with no template being read,
    // is reported as "S > A".
    if (chain.empty() || chain.back() != file) {
        chain.push_back(file);
    }
    if (!instanced.empty()) {
        chain.emplace_back(instanced);
    }
    std::string joined;
    for (const std::string& link : chain) {
        joined += (joined.empty() ? "" : " > ") + link;
    }
    reader.Error(fmt::format("the file would hold more than {} nodes with the templates it instances ({}); the "
                             "rest is not read",
                             TemplateLibrary::kMaxFileNodes, joined));
    return false;
}

void SceneLoader::ReadPlacement(const JsonReader& reader, Node& node, bool isInstance) const {
    // An instance keeps whatever its template's root says unless the instance says otherwise.
    glm::vec3 position = isInstance ? node.LocalPosition() : glm::vec3(0.0f);
    glm::quat rotation = isInstance ? node.LocalRotation() : glm::quat(1, 0, 0, 0);
    glm::vec3 scale = isInstance ? node.LocalScale() : glm::vec3(1.0f);
    if (const JsonReader field = reader.Field("position"); field.IsPresent()) {
        // A coordinate out of range is reported on its own element, but the pose is still set from
        // it. The bound itself is allowed: 10000 passes, 10000.5 does not.
        if (ContentValue<glm::vec3>::Read(field, position)) {
            for (int i = 0; i < 3; ++i) {
                if (std::abs(position[i]) > kMaxCoordinate) {
                    field.Element(static_cast<std::size_t>(i))
                        .Error(RangeProblem(position[i], -kMaxCoordinate, kMaxCoordinate, "metres"));
                }
            }
        }
    }
    if (const JsonReader field = reader.Field("rotation"); field.IsPresent()) {
        // The file gives Euler angles in degrees. On an instance they replace the rotation of the
        // template's root and are not added to it.
        glm::vec3 degrees(0.0f);
        if (ContentValue<glm::vec3>::Read(field, degrees)) {
            rotation = Quaternions::Euler(degrees);
        }
    }
    if (const JsonReader field = reader.Field("scale"); field.IsPresent()) {
        ContentValue<glm::vec3>::Read(field, scale);
    }
    node.SetLocalPose(position, rotation);
    node.SetLocalScale(scale);

    if (const JsonReader layer = reader.Field("layer"); layer.IsPresent()) {
        std::string layerName;
        // An unknown layer is reported and the node keeps the one it had, which for an instance is
        // the template's.
        if (layer.ReadString(layerName)) {
            if (auto number = _layers.Find(layerName)) {
                node.SetLayer(*number);
            } else {
                layer.Error(fmt::format("unknown layer \"{}\"", layerName));
            }
        }
    }
    if (const JsonReader active = reader.Field("active"); active.IsPresent()) {
        bool isActive = node.ActiveSelf();
        if (active.ReadBool(isActive)) {
            node.SetActive(isActive);
        }
    }
}

// Adds the component at once but only queues its fields. An unknown type costs the node that one
// component; the node and its other components stay.
void SceneLoader::ReadComponent(const JsonReader& reader, Node& node, Pending& pending) const {
    if (!reader.Value().is_object()) {
        reader.Expected("an object");
        return;
    }
    ReportUnknownFields(reader, {"type", "enabled", "fields"});
    const JsonReader typeField = reader.Field("type");
    if (!typeField.IsPresent()) {
        typeField.Error("missing field");
        return;
    }
    std::string type;
    if (!typeField.ReadString(type)) {
        return;
    }
    const ComponentRegistry::Entry* entry = _registry.Find(type);
    if (entry == nullptr) {
        typeField.Error(fmt::format("unknown component type \"{}\"", type));
        return;
    }
    // The node is still detached, so adding first wakes nothing up before the fields are read.
    Component& component = entry->AddTo(node);
    // A component written without fields still has its required ones missing.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    // The empty object is static because the queued reader is used after this function has
    // returned.
    pending.push_back({reader.FieldOr("fields", kNoFields), &component, entry});
    if (const JsonReader enabled = reader.Field("enabled"); enabled.IsPresent()) {
        bool isEnabled = true;
        if (enabled.ReadBool(isEnabled)) {
            component.SetEnabled(isEnabled);
        }
    }
}

// A key is "path:Type", or just "Type" for the instance's root. It is split at the last colon, so
// node names may contain colons: "Arm:Left/Hand:Grip" means type "Grip" on node "Arm:Left/Hand".
// The value is the object of fields itself, without a "fields" wrapper.
void SceneLoader::ReadOverrides(const JsonReader& reader, Node& instance, Pending& pending) const {
    if (!reader.IsPresent()) {
        return;
    }
    if (!reader.Value().is_object()) {
        reader.Expected("an object");
        return;
    }
    for (const auto& [key, value] : reader.Value().items()) {
        const JsonReader target = reader.Field(key);
        const std::size_t colon = key.rfind(':');
        const std::string nodePath = colon == std::string::npos ? std::string() : key.substr(0, colon);
        const std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
        Node* node = nodePath.empty() ? &instance : instance.Find(nodePath);
        if (node == nullptr) {
            target.Error(fmt::format("the template has no node \"{}\"", nodePath));
            continue;
        }
        const ComponentRegistry::Entry* entry = _registry.Find(type);
        if (entry == nullptr) {
            target.Error(fmt::format("unknown component type \"{}\"", type));
            continue;
        }
        // An override only changes a component the template already has; it does not add one.
        Component* component = entry->FindOn(*node);
        if (component == nullptr) {
            target.Error(fmt::format("node \"{}\" of the template has no {}", node->Name(), type));
            continue;
        }
        // Queued like ordinary fields, so an override can also refer to nodes that come later in
        // the file.
        pending.push_back({target, component, entry});
    }
}

// Recurses through ReadNode, so a child may itself be a template instance. A child that cannot be
// read is left out and its siblings are still added.
void SceneLoader::ReadChildren(const JsonReader& reader, Node& node, Pending& pending) const {
    ForEachElement(reader.Field("children"), [&](const JsonReader& element) {
        if (auto child = ReadNode(element, pending)) {
            node.AdoptChild(std::move(child), false);
        }
    });
}

}  // namespace engine
