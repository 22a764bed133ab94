#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameterType.h"

namespace engine {

class AnimatorGraph;

// One animator's parameter values, addressed by identifier (StringToHash of the name). Every kind
// is kept as a float: bools and triggers as 0 or 1, ints as whole numbers. Setting a parameter the
// graph does not declare, or as another kind, does nothing, as setting an unknown name should.
class AnimatorParameters {
public:
    static std::int32_t StringToHash(std::string_view name);

    // Takes the graph's parameters with their defaults.
    void Reset(const AnimatorGraph& graph);

    // The slot of an identifier, or -1.
    int Find(std::int32_t id) const;
    int Count() const { return static_cast<int>(_slots.size()); }
    AnimatorParameterType TypeAt(int slot) const { return _slots[static_cast<std::size_t>(slot)].type; }
    float ValueAt(int slot) const { return _slots[static_cast<std::size_t>(slot)].value; }
    void SetAt(int slot, float value) { _slots[static_cast<std::size_t>(slot)].value = value; }

    // False when the identifier names no parameter of that kind.
    bool Set(std::int32_t id, AnimatorParameterType type, float value);
    // 0 for an identifier the graph does not declare.
    float Get(std::int32_t id) const;

private:
    struct Slot {
        std::int32_t id;
        AnimatorParameterType type;
        float value;
    };
    std::vector<Slot> _slots;
};

}  // namespace engine
