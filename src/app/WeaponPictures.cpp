/*
 * Compares each weapon's icon picture with the model template it should show, by way of a one-line
 * note stored beside the picture. Check walks the weapons, and CheckWeapon follows the chain from
 * sprite definition to picture to note, stopping at the first broken link, so a weapon adds at
 * most one error. Fingerprint and Note define the exact text compared, so a change to either makes
 * existing notes mismatch.
 */
#include "app/WeaponPictures.h"

#include <fmt/format.h>
#include <cstdint>
#include <optional>

#include "data/WeaponsDataContainer.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/render/SpriteLibrary.h"

namespace app {

namespace {

constexpr std::string_view kRemake = "run `zombie-merge-tool weapon-icons` to make it again";

std::string Trimmed(std::string text) {
    // Note() returns no line ending, so a note file saved with a final newline must lose it before
    // the comparison. Leading spaces stay and count as a difference.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

void CheckWeapon(const engine::ContentRoot& root, const Tarnwick::WeaponData& weapon, engine::ContentReport& report) {
    if (weapon.Sprite.IsEmpty() || weapon.WeaponPrefab.IsEmpty()) {
        return;  // the record's own check names the missing field
    }
    engine::ContentReport ignored;  // the sprite's own problems are the sprite check's to report
    const std::optional<engine::SpriteDefinition> sprite =
        engine::SpriteLibrary::ReadDefinition(root, weapon.Sprite.Path, ignored);
    if (!sprite) {
        return;
    }
    const std::string spriteFile = weapon.Sprite.Path + ".json";
    if (sprite->image.empty()) {
        report.Error(spriteFile, "image",
                     fmt::format("the icon shows no picture of {}; {}", weapon.WeaponPrefab.Path, kRemake));
        return;
    }
    if (!root.Exists(sprite->image)) {
        report.Error(spriteFile, "image", fmt::format("no picture \"{}\"; {}", sprite->image, kRemake));
        return;
    }
    // An unreadable template ends the check without an error here, since there are no bytes to
    // compare the note with.
    const std::optional<std::string> model = root.ReadText(weapon.WeaponPrefab.Path, ignored);
    if (!model) {
        return;
    }
    const std::string notePath = WeaponPictures::NotePath(sprite->image);
    const std::optional<std::string> note =
        root.Exists(notePath) ? root.ReadText(notePath, ignored) : std::nullopt;
    // A missing note counts the same as an outdated one. The path is part of the note, so a
    // template moved without a change to its bytes also fails.
    if (!note || Trimmed(*note) != WeaponPictures::Note(*model, weapon.WeaponPrefab.Path)) {
        report.Error(sprite->image, "",
                     fmt::format("not made from {} as it is now; {}", weapon.WeaponPrefab.Path, kRemake));
    }
}

}  // namespace

std::string WeaponPictures::Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        // FNV-1a: xor first, then multiply, wrapping at 64 bits. The cast keeps bytes from 0x80 up
        // from being sign-extended where char is signed, which would change the hash between
        // platforms. Empty input gives `fnv1a64:cbf29ce484222325`.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return fmt::format("fnv1a64:{:016x}", hash);
}

std::string WeaponPictures::Note(std::string_view templateBytes, std::string_view templatePath) {
    return fmt::format("{} {}", Fingerprint(templateBytes), templatePath);
}

void WeaponPictures::Check(const engine::ContentRoot& root, const Tarnwick::WeaponsDataContainer& weapons,
                           engine::ContentReport& report) {
    for (const Tarnwick::WeaponData& weapon : weapons.Weapons()) {
        CheckWeapon(root, weapon, report);
    }
}

}  // namespace app
