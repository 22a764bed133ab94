#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// An RGBA colour with channels in 0..1, as renderers and tints take it.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    // Tweens and shaders take colours as vectors.
    glm::vec4 ToVec4() const { return {R, G, B, A}; }

    // "#rrggbb" or "#rrggbbaa", case-insensitive; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
};

}  // namespace engine
