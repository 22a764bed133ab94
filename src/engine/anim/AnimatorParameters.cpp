/*
 * Fills a flat list of typed slots from a graph and finds them by a linear search on the hashed
 * name. Reset must run first, since Find returns -1 and Get returns 0 while the list is empty.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/anim/AnimatorGraph.h"

namespace engine {

std::int32_t AnimatorParameters::StringToHash(std::string_view name) {
    // FNV-1a: the same identifier on every machine and in every run.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from sign-extending where char is signed, which would
        // change the hash between platforms.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void AnimatorParameters::Reset(const AnimatorGraph& graph) {
    _slots.clear();
    _slots.reserve(graph.parameters.size());
    for (const AnimatorGraph::Parameter& parameter : graph.parameters) {
        float value = parameter.defaultValue;
        if (parameter.type == AnimatorParameterType::Bool || parameter.type == AnimatorParameterType::Trigger) {
            value = value != 0.0f ? 1.0f : 0.0f;
        }
        // Slots keep the graph's parameter order, so a slot number is also the parameter's index
        // there.
        _slots.push_back({StringToHash(parameter.name), parameter.type, value});
    }
}

int AnimatorParameters::Find(std::int32_t id) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool AnimatorParameters::Set(std::int32_t id, AnimatorParameterType type, float value) {
    const int slot = Find(id);
    // The kind must match exactly: a Bool write to a Trigger slot is refused.
    if (slot < 0 || TypeAt(slot) != type) {
        return false;
    }
    SetAt(slot, value);
    return true;
}

float AnimatorParameters::Get(std::int32_t id) const {
    const int slot = Find(id);
    return slot < 0 ? 0.0f : ValueAt(slot);
}

}  // namespace engine
