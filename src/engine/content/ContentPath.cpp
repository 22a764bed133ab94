/*
 * Judges a path by its text alone, first its characters and then its segments, without touching
 * the file system.
 */
#include "engine/content/ContentPath.h"

namespace engine {

bool ContentPath::IsValid(std::string_view path) {
    if (path.starts_with('/') || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes.
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace engine
