#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BonePose.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

class AnimatorGraph;

// The bone nodes an animator moves: every bone a clip of its graph names, found by name (depth
// first) under the animator's node once, with the rest pose each had then. A name the model does
// not have is left out, and the clips' curves for it do nothing.
class AnimatorSkeleton {
public:
    void Bind(Node& root, const AnimatorGraph& graph);

    std::size_t Size() const { return _bones.size(); }
    // The index of a bound bone, or -1.
    int IndexOf(std::string_view name) const;
    const BonePoses& Rest() const { return _rest; }
    // The names clips asked for that the model lacks.
    const std::vector<std::string>& Missing() const { return _missing; }

    // Which bones a layer's mask covers: each named bone and the bones below it; all when empty.
    std::vector<char> Mask(const std::vector<std::string>& roots) const;
    // Writes a pose onto the bones still alive.
    void Write(const BonePoses& pose) const;

private:
    void Add(Node& root, const std::string& name);

    std::vector<std::string> _names;
    std::vector<Handle<Node>> _bones;
    BonePoses _rest;
    std::vector<std::string> _missing;
};

}  // namespace engine
