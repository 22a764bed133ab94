#pragma once

#include <string_view>

namespace engine {

// The rule for the paths content uses to name other content, checked here and nowhere else:
// ContentRoot refuses to touch any other path, and fields that name files report it at the field.
class ContentPath {
public:
    // Relative, '/'-separated and staying inside the content directory (no leading '/', no '\',
    // no ".." segment, no NUL); an empty path is valid.
    static bool IsValid(std::string_view path);
};

}  // namespace engine
