#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick {
class WeaponsDataContainer;
}

namespace app {

// One thing the art gallery shows: a template (a model turning on its turntable, or an effect
// played in a loop) or a sprite (a board icon, drawn as a UI image).
struct GalleryEntry {
    std::string label;
    std::string templatePath;  // empty for a sprite
    std::string spritePath;    // empty for a template
};

// A labelled group of entries laid out in a grid of equal cells.
struct GallerySection {
    std::string title;
    int columns = 4;
    float cellHeight = 150.0f;  // page units (the page is 540 x 960)
    // The turn about up at which the section's models show their best side to the camera (180
    // faces it; weapons, whose barrels run along +Z, show their side at 90): the turn they have at
    // the gallery's showcase moment (GalleryCells::kLoopCycle).
    float facingYaw = 180.0f;
    // One scale for the whole section, so that builds can be compared; otherwise each model fills
    // its cell.
    bool sharedScale = false;
    // Models stand on a disc that catches their shadow.
    bool pedestal = false;
    std::vector<GalleryEntry> entries;
};

// What the art gallery shows and in which groups: every template of the content folder, sorted
// into sections by where its file lives (anything unforeseen lands in the last section, so a new
// template can never be missed), and the board icon of every weapon of the chain.
class GalleryCatalog {
public:
    static constexpr std::string_view kWeaponsFolder = "templates/weapons/";

    // templatePaths: content paths of every template file. The weapon chain orders the weapons
    // and names them, and supplies the board icons; without it, files are in path order.
    static std::vector<GallerySection> Build(std::vector<std::string> templatePaths,
                                             const Tarnwick::WeaponsDataContainer* weapons);

    // "templates/enemies/skins/Walker_A.json" -> "Walker_A".
    static std::string FileStem(std::string_view path);
};

}  // namespace app
