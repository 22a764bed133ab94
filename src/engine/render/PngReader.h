#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture read from a PNG file's bytes: RGBA8, rows top-down, straight alpha.
struct PngImage {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
    // Empty when the bytes were read, else why not.
    std::string error;

    bool Ok() const { return error.empty(); }
};

class PngReader {
public:
    static PngImage Decode(std::string_view bytes);
};

}  // namespace engine
