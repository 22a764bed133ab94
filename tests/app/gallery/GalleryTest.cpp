// What the art gallery shows, in which section and where on its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/gallery/GalleryCatalog.h"
#include "app/gallery/GalleryCopy.h"
#include "app/gallery/GalleryLayout.h"
#include "app/gallery/MeshBounds.h"
#include "data/WeaponsDataContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace app {
namespace {

// Points into the vector that was searched, so that vector must outlive it. A null section means
// nothing was found; the index is 0 then too and says nothing by itself.
struct Found {
    const GallerySection* section = nullptr;
    std::size_t index = 0;
};

// Returns the first entry with exactly this template path, looking through the sections in their
// order.
Found FindEntry(const std::vector<GallerySection>& sections, const std::string& templatePath) {
    for (const GallerySection& section : sections) {
        for (std::size_t i = 0; i < section.entries.size(); ++i) {
            if (section.entries[i].templatePath == templatePath) {
                return {&section, i};
            }
        }
    }
    return {};
}

TEST(GalleryCatalogTest, SortsTemplatesIntoSectionsByWhereTheyLive) {
    struct Case {
        std::string path;
        std::string section;
        std::string label;
    };
    // The folder alone does not decide the section: BodyPartHead lies among the enemies and
    // AppearedHole among the effects, yet both go elsewhere. Labels differ as well: an effect or
    // an unforeseen template keeps its subfolder, as in "muzzle/Pistol", while a skin shows only
    // its file stem.
    const Case cases[] = {
        {"templates/PlayerCharacter.json", "Player and zombie kinds", "PlayerCharacter"},
        {"templates/enemies/Walker.json", "Player and zombie kinds", "Walker"},
        {"templates/enemies/skins/Walker_A.json", "Zombie skins", "Walker_A"},
        {"templates/enemies/BodyPartHead.json", "Other templates", "BodyPartHead"},
        {"templates/weapons/Glock_17.json", "Weapons", "Glock_17"},
        {"templates/fx/muzzle/Pistol.json", "Effects", "muzzle/Pistol"},
        {"templates/fx/AppearedHole.json", "Coins, hole and armour", "AppearedHole"},
        {"templates/FlyingMoney.json", "Coins, hole and armour", "FlyingMoney"},
        {"templates/armor/VestPiece.json", "Coins, hole and armour", "VestPiece"},
        // Nobody foresaw it, and still it is shown.
        {"templates/props/Bench.json", "Other templates", "props/Bench"},
    };
    std::vector<std::string> paths;
    for (const Case& c : cases) {
        paths.push_back(c.path);
    }
    // Reversed so that the input order cannot produce the expected one: the player now comes last
    // in the list and must still end up first in its section.
    std::reverse(paths.begin(), paths.end());
    // Without a weapon chain the weapons are labelled by file stem, hence plain "Glock_17" above.
    const std::vector<GallerySection> sections = GalleryCatalog::Build(paths, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Found found = FindEntry(sections, c.path);
        ASSERT_NE(found.section, nullptr);
        EXPECT_EQ(found.section->title, c.section);
        EXPECT_EQ(found.section->entries[found.index].label, c.label);
    }
    // Index 0 would also come back for a path that was not found, but the loop above has already
    // asserted that each of these paths has a section.
    EXPECT_EQ(FindEntry(sections, "templates/PlayerCharacter.json").index, 0u)
        << "the player leads the zombies";
    EXPECT_EQ(FindEntry(sections, "templates/FlyingMoney.json").index, 0u) << "the reward leads its section";
    for (const GallerySection& section : sections) {
        EXPECT_FALSE(section.entries.empty()) << section.title;
    }
}

TEST(GalleryCatalogTest, TheWeaponChainOrdersAndNamesTheWeaponsAndGivesTheIcons) {
    // The display name differs from the file name, so the labels below show which of the two was
    // used. The prefab path is what ties a weapon of the chain to its template.
    auto weapon = [](const char* name, const char* file) {
        Tarnwick::WeaponData data;
        data.SetName(name);
        data.WeaponPrefab.Path = std::string("templates/weapons/") + file + ".json";
        data.Sprite.Path = std::string("sprites/weapons/") + file;
        return data;
    };
    // Zed comes before Alpha here, against the alphabet and against the path list below, so the
    // expected order can only come from the chain. Spare has a template but no place in the chain:
    // it follows the numbered weapons under its file stem.
    const Tarnwick::WeaponsDataContainer chain({weapon("Zed Pistol", "Zed"), weapon("Alpha Rifle", "Alpha")});
    const std::vector<GallerySection> sections = GalleryCatalog::Build(
        {"templates/weapons/Alpha.json", "templates/weapons/Spare.json", "templates/weapons/Zed.json"},
        &chain);

    const auto weapons =
        std::find_if(sections.begin(), sections.end(), [](const auto& s) { return s.title == "Weapons"; });
    ASSERT_NE(weapons, sections.end());
    std::vector<std::string> labels;
    for (const GalleryEntry& entry : weapons->entries) {
        labels.push_back(entry.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1. Zed Pistol", "2. Alpha Rifle", "Spare"}));

    const auto icons = std::find_if(sections.begin(), sections.end(),
                                    [](const auto& s) { return s.title == "Board icons"; });
    ASSERT_NE(icons, sections.end());
    // Icons come from the chain and not from the template files, so Spare has none. Such an entry
    // carries a sprite path and an empty template path, and its label has no number.
    ASSERT_EQ(icons->entries.size(), 2u);
    EXPECT_EQ(icons->entries[0].spritePath, "sprites/weapons/Zed");
    EXPECT_EQ(icons->entries[0].label, "Zed Pistol");
    EXPECT_TRUE(icons->entries[0].templatePath.empty());
}

// Makes a section of blank entries, as the layout cases vary only the number of entries, the
// columns and the cell height.
GallerySection Section(std::string title, int entries, int columns, float cellHeight) {
    GallerySection section;
    section.title = std::move(title);
    section.columns = columns;
    section.cellHeight = cellHeight;
    section.entries.resize(static_cast<std::size_t>(entries));
    return section;
}

// Rectangles that share an edge, or cross by no more than 0.01 through rounding, do not count as
// overlapping. If one ends at x = 100 and the next starts there, 100.01 < 100 fails and the result
// is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouching = 0.01f;
    return a.x + kTouching < b.x + b.width && b.x + kTouching < a.x + a.width &&
           a.y + kTouching < b.y + b.height && b.y + kTouching < a.y + a.height;
}

TEST(GalleryLayoutTest, SectionsFlowOverPagesInsideTheirBoundsWithoutOverlap) {
    struct Case {
        const char* name;
        std::vector<GallerySection> sections;
        std::size_t pages;
        std::vector<std::string> firstHeadings;  // of each page
    };
    // Rows are entries over columns, rounded up. In the second case A takes 2 rows of 300 and B
    // one of 400, 1000 in all before headings; in the third, 30 entries in 3 columns make 10 rows
    // of 200, or 2000, spread over three pages.
    const Case cases[] = {
        {"two that fit one page", {Section("A", 4, 4, 200), Section("B", 6, 3, 150)}, 1, {"A"}},
        // B would fit a fresh page but not what A leaves, so it moves whole.
        {"one moves on", {Section("A", 8, 4, 300), Section("B", 5, 5, 400)}, 2, {"A", "B"}},
        // Taller than any page: it goes on over the next ones.
        {"one runs over", {Section("A", 30, 3, 200)}, 3, {"A", "A (continued)", "A (continued)"}},
    };
    // Areas are checked against a page that starts at 0 and is shorter by the title's height, so
    // cells reaching into that last strip fail.
    const engine::Rect page{0.0f, 0.0f, GalleryLayout::kPageSize.x,
                            GalleryLayout::kPageSize.y - GalleryLayout::kTitleHeight};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GalleryPage> pages = GalleryLayout::Paginate(c.sections);
        ASSERT_EQ(pages.size(), c.pages);
        // Pairs of section and entry index seen on any page of this case. A refused insert exposes
        // an entry placed twice, and the final size check exposes one left out.
        std::set<std::pair<std::size_t, std::size_t>> placed;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Has to stop the test, since front() on an empty vector is undefined.
            ASSERT_FALSE(pages[p].headings.empty());
            EXPECT_EQ(pages[p].headings.front().title, c.firstHeadings[p]);
            // Headings and cells share one list, so the pairwise check below also catches a cell
            // that runs under a heading.
            std::vector<engine::Rect> areas;
            for (const GalleryHeading& heading : pages[p].headings) {
                areas.push_back(heading.area);
            }
            for (const GalleryCell& cell : pages[p].cells) {
                EXPECT_TRUE(placed.insert({cell.section, cell.entry}).second) << "placed twice";
                areas.push_back(cell.area);
            }
            for (std::size_t i = 0; i < areas.size(); ++i) {
                // Two opposite corners inside the page mean the whole rectangle is inside.
                EXPECT_TRUE(page.Contains(areas[i].Min()) && page.Contains(areas[i].Max())) << "page " << p;
                for (std::size_t j = i + 1; j < areas.size(); ++j) {
                    EXPECT_FALSE(Overlap(areas[i], areas[j])) << "page " << p << ": " << i << " and " << j;
                }
            }
        }
        std::size_t entries = 0;
        for (const GallerySection& section : c.sections) {
            entries += section.entries.size();
        }
        EXPECT_EQ(placed.size(), entries);
    }
}

