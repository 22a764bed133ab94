#pragma once

#include <string_view>

namespace engine {

class Node;

// Finds a node of the file being read by its path of names ("Stage/Point 1"), for node references.
class NodeResolver {
public:
    virtual ~NodeResolver() = default;
    virtual Node* FindNode(std::string_view path) const = 0;
};

}  // namespace engine
