/*
 * Looks for one font file by trying a fixed list of paths in order, and words the message for when
 * none exists.
 */
#include "engine/render/FontLocator.h"

#include <system_error>

namespace engine {

namespace {

// The order matters: the first path that exists wins, and the first entry is also the one quoted
// in the error message.
constexpr const char* kCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
};

}  // namespace

std::span<const char* const> FontLocator::Candidates() {
    return kCandidates;
}

std::optional<std::filesystem::path> FontLocator::FindDejaVuSans() {
    for (const char* candidate : kCandidates) {
        // With an error_code, an unreadable directory counts as not found instead of throwing, and
        // the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return std::filesystem::path(candidate);
        }
    }
    return std::nullopt;
}

std::string FontLocator::MissingFontMessage() {
    return std::string("the font DejaVu Sans was not found (looked for ") + kCandidates[0] +
           "): install the Debian package fonts-dejavu-core";
}

}  // namespace engine
