#pragma once

namespace engine {
class ContentReport;
class RecordStore;
class TemplateLibrary;
}  // namespace engine

namespace app {

// Template references whose template must carry a given component on its root: every weapon's
// model its WeaponContainer, the character template its PlayerCharacterContainer, the health bar its
// HealthbarContainer. A template without it is an error on the record that names it.
class TemplateRootCheck {
public:
    static void Check(const engine::RecordStore& records, engine::TemplateLibrary& templates,
                      engine::ContentReport& report);
};

}  // namespace app
