#pragma once

#include <string_view>
#include <typeindex>

#include "framework/inject/TypeData.h"

namespace Loom::Inject {

// A type as the container sees it when the static type is not at hand: its identity, its readable name
// for messages, and how to build its type record. Obtain one with TypeOf<T>().
class TypeDescriptor {
public:
    using Describer = TypeData (*)();

    TypeDescriptor(std::type_index index, std::string_view name, Describer describe)
        : _index(index), _name(name), _describe(describe) {}

    std::type_index Index() const { return _index; }
    std::string_view Name() const { return _name; }
    // A fresh record: not a singleton, no instance, the type's marked members and its factory.
    TypeData Describe() const { return _describe(); }

    friend bool operator==(const TypeDescriptor& a, const TypeDescriptor& b) { return a._index == b._index; }

private:
    std::type_index _index;
    std::string_view _name;
    Describer _describe;
};

}  // namespace Loom::Inject
