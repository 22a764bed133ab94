#pragma once

#include <string_view>

namespace engine {

class Node;

// Finds a node of the file being read by its path of names ("Stage/Point 1"), for node references.
class NodeResolver {
public:
    virtual ~NodeResolver() = default;
    virtual Node* FindNode(std::string_view path) const = 0;
    // Whether two siblings along the path share a name, so that the path names more than one node.
    virtual bool IsAmbiguous(std::string_view /*path*/) const { return false; }
};

}  // namespace engine
