// The shipped content checks clean, and broken copies of it are reported with file, path and problem.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// Runs the real program in check mode on the content folder of the source tree itself, read in
// place and not copied, so a fault in the shipped files fails here before the tests below damage
// copies of them.
TEST(ContentCheckTest, ShippedContentChecksClean) {
    GameRun run = RunGame({"--check-content", "--content", (fs::path(ZM_SOURCE_DIR) / "content").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The leading space belongs to the match: without it a summary of "10 error(s)" would contain
    // the text "0 error(s)" and pass.
    EXPECT_NE(run.output.find(" 0 error(s)"), std::string::npos) << run.output;
}

// Every shipped level ends, won or lost, when the fight hand plays it.
TEST(ContentCheckTest, EveryShippedLevelCanBeWonOrLost) {
    GameRun run =
        RunGame({"--check-content", "--play", "--content", (fs::path(ZM_SOURCE_DIR) / "content").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The program's prefix stands right before the count, so only a count of exactly 0 matches;
    // "10 level(s)" would not.
    EXPECT_NE(run.output.find("zombie-merge: 0 level(s) that cannot be won or lost"), std::string::npos)
        << run.output;
}

// Each case breaks one file of a copy of the shipped content: the first `find` is replaced, and with
// `andNumber` the number right after it too.
struct Breakage {
    const char* name;
    // Relative to the content folder, with forward slashes.
    const char* file;
    // Taken literally, not as a pattern. It has to occur in the shipped file, or the test stops
    // before it runs the game.
    const char* find;
    // Lets a case replace a value without knowing it: `find` ends just before the number, and the
    // number goes with it whatever the shipped file says.
    bool andNumber;
    const char* replacement;
    // Searched for as a substring of the output, so a case may give only the telling part of the
    // line, as those that begin with "fields.Stages[1]" do.
    const char* expected;  // a line of the report
};

// Returns the text with the first match replaced, or the text unchanged when `find` does not
// occur. The caller relies on that: it compares the result with the original to notice a case that
// no longer breaks anything.
std::string Break(const std::string& text, const Breakage& breakage) {
    std::size_t start = text.find(breakage.find);
    if (start == std::string::npos) {
        return text;
    }
    std::size_t end = start + std::string_view(breakage.find).size();
    // Steps over digits and dots only. With `find` ending in `"ShootingRate": ` and a file that
    // reads `"ShootingRate": 0.25,` the end moves four characters and stops at the comma. A minus
    // sign or an exponent would stop it too, so such a number would be left behind in part.
    while (breakage.andNumber && end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
        // The bound on text.size() in the loop's condition keeps this from running past the end
        // when the number is the last thing in the text.
        ++end;
    }
    return text.substr(0, start) + breakage.replacement + text.substr(end);
}

// A copy of the shipped content under `dir`.
fs::path CopyShippedContent(const TempDir& dir) {
    // The folder has to be called "content": Replace and the damage functions write below
    // dir/content without being told the path.
    const fs::path content = dir.Path() / "content";
    // Without the recursive option only the files directly in the folder would be copied, and
    // configs, scenes and templates would be missing.
    fs::copy(fs::path(ZM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    return content;
}

// The check of the content copy, and a start of the game on it, which reads the same report.
struct Runs {
    // The order of the two fields matters, since the tests unpack the struct by position into
    // `check` and `start`.
    GameRun check;
    GameRun start;
};

Runs CheckAndStart(const TempDir& dir, const fs::path& content) {
    // Elements of a braced list are evaluated left to right, so the check has ended before the
    // game starts. The start is held to one frame and gets a data folder inside the fixture's own,
    // so a run does not depend on what an earlier test saved.
    return {RunGame({"--check-content", "--content", content.string()}),
            RunGame({"--headless", "--frames", "1", "--content", content.string(), "--data-dir",
                     (dir.Path() / "data").string()})};
}

// Adds nothing to the base class; it exists to tie the Breakage cases to the test below, which
// reads its case with GetParam.
class BrokenContentTest : public ::testing::TestWithParam<Breakage> {};

// Each case goes through the same steps: copy the content, break one file, then run the check and
// the game on the copy. The copy is made anew for each case, so breakages do not add up.
TEST_P(BrokenContentTest, IsReportedWithFilePathAndProblem) {
    const Breakage& breakage = GetParam();
    TempDir dir;
    const fs::path content = CopyShippedContent(dir);
    const fs::path file = content / breakage.file;
    const std::string original = ReadText(file);
    const std::string broken = Break(original, breakage);
    // Catches a case that has gone stale, such as a weapon renamed in the shipped content. Without
    // it the copy would stay intact and the failure would show up later as a wrong exit code,
    // which is harder to read.
    ASSERT_NE(broken, original) << "nothing to break: " << breakage.find;
    WriteText(file, broken);

    const auto [check, start] = CheckAndStart(dir, content);
    // Status 2 is what the program returns when the report holds errors; the cases further down
    // that only cause warnings end with 0.
    EXPECT_EQ(check.exitCode, 2) << check.output;
    EXPECT_NE(check.output.find(breakage.expected), std::string::npos) << check.output;

    // The game itself refuses to start on the same report.
    EXPECT_EQ(start.exitCode, 2) << start.output;
    // Only the presence of the line is checked, so other errors that follow from the same breakage
    // do not fail the case.
    EXPECT_NE(start.output.find(breakage.expected), std::string::npos) << start.output;
}

// The replacements keep the files well-formed JSON, so the check gets past parsing to the fault
// meant. To empty a list, `"levels": [` becomes `"levels": [], "x": [`, which leaves the old
// entries under a key named x. An added node ends in a comma so that the old first node can follow
// it. Each case's name becomes part of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Shipped, BrokenContentTest,
    ::testing::Values(
        Breakage{
            "WrongType", "configs/WeaponsDataContainer.json", R"("ShootingRate": )", true,
            R"("ShootingRate": "abc")",
            R"(content/configs/WeaponsDataContainer.json: _weapons[0].ShootingRate: expected a number, got "abc")"},
        Breakage{"MissingWeapon", "configs/WeaponsDataContainer.json", R"("Type": "DEagle")", false,
                 R"("Type": "Glock_17")",
                 "content/configs/WeaponsDataContainer.json: _weapons: no entry for WeaponType"},
        Breakage{
            "DanglingTemplate", "configs/PrefabsContainer.json", R"("templates/ui/Curtain.json")", false,
            R"("templates/ui/Curtian.json")",
            R"(content/configs/PrefabsContainer.json: CurtainPrefab: no template "templates/ui/Curtian.json")"},
        Breakage{"DanglingRecord", "scenes/Boot.json", R"("configs/GameConfigs.json")", false,
                 R"("configs/GameConfig.json")", R"(no record file "configs/GameConfig.json")"},
        // The levels instance this template, so the check reaches its copies too.
        Breakage{"UncopyableComponentInATemplate", "templates/enemies/Walker.json", R"("components": [)",
                 false, R"("components": [{"type": "Game"}, )",
                 R"(content/templates/enemies/Walker.json: node "Walker": component Game cannot be copied)"},
        // Content that reads well but would strand the player or start a second game.
        Breakage{"LevelNamedAfterTheBootScene", "configs/LevelsPreset.json", R"("sceneName": "Level01")", false,
                 R"("sceneName": "Boot")",
                 R"(content/configs/LevelsPreset.json: levels[0].sceneName: "Boot" is the boot scene, not a level)"},
        Breakage{"DuplicateLevel", "configs/LevelsPreset.json", R"("sceneName": "Level02")", false,
                 R"("sceneName": "Level01")",
                 R"(content/configs/LevelsPreset.json: levels[1].sceneName: "Level01" is listed already at levels[0])"},
        Breakage{"EmptyLevelList", "configs/LevelsPreset.json", R"("levels": [)", false, R"("levels": [], "x": [)",
                 "content/configs/LevelsPreset.json: levels: the level list is empty"},
        Breakage{"BootstrapInALevel", "scenes/levels/Level03.json", R"("nodes": [)", false,
                 R"("nodes": [{"name": "Extra", "components": [{"type": "Game"}]},)",
                 "content/scenes/levels/Level03.json: a level scene may not hold a Game component"},
        Breakage{"TwoBootstraps", "scenes/Boot.json", R"("nodes": [)", false,
                 R"("nodes": [{"name": "Extra", "components": [{"type": "Game"}]},)",
                 "content/scenes/Boot.json: the boot scene holds 2 Game components"},
        Breakage{"NoStageRoot", "scenes/levels/Level01.json", R"("name": "Stage",)", false, R"("name": "Stages",)",
                 R"(content/scenes/levels/Level01.json: the level has no "Stage" root object)"},
        Breakage{"NoStages", "scenes/levels/Level01.json", R"("Stages": [)", false, R"("Stages": [], "x": [)",
                 "content/scenes/levels/Level01.json: nodes[0].components[0].fields.Stages: a level needs at "
                 "least one stage"},
        Breakage{"ZombieInTwoGroups", "scenes/levels/Level01.json", R"("Stage/Zombies/Walker 4")", false,
                 R"("Stage/Zombies/Walker 1")",
                 R"(fields.Stages[1].EnemiesGroup.Enemies[0]: zombie "Walker 1" is in the group of stage 0 already)"},
        Breakage{"StageWithoutEndPoint", "scenes/levels/Level01.json",
                 R"("EndRunPoint": "Stage/EndRunPoints/EndRunPoint 2")", false, R"("EndRunPoint": null)",
                 "fields.Stages[1].EndRunPoint: a stage needs an end point where the character stands"},
        Breakage{"PositionBeyondAFloat", "scenes/levels/Level01.json", R"("position": [16, 0, 0])", false,
                 R"("position": [1e39, 0, 0])",
                 "position[0]: expected a finite number within the range of a float, got 1e+39"}),
    [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

// Content written to hurt the reader: each case damages a copy of the shipped content, and the check
// must end with its exit status and name the fault in exactly one line, never abort or hang.
struct Hostility {
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture anything: whatever a case
    // needs has to come from `dir` or be written in its body.
    void (*damage)(const TempDir& dir);  // the content copy is dir/content
    // Expected of both the check and the game's start: 2 for errors, 0 where the damage only earns
    // a warning.
    int exitCode;
    // Compared with complete lines, unlike Breakage's text. It may contain "{dir}", which InDir
    // fills in before the comparison.
    const char* expected;  // a whole line of the report
};

// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes. It is found through the type's namespace, so it has to stay in the same
// one as Hostility.
void PrintTo(const Hostility& hostility, std::ostream* stream) {
    *stream << hostility.name;
}

// The text with "{dir}" standing for the fixture's folder, which only the running test knows.
std::string InDir(const TempDir& dir, std::string text) {
    constexpr std::string_view kDir = "{dir}";
    // Only the first "{dir}" is filled in. With the fixture in /tmp/a, "{dir}/content/x.json"
    // becomes "/tmp/a/content/x.json"; text without the mark comes back as it was. The generic
    // form uses forward slashes, which need no escaping inside a JSON string.
    if (const std::size_t at = text.find(kDir); at != std::string::npos) {
        text.replace(at, kDir.size(), dir.Path().generic_string());
    }
    return text;
}

// Replaces the first `find` in a content file.
void Replace(const TempDir& dir, const char* file, std::string_view find, std::string_view replacement) {
    // Kept relative to the fixture's folder because dir.Write takes such a path, while ReadText
    // needs the folder put in front.
    const fs::path path = fs::path("content") / file;
    std::string text = ReadText(dir.Path() / path);
    const std::size_t start = text.find(find);
    // A fatal assertion only leaves this function, not the test that called it, so
    // HostileContentTest asks for fatal failures after the damage is done. It also requires the
    // function to return void.
    ASSERT_NE(start, std::string::npos) << "nothing to replace in " << file << ": " << find;
    // The mark is filled in only in the replacement; `find` is matched against the file exactly as
    // written.
    text.replace(start, find.size(), InDir(dir, std::string(replacement)));
    dir.Write(path, text);
}

// Both paths lead to the shipped template's file, from outside the content folder's rules.
void InstanceFirstZombieFrom(const TempDir& dir, std::string_view templatePath) {
    // A path that holds "{dir}" is passed to fmt as an argument, so its braces are not taken for a
    // placeholder; they survive until Replace fills them in.
    Replace(dir, "scenes/levels/Level01.json", R"("template": "templates/enemies/Walker.json")",
            fmt::format(R"("template": "{}")", templatePath));
}

// Builds the text with loops, not recursion, so a great depth costs only memory here. Depth 1
// gives {"nodes": [{"name": "Child", "children": [{"name": "Leaf"}]}]}. Each further level adds
// one object and one array, and all of them are closed again, so the depth is the only thing wrong
// with the file.
std::string NestedChildren(int depth) {
    std::string text = R"({"nodes": [)";
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "Child", "children": [)";
    }
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}

// Template k's root has an instance of template k + 1 as its child.
void WriteTemplateChain(const TempDir& dir, int length) {
    // Writes C0000 up to the file before `length`, each naming the next. Doubled braces are
    // literal braces to fmt. The count to the limit is easy to follow: C0000 to C0015 are 16
    // templates inside one another, so the line expected below is about C0015 asking for C0016.
    for (int i = 0; i < length; ++i) {
        dir.Write(
            fmt::format("content/templates/chain/C{:04}.json", i),
            fmt::format(
                R"({{"nodes": [{{"name": "C{}", "children": [{{"template": "templates/chain/C{:04}.json"}}]}}]}})",
                i, i + 1));
    }
    // Closes the chain with a file that instances nothing, so the last link does not point to a
    // missing template.
    dir.Write(fmt::format("content/templates/chain/C{:04}.json", length), R"({"nodes": [{"name": "End"}]})");
}

// Template k's root has an instance of template k - 1 as its child. Read in name order, each file
// finds the one it instances read already, so the files nest only two deep while the tree grows.
void WriteGrowingTemplates(const TempDir& dir, int count) {
    dir.Write("content/templates/tree/T0000.json", R"({"nodes": [{"name": "Leaf"}]})");
    // T0000 is one node deep and each file adds one more, so file k is k + 1 deep: T0127 just fits
    // the limit of 128 and T0128, at 129, is the first one over it. The zero-padded numbers make
    // name order the same as number order.
    for (int i = 1; i < count; ++i) {
        dir.Write(
            fmt::format("content/templates/tree/T{:04}.json", i),
            fmt::format(
                R"({{"nodes": [{{"name": "T{}", "children": [{{"template": "templates/tree/T{:04}.json"}}]}}]}})",
                i, i - 1));
    }
}

std::size_t CountLines(const std::string& output, const std::string& line) {
    std::size_t count = 0;
    std::istringstream lines(output);
    for (std::string each; std::getline(lines, each);) {
        // Whole lines are compared, so a longer line that merely contains the text does not count,
        // and a line reported twice gives 2 and fails the test's demand for exactly one.
        count += each == line ? 1 : 0;
    }
    return count;
}

class HostileContentTest : public ::testing::TestWithParam<Hostility> {};

TEST_P(HostileContentTest, GetsOneClearLine) {
    const Hostility& hostility = GetParam();
    TempDir dir;
    const fs::path content = CopyShippedContent(dir);
    // The damage must be complete before the runs, and it works on the copy just made: the
    // functions expect dir/content to exist already.
    hostility.damage(dir);
    // Stops here if Replace found nothing to change; otherwise the runs would judge content that
    // was never damaged.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const auto [check, start] = CheckAndStart(dir, content);
    EXPECT_EQ(check.exitCode, hostility.exitCode) << check.output;
    // The expected line goes through InDir with the same `dir` as the damage did, so an absolute
    // path reads the same on both sides.
    EXPECT_EQ(CountLines(check.output, InDir(dir, hostility.expected)), 1u) << check.output;
    // The game stops on errors as the check does, and starts despite warnings.
    EXPECT_EQ(start.exitCode, hostility.exitCode) << start.output;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, HostileContentTest,
    ::testing::Values(
        Hostility{"NumberTooLarge",
                  [](const TempDir& dir) {
                      // The old value is moved to a key named Unused. Leaving it under its own
                      // name would make a duplicate key, which is reported on its own, as the
                      // DuplicateKey case shows. 1e999 is beyond even a double, whose largest
                      // value is about 1.8e308.
                      Replace(dir, "configs/WeaponsDataContainer.json", R"("ShootingRate": )",
                              R"("ShootingRate": 1e999, "Unused": )");
                  },
                  2,
                  "content/configs/WeaponsDataContainer.json: _weapons[0].ShootingRate: number out of range: "
                  "1e999"},
        Hostility{"NegativeNumberTooLargeInAScene",
                  [](const TempDir& dir) {
                      // The number is put in front of the old ones, which move along one place, so
                      // the report has to name position[0].
                      Replace(dir, "scenes/levels/Level01.json", R"("position": [)",
                              R"("position": [-1e400, )");
                  },
                  2,
                  "content/scenes/levels/Level01.json: nodes[0].children[0].children[1].position[0]: "
                  "number out of range: -1e400"},
        Hostility{"SelfLinkedTemplate",
                  [](const TempDir& dir) {
                      // A relative link target is resolved from the link's own folder, so this
                      // link names itself and opening it fails in the system, not in the parser.
                      fs::create_symlink("Loop.json", dir.Path() / "content/templates/Loop.json");
                  },
                  2, "content/templates/Loop.json: cannot read the file: Too many levels of symbolic links"},
        Hostility{"SelfLinkedRecord",
                  [](const TempDir& dir) {
                      fs::create_symlink("Loop.json", dir.Path() / "content/configs/EnemyConfigs/Loop.json");
                  },
                  2,
                  "content/configs/EnemyConfigs/Loop.json: cannot read the file: Too many levels of symbolic "
                  "links"},
        Hostility{"LinkLeadingOutsideTheFolder",
                  [](const TempDir& dir) {
                      // The file linked to is itself a well-formed template, so the place it lies
                      // in is the only reason to refuse it.
                      dir.Write("elsewhere/Outside.json", R"({"nodes": [{"name": "Outside"}]})");
                      fs::create_symlink(dir.Path() / "elsewhere/Outside.json",
                                         dir.Path() / "content/templates/Outside.json");
                  },
                  2, "content/templates/Outside.json: the file is a link that leads outside the content folder"},
        Hostility{"DeepChildren",
                  [](const TempDir& dir) { dir.Write("content/templates/Deep.json", NestedChildren(20000)); },
                  2,
                  "content/templates/Deep.json: nodes[0].children[0].children[0].children[0]...children[0]."
                  "children[0]: nested deeper than 128 arrays and objects"},
        Hostility{
            "TemplateChain", [](const TempDir& dir) { WriteTemplateChain(dir, 1000); }, 2,
            "content/templates/chain/C0015.json: nodes[0].children[0].template: templates nest more than 16 "
            "deep here; \"templates/chain/C0016.json\" is not read"},
        Hostility{
            "TemplateTreeTooDeep", [](const TempDir& dir) { WriteGrowingTemplates(dir, 300); }, 2,
            "content/templates/tree/T0128.json: nodes[0]: the tree is 129 nodes deep with the templates it "
            "instances; at most 128"},
        Hostility{
            "AbsoluteInstanceTemplate",
            [](const TempDir& dir) {
                InstanceFirstZombieFrom(dir, "{dir}/content/templates/enemies/Walker.json");
            },
            2,
            "content/scenes/levels/Level01.json: nodes[0].children[1].children[0].template: not a content "
            "path: \"{dir}/content/templates/enemies/Walker.json\""},
        Hostility{
            "InstanceTemplateLeavingTheFolder",
            [](const TempDir& dir) {
                InstanceFirstZombieFrom(dir, "../content/templates/enemies/Walker.json");
            },
            2,
            "content/scenes/levels/Level01.json: nodes[0].children[1].children[0].template: not a content "
            "path: \"../content/templates/enemies/Walker.json\""},
        Hostility{"LevelOutsideTheFolder",
                  [](const TempDir& dir) {
                      // A real level is put at the path that the name below leads to, so the
                      // refusal cannot come from a missing file.
                      dir.Write("elsewhere/x.json",
                                ReadText(dir.Path() / "content/scenes/levels/Level01.json"));
                      // The name is placed between "scenes/levels/" and ".json". The three steps
                      // up leave levels, scenes and content in turn, which ends at
                      // dir/elsewhere/x.json.
                      Replace(dir, "configs/LevelsPreset.json", R"("sceneName": "Level01")",
                              R"("sceneName": "../../../elsewhere/x")");
                  },
                  2,
                  "content/configs/LevelsPreset.json: levels[0].sceneName: not a content path inside "
                  "scenes/levels: "
                  "\"scenes/levels/../../../elsewhere/x.json\""},
        Hostility{
            "DuplicateKey",
            [](const TempDir& dir) {
                // The 99 goes first and the shipped number stays last. Since the last value wins,
                // the weapon keeps its shipped rate and the game still starts.
                Replace(dir, "configs/WeaponsDataContainer.json", R"("ShootingRate": )",
                        R"("ShootingRate": 99, "ShootingRate": )");
            },
            0,
            "warning: content/configs/WeaponsDataContainer.json: _weapons[0].ShootingRate: duplicate key in "
            "one object; the last value wins"},
        Hostility{
            "ZombieInNoGroup",
            [](const TempDir& dir) {
                // The comma and space after the name are removed with it, so the list stays valid
                // JSON. The zombie itself remains in the scene, which is what the warning is
                // about.
                Replace(dir, "scenes/levels/Level01.json", R"("Stage/Zombies/Walker 1", )", "");
            },
            0,
            "warning: content/scenes/levels/Level01.json: nodes[0].components[0].fields.Stages: the zombie "
            "\"Stage/Zombies/Walker 1\" is in no stage group: it stays hidden and its stage clears without "
            "it (grab-stage-enemies fills the groups)"}),
    [](const ::testing::TestParamInfo<Hostility>& param) { return std::string(param.param.name); });

// The board's pictures are made from the weapons' models by a tool: the check tells when a picture
// is missing or was made from an older model, while the game still plays with what it has.
TEST(ContentCheckTest, WeaponPicturesMustShowTheirModelsAsTheyAreNow) {
    struct Case {
        const char* name;
        void (*change)(const TempDir& dir);
        // A whole line of the check's output, compared without InDir, so it cannot use "{dir}".
        const char* expected;
    };
    // The first two cases leave the picture in place and upset only its tie to the model: one
    // changes the model, the other removes the .source file beside the picture, and both earn the
    // same message. The third removes the picture itself, and the report then names the sprite's
    // JSON file that refers to it.
    const Case cases[] = {
        {"ModelRecoloured",
         [](const TempDir& dir) { Replace(dir, "templates/weapons/DEagle.json", "#c0c4cc", "#ff0000"); },
         "content/sprites/weapons/pictures/DEagle.png: not made from templates/weapons/DEagle.json as it is now; "
         "run `zombie-merge-tool weapon-icons` to make it again"},
        {"NoteLost",
         [](const TempDir& dir) { fs::remove(dir.Path() / "content/sprites/weapons/pictures/M200.png.source"); },
         "content/sprites/weapons/pictures/M200.png: not made from templates/weapons/M200.json as it is now; "
         "run `zombie-merge-tool weapon-icons` to make it again"},
        {"PictureLost",
         [](const TempDir& dir) { fs::remove(dir.Path() / "content/sprites/weapons/pictures/UZI.png"); },
         "content/sprites/weapons/UZI.json: image: no picture \"sprites/weapons/pictures/UZI.png\"; run "
         "`zombie-merge-tool weapon-icons` to make it again"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this round, as the three cases share one test and
        // the assertions look alike.
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case starts from a fresh copy; with a shared one
        // the damage of earlier cases would still be there.
        TempDir dir;
        const fs::path content = CopyShippedContent(dir);
        c.change(dir);
        const auto [check, start] = CheckAndStart(dir, content);
        EXPECT_EQ(check.exitCode, 2) << check.output;
        EXPECT_EQ(CountLines(check.output, c.expected), 1u) << check.output;
        // Here the two runs are meant to differ: the check ends with 2, yet the game starts on the
        // same content and ends with 0. CheckAndStart's second run is therefore not held to the
        // check's status, as it is in the tests above.
        EXPECT_EQ(start.exitCode, 0) << start.output;
    }
}

}  // namespace
}  // namespace zm::test
