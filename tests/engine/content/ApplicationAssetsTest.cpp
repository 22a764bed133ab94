/*
 * Loads a settings record by name, writing a real file into a temporary content folder and reading
 * it back through ApplicationAssets. A missing asset must give an empty result and an error in the
 * report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ApplicationAssets.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// A stand-alone record whose defaults differ from the file, so loaded and untouched fields can be
// told apart.
struct PacingSettings {
    float delay = 20.0f;
    bool enabled = true;
    static void DeclareFields(FieldList<PacingSettings>& fields) {
        fields.Add("delay", &PacingSettings::delay);
        fields.Add("enabled", &PacingSettings::enabled);
    }
};

TEST(ApplicationAssetsTest, LoadsANamedAssetFromTheSettingsFolder) {
    zm::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "settings" / "Studio");
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(dir.Path() / "settings" / "Studio" / "Pacing.json") << R"({"delay": 30})";
    ContentRoot root(dir.Path());
    ApplicationAssets assets(root);
    ContentReport report;

    std::optional<PacingSettings> pacing = assets.Load<PacingSettings>("Studio/Pacing", report);
    ASSERT_TRUE(pacing.has_value());
    EXPECT_FLOAT_EQ(pacing->delay, 30.0f);
    // The file does not mention enabled, so it keeps its default.
    EXPECT_TRUE(pacing->enabled);
    EXPECT_FALSE(report.HasErrors());

    // Comes last because it puts an error into the shared report.
    EXPECT_FALSE(assets.Load<PacingSettings>("Studio/Missing", report).has_value());
    EXPECT_TRUE(report.HasErrors());
}

}  // namespace
}  // namespace engine
