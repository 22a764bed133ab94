/*
 * Turns hex colour text into float channels, two digits at a time, and gives nothing as soon as
 * one pair fails.
 */
#include "engine/content/Color.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

std::optional<float> Channel(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // Both digits must be consumed: "fg" stops after the f and is refused.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Pairs start at 1, 3, 5 and, with nine characters, 7; otherwise alpha keeps its 1.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        std::optional<float> channel = Channel(text.substr(1 + 2 * i, 2));
        if (!channel) {
            return std::nullopt;
        }
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
