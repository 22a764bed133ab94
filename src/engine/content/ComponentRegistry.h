#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/content/JsonReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

// The component types content may name. Each type declares its authored fields once
// (DeclareFields); the scene and template loader creates components by name and fills them.
class ComponentRegistry {
public:
    struct Entry {
        std::string Name;
        // Adds a new component of the type to the node (copyable types stay copyable).
        std::function<Component&(Node&)> AddTo;
        std::function<void(const JsonReader&, Component&)> Read;
        // The first component of the type on the node, or null.
        std::function<Component*(Node&)> FindOn;
    };

    template <class T>
    void Register(std::string_view name) {
        Entry entry;
        entry.Name = std::string(name);
        entry.AddTo = [](Node& node) -> Component& {
            T& component = node.AddComponent<T>();
            if constexpr (DeclaresFields<T>) {
                component.SetReferenceWalker([](Component& self, ReferenceVisitor& visitor) {
                    FieldsOf<T>().VisitReferences(static_cast<T&>(self), visitor);
                });
            }
            return component;
        };
        entry.Read = [](const JsonReader& reader, Component& component) {
            if constexpr (DeclaresFields<T>) {
                FieldsOf<T>().Read(reader, static_cast<T&>(component));
                if constexpr (ValidatesFields<T>) {
                    static_cast<const T&>(component).Validate(reader);
                }
            } else if (reader.IsPresent() && !reader.Value().empty()) {
                reader.Error("this component type has no authored fields");
            }
        };
        entry.FindOn = [](Node& node) -> Component* { return node.GetComponent<T>(); };
        _entries.push_back(std::move(entry));
    }

    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries) {
            if (entry.Name == name) {
                return &entry;
            }
        }
        return nullptr;
    }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
