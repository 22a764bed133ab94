/*
 * Sorts the template paths into the gallery's sections and adds the weapon icons. Each path goes
 * to the section of the first prefix rule it matches, or to the last section when none does.
 * Within a section the order is by rule, then by place in the weapon chain, then by path. The
 * chain is turned into a lookup by prefab path first, and the icons are read from it directly.
 * Sections left without entries are dropped at the end.
 */
#include "app/gallery/GalleryCatalog.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "data/WeaponsDataContainer.h"

namespace app {

namespace {

// The values index the arrays in Build, and SectionStyles must list its rows in this same order. A
// new section goes before kSectionCount, which sizes those arrays, and needs its own row there: a
// missing row would still compile, leaving a default section without a title at the end.
enum SectionIndex : std::size_t {
    kCharacters,
    kSkins,
    kWeapons,
    kIcons,
    kEffects,
    kItems,
    kOther,
    kSectionCount
};

GallerySection Style(std::string title, int columns, float cellHeight, float facingYaw, bool sharedScale,
                     bool pedestal) {
    GallerySection section;
    section.title = std::move(title);
    section.columns = columns;
    section.cellHeight = cellHeight;
    section.facingYaw = facingYaw;
    section.sharedScale = sharedScale;
    section.pedestal = pedestal;
    return section;
}

// In page order. Characters share a scale so that the kinds' builds compare; weapons and items
// fill their cells, or a pistol would be a speck next to the sniper rifle.
std::array<GallerySection, kSectionCount> SectionStyles() {
    return {
        Style("Player and zombie kinds", 5, 270.0f, 150.0f, true, true),
        Style("Zombie skins", 4, 262.0f, 150.0f, true, true),
        Style("Weapons", 3, 140.0f, 100.0f, false, false),
        Style("Board icons", 5, 108.0f, 0.0f, false, false),
        Style("Effects", 4, 122.0f, 0.0f, false, false),
        Style("Coins, hole and armour", 3, 150.0f, 155.0f, false, false),
        Style("Other templates", 3, 130.0f, 150.0f, false, false),
    };
}

// A prefix ending in '/' takes a folder, any other a file (or files starting so). The first rule
// that matches wins, so the narrow ones come first.
struct SectionRule {
    std::string_view prefix;
    SectionIndex section;
};

// A rule's position is also the first sort key inside its section. The player (rule 0) therefore
// comes before the zombie kinds (rule 3), and the money, the hole and the armour follow each other
// as rules 5, 6 and 8. Moving "templates/fx/" above the hole's file would send the hole to the
// effects.
constexpr std::array<SectionRule, 9> kRules{{
    {"templates/PlayerCharacter.json", kCharacters},
    {"templates/enemies/skins/", kSkins},
    {"templates/enemies/BodyPart", kOther},
    {"templates/enemies/", kCharacters},
    {GalleryCatalog::kWeaponsFolder, kWeapons},
    {"templates/FlyingMoney.json", kItems},
    {"templates/fx/AppearedHole.json", kItems},
    {"templates/fx/", kEffects},
    {"templates/armor/", kItems},
}};

constexpr std::string_view kTemplatesFolder = "templates/";
constexpr std::string_view kExtension = ".json";

// The result is a view into the given path, so it is valid only as long as that text is. A path
// with another ending comes back unchanged.
std::string_view WithoutExtension(std::string_view path) {
    return path.ends_with(kExtension) ? path.substr(0, path.size() - kExtension.size()) : path;
}

// The rule's folder is implied by the section, so the label is the rest: "muzzle/Pistol".
std::string LabelUnder(std::string_view prefix, std::string_view path) {
    // A rule for single files has no folder to cut off, so the label is the bare file name.
    if (!prefix.ends_with('/')) {
        return GalleryCatalog::FileStem(path);
    }
    // Cuts by the prefix's length alone, so the path has to begin with that prefix.
    return std::string(WithoutExtension(path.substr(prefix.size())));
}

// An entry together with its sort keys, which are needed only until Build has ordered the section.
struct Placed {
    std::size_t rule;  // kRules.size() when no rule matched
    std::size_t chainRank;
    std::string path;
    GalleryEntry entry;
};

struct ChainPlace {
    // Counts from 0; labels show it plus one.
    std::size_t rank;
    std::string name;
};

std::map<std::string, ChainPlace, std::less<>> ChainPlaces(const Tarnwick::WeaponsDataContainer* weapons) {
    std::map<std::string, ChainPlace, std::less<>> places;
    if (weapons == nullptr) {
        return places;
    }
    const auto& chain = weapons->Weapons();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // When two weapons share a prefab, try_emplace keeps the first, so the template takes the
        // earlier rank and name.
        places.try_emplace(chain[i].WeaponPrefab.Path, ChainPlace{i, chain[i].Name()});
    }
    return places;
}

Placed Place(const std::string& path, const std::map<std::string, ChainPlace, std::less<>>& chain,
             SectionIndex& section) {
    // Starts out as a file that no rule and no weapon claims. Files outside the chain share one
    // rank, so among them the path decides.
    Placed placed{kRules.size(), chain.size(), path, {}};
    placed.entry.templatePath = path;
    const auto rule = std::find_if(kRules.begin(), kRules.end(),
                                   [&](const SectionRule& r) { return path.starts_with(r.prefix); });
    if (rule == kRules.end()) {
        section = kOther;
        placed.entry.label = LabelUnder(kTemplatesFolder, path);
        return placed;
    }
    section = rule->section;
    placed.rule = static_cast<std::size_t>(rule - kRules.begin());
    placed.entry.label = LabelUnder(rule->prefix, path);
    // Looked up by the full path, whichever rule matched. A weapon of rank 0 named "Pistol" is
    // labelled "1. Pistol"; one without a name still takes its rank but keeps the label made from
    // its file.
    if (const auto weapon = chain.find(path); weapon != chain.end()) {
        placed.chainRank = weapon->second.rank;
        if (!weapon->second.name.empty()) {
            placed.entry.label = fmt::format("{}. {}", weapon->second.rank + 1, weapon->second.name);
        }
    }
    return placed;
}

// Keeps the chain's order and does not merge weapons that share a sprite. An empty template path
// marks the entry as a sprite.
std::vector<GalleryEntry> Icons(const Tarnwick::WeaponsDataContainer* weapons) {
    std::vector<GalleryEntry> icons;
    if (weapons == nullptr) {
        return icons;
    }
    for (const Tarnwick::WeaponData& weapon : weapons->Weapons()) {
        if (weapon.Sprite.IsEmpty()) {
            continue;
        }
        const std::string label =
            weapon.Name().empty() ? GalleryCatalog::FileStem(weapon.Sprite.Path) : weapon.Name();
        icons.push_back({label, "", weapon.Sprite.Path});
    }
    return icons;
}

}  // namespace

