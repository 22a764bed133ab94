#pragma once

#include <string>
#include <string_view>

namespace engine {
class ContentReport;
class ContentRoot;
}  // namespace engine

namespace Tarnwick {
class WeaponsDataContainer;
}

namespace app {

// The board's icons show pictures of the weapons' own models. `zombie-merge-tool weapon-icons`
// renders them into the PNG files the weapons' sprite definitions name, and beside each writes a
// note of the model it was made from (a fingerprint of the template file's bytes), so the content
// check can tell a picture that no longer shows its model.
class WeaponPictures {
public:
    static constexpr std::string_view kNoteSuffix = ".source";

    // "fnv1a64:0123456789abcdef": stable across machines and builds.
    static std::string Fingerprint(std::string_view bytes);
    // The note's one line: the fingerprint and the template's content path.
    static std::string Note(std::string_view templateBytes, std::string_view templatePath);
    static std::string NotePath(std::string_view picturePath) {
        return std::string(picturePath) + std::string(kNoteSuffix);
    }

    // Every weapon's sprite names a picture, the picture exists, and its note matches the weapon's
    // model template as it is now; each miss is an error at its file.
    static void Check(const engine::ContentRoot& root, const Tarnwick::WeaponsDataContainer& weapons,
                      engine::ContentReport& report);
};

}  // namespace app
