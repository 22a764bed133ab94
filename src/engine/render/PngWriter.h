#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// Screenshots: RGBA8 pixels, rows top-down, written as a PNG file.
class PngWriter {
public:
    // An empty text when written, else what went wrong.
    static std::string Write(const std::filesystem::path& path, const glm::ivec2& size,
                             const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