std::string GalleryCatalog::FileStem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(WithoutExtension(slash == std::string_view::npos ? path : path.substr(slash + 1)));
}

std::vector<GallerySection> GalleryCatalog::Build(std::vector<std::string> templatePaths,
                                                  const Tarnwick::WeaponsDataContainer* weapons) {
    const auto chain = ChainPlaces(weapons);
    std::array<std::vector<Placed>, kSectionCount> placed;
    // The sort has to come first, as unique removes only neighbouring duplicates.
    std::sort(templatePaths.begin(), templatePaths.end());
    templatePaths.erase(std::unique(templatePaths.begin(), templatePaths.end()), templatePaths.end());
    for (const std::string& path : templatePaths) {
        SectionIndex section = kOther;
        // Place sets the section as well, so it must run before the list is picked. Nested inside
        // the push_back call it would run too late, after the list had been chosen with the old
        // value.
        Placed entry = Place(path, chain, section);
        placed[section].push_back(std::move(entry));
    }
    std::array<GallerySection, kSectionCount> sections = SectionStyles();
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        // Paths are distinct by now, so the last key settles every tie and the result does not
        // depend on the order the files were found in.
        std::stable_sort(placed[s].begin(), placed[s].end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.rule, a.chainRank, a.path) < std::tie(b.rule, b.chainRank, b.path);
        });
        for (Placed& entry : placed[s]) {
            sections[s].entries.push_back(std::move(entry.entry));
        }
    }
    // No rule leads to this section, so the assignment overwrites nothing.
    sections[kIcons].entries = Icons(weapons);

    std::vector<GallerySection> shown;
    // After this a position in the result no longer matches SectionIndex.
    for (GallerySection& section : sections) {
        if (!section.entries.empty()) {
            shown.push_back(std::move(section));
        }
    }
    return shown;
}

}  // namespace app
