#pragma once

#include <string_view>

namespace engine {

// Rules for the paths content uses to name other content.
class ContentPath {
public:
    // Relative, '/'-separated and staying inside the content directory; an empty path is valid.
    static bool IsValid(std::string_view path);
};

}  // namespace engine
