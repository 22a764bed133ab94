/*
 * Decodes an in-memory picture into a PngImage, reporting failure through its error text.
 */
#include "engine/render/PngReader.h"

#include <stb_image.h>

#include <climits>

namespace engine {

PngImage PngReader::Decode(std::string_view bytes) {
    PngImage image;
    // stb_image takes the length as an int, so a larger size must be turned away before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        image.error = "not a PNG picture";
        return image;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 forces RGBA output; `channels` receives the file's own count, so the copy below
    // multiplies by 4 instead.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        image.error = std::string("not a picture: ") + stbi_failure_reason();
        return image;
    }
    image.size = {width, height};
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
