#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick {

// zombie-merge-tool weapon-icons: renders every weapon's model, with the game's own renderer, into
// the picture its board icon's sprite definition names (a side view on a see-through background,
// with a dark outline so it reads on any plate), and writes beside it the note of the model it was
// made from, which `zombie-merge --check-content` compares. Needs a display (xvfb-run on a server).
class WeaponIconMaker {
public:
    struct Outcome {
        bool IsOk = false;
        std::string Error;
        // Content paths of the pictures written, in chain order.
        std::vector<std::string> Written;
    };

    static Outcome Make(const std::filesystem::path& contentDirectory);
};

}  // namespace Tarnwick
