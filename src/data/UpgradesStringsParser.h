#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tarnwick {

// The authoring command "Parse strings": rebuilds an UpgradesController file's tables from the
// number strings an author writes in `_playerParseStrings`.
//
// Numbers are read with a fixed decimal point, whatever the machine's locale: "." and "," both
// separate the decimals, so strings written for either convention read the same ("1.5" = "1,5").
// There are no thousands separators. Pieces are split at single spaces; empty pieces are skipped.
class UpgradesStringsParser {
public:
    struct Outcome {
        bool IsOk = true;
        // Where and what, e.g. `_playerParseStrings.WeaponCost: "1x" is not a number`.
        std::string Error;
        // Findings that do not stop the command.
        std::vector<std::string> Notes;
    };

    // The numbers of one table string; nothing when a piece is not a number (its text in `badPiece`).
    static std::optional<std::vector<double>> ParseTable(std::string_view text,
                                                         std::string* badPiece = nullptr);

    // Rebuilds Rewards, DefaultLevelEnemyDamage and WeaponCost of `PlayerDatas`, in that order,
    // and leaves every other member and the key order as they were. Stops at the first table that
    // does not parse; the tables before it keep their new contents.
    static Outcome ParseStrings(nlohmann::ordered_json& upgradesController);

    // Reads the file (engine::ContentJsonParser), runs ParseStrings and writes the file back laid
    // out by engine::ContentJsonWriter, only when every table parsed and every enemy damage entry
    // made sense, so a failed run leaves the file as it was. The error then starts with the file
    // name; duplicate keys in the file become notes.
    static Outcome ParseFile(const std::filesystem::path& file);
};

}  // namespace Tarnwick
