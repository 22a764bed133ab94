/*
 * Checks how GameData loads a content folder and what it reports when that content is broken.
 * ValidContent builds a set of JSON documents in memory, the fixture writes them to a temporary
 * directory, and a GameData built on that directory fills the report. One test expects no problems
 * and looks records up. The parameterised test takes the same valid set, lets a row of the table
 * break it before it is written, and searches the report for the row's line. The files must
 * therefore be on disk before GameData is constructed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "data/GameData.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

using Files = std::map<std::string, nlohmann::json>;

// Also used by the DuplicateWeapon case, which puts a second entry for a type that is already
// listed.
nlohmann::json Weapon(WeaponType type) {
    const std::string name(engine::NameOf(type));
    return {{"Type", name},
            {"DisplayName", name},
            {"Sprite", "sprites/weapons/" + name},
            {"WeaponPrefab", "templates/weapons/" + name + ".json"},
            {"MuzzleParticlePrefab", "templates/fx/Muzzle.json"},
            {"BulletTrail", "templates/fx/BulletTrail.json"}};
}

// The smallest content that loads without a problem; each case breaks one thing.
Files ValidContent() {
    Files files;
    // These paths must equal the keys used below: a path without its file is reported against the
    // field, as MissingReferencedFile expects.
    files["configs/GameConfigs.json"] = {{"PrefabsContainer", "configs/PrefabsContainer.json"},
                                         {"WeaponsDataContainer", "configs/WeaponsDataContainer.json"},
                                         {"UpgradesController", "configs/UpgradesController.json"},
                                         {"LevelsDataContainer", "configs/LevelsDataContainer.json"}};
    nlohmann::json prefabs = nlohmann::json::object();
    // Taking the names from the field table gives a new PrefabsContainer field its path here
    // without an edit. MergeFX, for example, becomes "templates/MergeFX.json", which
    // EmptyRequiredTemplate then blanks.
    for (const auto& field : engine::FieldsOf<PrefabsContainer>().Fields()) {
        prefabs[field.Name()] = "templates/" + field.Name() + ".json";
    }
    files["configs/PrefabsContainer.json"] = prefabs;
    nlohmann::json weapons = nlohmann::json::array();
    // Entries go in by enum value, so an entry's index equals its type. The cases depend on this:
    // erasing index 14 must lose M200, and swapping 4 and 5 must break the order.
    for (int type = 0; type < kWeaponTypeCount; ++type) {
        weapons.push_back(Weapon(static_cast<WeaponType>(type)));
    }
    files["configs/WeaponsDataContainer.json"] = {{"_weapons", weapons}};
    // A brace list made only of pairs that start with a string becomes a JSON object, any other an
    // array. So WeaponCost is [0, 10], and the extra braces make EnemyDatas an array holding one
    // object, which the cases reach as [0].
    files["configs/UpgradesController.json"] = {
        {"PlayerDatas", {{"WeaponCost", {0, 10}}, {"DefaultLevelEnemyDamage", {10}}}},
        {"EnemyDatas", {{{"Enemy", "configs/EnemyConfigs/Walker.json"}}}}};
    files["configs/LevelsDataContainer.json"] = {{"_levelsData", {{{"ExpectedWeapon", "Glock_17"}}}}};
    // An empty object is enough for an enemy: the explosion path is demanded only once
    // IsExplosiveDeath is set, as ExplosiveWithoutExplosion does.
    files["configs/EnemyConfigs/Walker.json"] = nlohmann::json::object();
    // None of the other documents refers to this file, yet the load test finds it by its path.
    files["configs/ArmorSet/Light.json"] = {{"TorsoPhysics", "templates/T.json"},
                                            {"HeadPhysics", "templates/H.json"}};
    return files;
}

class GameDataTest : public ::testing::Test {
protected:
    // Texts that are not JSON go in as written; a null value leaves the file out.
    void Write(const Files& files, const std::map<std::string, std::string>& rawFiles = {}) {
        for (const auto& [path, document] : files) {
            // Without this check a null document would be written as the text "null", and the file
            // would exist instead of being missing.
            if (!document.is_null()) {
                WriteText(path, document.dump(2));
            }
        }
        for (const auto& [path, text] : rawFiles) {
            WriteText(path, text);
        }
    }

    void WriteText(const std::string& contentPath, const std::string& text) {
        directory.Write(contentPath, text);
    }

    zm::test::TempDir directory;
    // Must stay below directory: members are initialised in declaration order, and this one reads
    // the directory's path.
    engine::ContentRoot root{directory.Path()};
    engine::ContentReport report;
};

TEST_F(GameDataTest, LoadsValidContentWithoutProblems) {
    Write(ValidContent());

    // The constructor does the loading, so the report can be read right after it.
    GameData data(root, report);

    EXPECT_TRUE(report.Problems().empty()) << report.ToString();
    const GameConfigs& configs = data.Configs();
    // ASSERT rather than EXPECT, because the lines below dereference both references.
    ASSERT_TRUE(configs.WeaponsDataContainer);
    ASSERT_TRUE(configs.UpgradesController);
    // A literal count, so the test also fails when the number of weapon types changes.
    EXPECT_EQ(configs.WeaponsDataContainer->Weapons().size(), 15u);
    // Scenes and the economy table must see the very same enemy record.
    const EnemyConfigs* walker = data.FindEnemyConfigs("configs/EnemyConfigs/Walker.json");
    ASSERT_NE(walker, nullptr);
    EXPECT_NE(configs.UpgradesController->GetEnemyDataByType(walker), nullptr);
    EXPECT_NE(data.FindArmorSet("configs/ArmorSet/Light.json"), nullptr);
}

// One row of the table: Break edits the valid content, and ExpectedLine is the report line that
// must follow from it.
struct BrokenContent {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* Name;
    // Receives the JSON documents and the raw texts, both still in memory. Rows that need no raw
    // text leave the second parameter unnamed.
    std::function<void(Files&, std::map<std::string, std::string>&)> Break;
    // Compared with a whole report line, including the "warning: " prefix where there is one.
    const char* ExpectedLine;
};

// GoogleTest finds this through the namespace of BrokenContent; without it a failure would print
// the struct's raw bytes.
void PrintTo(const BrokenContent& content, std::ostream* stream) {
    *stream << content.Name;
}

// Adds only the parameter interface, since GameDataTest already derives from Test.
class GameDataErrorTest : public GameDataTest, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(GameDataErrorTest, ReportsTheProblem) {
    // A fresh set for each row, so one row's damage cannot reach the next.
    Files files = ValidContent();
    std::map<std::string, std::string> rawFiles;
    GetParam().Break(files, rawFiles);
    Write(files, rawFiles);

    GameData data(root, report);

    const std::vector<std::string> lines = report.Lines();
    // Other lines may stand beside the expected one, since one break can cause several problems.
    EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().ExpectedLine), lines.end())
        << report.ToString();
}

// Indexes in the expected paths count from zero. Assigning through operator[] adds a key that is
// absent, which is how WrongType gives weapon 3 a ShootingRate that Weapon() never sets.
const BrokenContent kBrokenContent[] = {
    {"WrongType",
     [](Files& f, auto&) { f["configs/WeaponsDataContainer.json"]["_weapons"][3]["ShootingRate"] = "abc"; },
     R"(content/configs/WeaponsDataContainer.json: _weapons[3].ShootingRate: expected a number, got "abc")"},
    {"UnknownField",
     [](Files& f, auto&) {
         // The odd spelling is the point of the case: the key must match no field.
         f["configs/GameConfigs.json"]["CameraOfset"] = {0, 1, 2};
     },
     "content/configs/GameConfigs.json: CameraOfset: unknown field"},
    {"MissingRootFile", [](Files& f, auto&) { f["configs/GameConfigs.json"] = nullptr; },
     "content/configs/GameConfigs.json: file not found"},
    {"MissingReferencedFile", [](Files& f, auto&) { f["configs/LevelsDataContainer.json"] = nullptr; },
     R"(content/configs/GameConfigs.json: LevelsDataContainer: no record file "configs/LevelsDataContainer.json")"},
    {"ParseError",
     [](Files& f, auto& raw) {
         // The document goes so that only the raw text supplies this file. In its second line two
         // spaces, the 13 characters of "PlayerDatas" with quotes, a colon, a space and the brace
         // fill columns 1 to 18, which puts the stray comma at column 19.
         f.erase("configs/UpgradesController.json");
         raw["configs/UpgradesController.json"] = "{\n  \"PlayerDatas\": {,\n}";
     },
     "content/configs/UpgradesController.json: parse error at line 2, column 19: syntax error while parsing "
     "object key - unexpected ','; expected string literal"},
    {"DuplicateWeapon",
     [](Files& f, auto&) {
         // Overwrites the entry at index 1, so the weapon that stood there is no longer listed
         // either.
         f["configs/WeaponsDataContainer.json"]["_weapons"][1] = Weapon(WeaponType::Glock_17);
     },
     R"(warning: content/configs/WeaponsDataContainer.json: _weapons[1].Type: duplicate WeaponType "Glock_17": the first entry wins)"},
    {"MissingWeaponType",
     [](Files& f, auto&) { f["configs/WeaponsDataContainer.json"]["_weapons"].erase(14); },
     R"(content/configs/WeaponsDataContainer.json: _weapons: no entry for WeaponType "M200")"},
    {"NoneWeapon",
     [](Files& f, auto&) { f["configs/WeaponsDataContainer.json"]["_weapons"][14]["Type"] = "None"; },
     "content/configs/WeaponsDataContainer.json: _weapons[14].Type: None is not a weapon"},
    {"WeaponsOutOfOrder",
     [](Files& f, auto&) {
         // After the swap index 4 holds type 5 and index 5 holds type 4; the expected line names
         // the first of the two.
         auto& weapons = f["configs/WeaponsDataContainer.json"]["_weapons"];
         std::swap(weapons[4], weapons[5]);
     },
     "warning: content/configs/WeaponsDataContainer.json: _weapons[4].Type: "
     "out of enum order: merging follows the list, better-weapon checks the enum"},
    {"DanglingRecordReference",
     [](Files& f, auto&) {
         // Walker.json stays in place, so only the reference is wrong.
         f["configs/UpgradesController.json"]["EnemyDatas"][0]["Enemy"] = "configs/EnemyConfigs/Ghost.json";
     },
     R"(content/configs/UpgradesController.json: EnemyDatas[0].Enemy: no record file "configs/EnemyConfigs/Ghost.json")"},
    {"EnemyListedTwice",
     [](Files& f, auto&) {
         // Appends an object equal to the first entry; the repeat at index 1 is the one reported.
         f["configs/UpgradesController.json"]["EnemyDatas"].push_back(
             {{"Enemy", "configs/EnemyConfigs/Walker.json"}});
     },
     "warning: content/configs/UpgradesController.json: EnemyDatas[1].Enemy: "
     "enemy kind listed twice: the first entry wins"},
    {"EmptyRequiredTemplate", [](Files& f, auto&) { f["configs/PrefabsContainer.json"]["MergeFX"] = ""; },
     "content/configs/PrefabsContainer.json: MergeFX: empty path"},
    {"MissingRequiredTemplate",
     [](Files& f, auto&) { f["configs/ArmorSet/Light.json"].erase("HeadPhysics"); },
     "content/configs/ArmorSet/Light.json: HeadPhysics: missing field"},
    {"ExplosiveWithoutExplosion",
     [](Files& f, auto&) { f["configs/EnemyConfigs/Walker.json"]["IsExplosiveDeath"] = true; },
     "content/configs/EnemyConfigs/Walker.json: ExplosionPrefab: "
     "empty path: an explosive enemy needs its explosion"},
    {"UnknownWeaponName",
     [](Files& f, auto&) {
         // The field takes numbers as well as names: LevelExpectsNone below writes 15, one past
         // the last weapon's 14, and is told that it means None.
         f["configs/LevelsDataContainer.json"]["_levelsData"][0]["ExpectedWeapon"] = "Laser";
     },
     R"(content/configs/LevelsDataContainer.json: _levelsData[0].ExpectedWeapon: unknown WeaponType "Laser")"},
    {"LevelExpectsNone",
     [](Files& f, auto&) { f["configs/LevelsDataContainer.json"]["_levelsData"][0]["ExpectedWeapon"] = 15; },
     "content/configs/LevelsDataContainer.json: _levelsData[0].ExpectedWeapon: a level cannot expect None"},
    {"NoLevels",
     [](Files& f, auto&) { f["configs/LevelsDataContainer.json"]["_levelsData"] = nlohmann::json::array(); },
     "content/configs/LevelsDataContainer.json: _levelsData: empty list"},
    {"NoEnemyDamage",
     [](Files& f, auto&) {
         // An explicit array writes []; a default json value would be null.
         f["configs/UpgradesController.json"]["PlayerDatas"]["DefaultLevelEnemyDamage"] =
             nlohmann::json::array();
     },
     "content/configs/UpgradesController.json: PlayerDatas.DefaultLevelEnemyDamage: empty list"},
    {"NotARecordFile", [](Files& f, auto&) { f["configs/Notes.json"] = nlohmann::json::object(); },
     "content/configs/Notes.json: not a record file: name the file or its folder after a record type"},
};

// Names each test after its row, as in Fixtures/GameDataErrorTest.ReportsTheProblem/WrongType,
// instead of by index.
INSTANTIATE_TEST_SUITE_P(Fixtures, GameDataErrorTest, ::testing::ValuesIn(kBrokenContent),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace Tarnwick