// A template's behaviour must not come along: a zombie in the gallery would start to hunt.
TEST(GalleryCopyTest, CopiesOnlyWhatDrawsAndStandsInForTemplatesThatDrawNothing) {
    engine::Node zombie("Zombie");
    zombie.AddComponent<engine::BoxCollider>();
    engine::Node& head = zombie.CreateChild("Head");
    head.SetLocalPosition({0.0f, 1.6f, 0.0f});
    head.AddComponent<engine::MeshRenderer>();
    const GalleryCopy::Copy copy = GalleryCopy::Of(zombie);
    EXPECT_FALSE(copy.standIns);
    // The root's only component was the collider, so none may remain, yet the node itself stays as
    // the parent of the head.
    EXPECT_EQ(copy.root->ComponentCount(), 0u);
    const engine::Node* copiedHead = copy.root->Find("Head");
    ASSERT_NE(copiedHead, nullptr);
    EXPECT_EQ(copiedHead->LocalPosition(), head.LocalPosition());
    EXPECT_NE(copiedHead->GetComponent<engine::MeshRenderer>(), nullptr);

    engine::Node zone("HitZone");
    engine::BoxCollider& box = zone.AddComponent<engine::BoxCollider>();
    box.center = {0.0f, 0.2f, 0.0f};
    box.size = {0.3f, 0.4f, 0.3f};
    const GalleryCopy::Copy standIn = GalleryCopy::Of(zone);
    EXPECT_TRUE(standIn.standIns);
    const MeshBounds bounds = MeshBounds::Of(*standIn.root);
    EXPECT_NEAR(bounds.min.y, 0.0f, 1e-5f) << "the collider's box, where it is";
    EXPECT_NEAR(bounds.max.y, 0.4f, 1e-5f);
    EXPECT_EQ(standIn.root->GetComponentInChildren<engine::BoxCollider>(true), nullptr);
}

}  // namespace
}  // namespace app
