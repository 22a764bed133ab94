#pragma once

#include <string>
#include <string_view>

#include "engine/content/ContentReport.h"
#include "engine/content/SceneLoader.h"

namespace Tarnwick {
struct LevelsPreset;
}

namespace app {

// Rules that span files, which no single component can check: the boot scene holds the one
// bootstrap, the level list names real levels once each, and every level scene has what the flow
// needs to start a fight. Content that breaks them would leave the player on an empty screen or
// start a second game at every level load.
class LevelContentCheck {
public:
    static constexpr std::string_view kStageRoot = "Stage";

    LevelContentCheck(const Tarnwick::LevelsPreset* levels, engine::ContentReport& report)
        : _levels(levels), _report(report) {}

    // The name the build list gives the boot scene: its authored name, else "Boot".
    static std::string BootSceneName(const engine::SceneFile& boot);

    void CheckBootScene(std::string_view path, const engine::SceneFile& boot);
    // Any scene under scenes/levels; `path` is its content path.
    void CheckLevelScene(std::string_view path, const engine::SceneFile& level);
    // The list against the boot scene's name (a level may not reuse it).
    void CheckLevelList(std::string_view bootName);

private:
    bool IsListed(std::string_view path) const;
    void CheckNavigation(const std::string& file, const engine::SceneFile& level);

    const Tarnwick::LevelsPreset* _levels;
    engine::ContentReport& _report;
};

}  // namespace app
