// One input is the text of a level scene: read by the content parser, built against the shipped
// content (its records and templates) and checked as a listed level is. Every input must end in a
// report, never in an exception, a crash or a sanitizer finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/GameContent.h"
#include "app/LevelContentCheck.h"
#include "engine/content/ContentJsonParser.h"
#include "persistence/LevelsPreset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<app::GameContent> content = [] {
        auto loaded = std::make_unique<app::GameContent>(ZM_SOURCE_DIR "/content");
        loaded->LoadAll();
        return loaded;
    }();
    // The level list's first entry, so that the checks of a listed level run on the input.
    constexpr std::string_view kPath = "scenes/levels/Level01.json";
    engine::ContentReport report;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = engine::ContentJsonParser::Parse<nlohmann::json>(text, std::string(kPath), report);
    if (!json) {
        return 0;
    }
    const engine::SceneFile scene = content->Scenes().Build(*json, kPath, report);
    using Tarnwick::LevelsPreset;
    app::LevelContentCheck check(content->Data().Records().Find<LevelsPreset>(LevelsPreset::kPath), report);
    check.CheckLevelScene(kPath, scene);
    return 0;
}
