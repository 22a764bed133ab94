#pragma once

#include <fmt/format.h>
#include <string>
#include <type_traits>

#include <vector>
#include "engine/content/ContentValue.h"
#include "engine/content/NodeResolver.h"
#include "engine/platform/TypeName.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceVisitor.h"

namespace engine {

// Which handles a field holds, so that a template copy can point them into the copy. Values
// without handles have none.
template <class V>
struct ContentReferences {
    static void Visit(V&, ReferenceVisitor&) {}
};

template <class T>
struct ContentReferences<Handle<T>> {
    static void Visit(Handle<T>& handle, ReferenceVisitor& visitor) { visitor.Visit(handle); }
};

template <class V>
struct ContentReferences<std::vector<V>> {
    static void Visit(std::vector<V>& values, ReferenceVisitor& visitor) {
        for (V& value : values) {
            ContentReferences<V>::Visit(value, visitor);
        }
    }
};

// A node reference: the path of a node in the same file ("Stage/Point 1"); "" or null for none.
// A Handle to a component type takes the first component of that type on the named node.
template <class T>
requires std::is_base_of_v<Object, T>
struct ContentValue<Handle<T>> {
    static bool Read(const JsonReader& reader, Handle<T>& out) {
        const nlohmann::json& value = reader.Value();
        if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
            out = Handle<T>();
            return true;
        }
        std::string path;
        if (!value.is_string()) {
            reader.Expected("a node path");
            return false;
        }
        path = value.get<std::string>();
        const NodeResolver* nodes = reader.Context().Nodes;
        if (nodes == nullptr) {
            reader.Error("node references belong in scenes and templates");
            return false;
        }
        Node* node = nodes->FindNode(path);
        if (node == nullptr) {
            reader.Error(fmt::format("no node \"{}\" in this file", path));
            return false;
        }
        // The reference would take the first, and the other (a second curtain image, say) would
        // go its own way unseen.
        if (nodes->IsAmbiguous(path)) {
            reader.Error(fmt::format("\"{}\" names more than one node: two siblings on the path share a name", path));
            return false;
        }
        if constexpr (std::is_same_v<T, Node>) {
            out = Handle<Node>(node);
        } else {
            T* component = node->GetComponent<T>();
            if (component == nullptr) {
                reader.Error(fmt::format("node \"{}\" has no {}", path, TypeName<T>()));
                return false;
            }
            out = Handle<T>(component);
        }
        return true;
    }
};

}  // namespace engine
