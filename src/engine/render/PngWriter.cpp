/*
 * Checks an RGBA8 picture and saves it as a PNG, reporting failure as text.
 */
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

namespace engine {

std::string PngWriter::Write(const std::filesystem::path& path, const glm::ivec2& size,
                             const std::vector<std::uint8_t>& rgba) {
    // The cast comes first so that the product is computed in std::size_t; a 2 x 2 picture needs
    // 16 bytes.
    if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<std::size_t>(size.x) * size.y * 4) {
        return "no picture to write to " + path.string();
    }
    if (stbi_write_png(path.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
        return "cannot write the screenshot " + path.string();
    }
    return {};
}

}  // namespace engine
