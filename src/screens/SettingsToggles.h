#pragma once

#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {
class Button;
}  // namespace engine

namespace Tarnwick {

struct SaveBox;

// The Sound and Vibration switches of a settings panel (the lobby's, the pause screen's): each tap
// flips its setting, which takes effect and is saved at once; the buttons' texts say what is on.
class SettingsToggles : public engine::Component {
public:
    SettingsToggles() = default;
    SettingsToggles(const SettingsToggles& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<SettingsToggles>& fields);

    // By the panel that holds the switches, once it has the saved state.
    void Init(SaveBox& saveBox);
    // Shows the settings as they are now (they may have changed on another panel).
    void Refresh();

    void ToggleSound();
    void ToggleVibration();

private:
    static void SetLabel(engine::Button* toggle, const char* text);

    engine::Handle<engine::Button> _soundToggle;
    engine::Handle<engine::Button> _vibrationToggle;
    SaveBox* _saveBox = nullptr;
    engine::Subscription _soundClick;
    engine::Subscription _vibrationClick;
};

}  // namespace Tarnwick
