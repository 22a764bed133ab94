#pragma once

#include <vector>

#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"
#include "screens/UICanvasPanel.h"

namespace engine {
class Button;
}  // namespace engine

namespace Tarnwick {

// The pause screen the player opens with Esc: it lies over whatever screen shows, without hiding
// it, and holds the game as losing the window's focus does (game time, routines and delayed calls
// stop) until Resume or Esc again. Quit ends the program, the save flushed. Its Sound and Vibration
// switches are the lobby settings' own.
class SettingsToggles;

class PausePanel : public UICanvasPanel {
public:
    PausePanel() = default;
    PausePanel(const PausePanel& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<PausePanel>& fields);

    void Show();
    void Hide();
    void Toggle();
    // The flow showing another screen also lets the game go on.
    void Disable() override;

protected:
    void LocalInit() override;

private:
    void SetPaused(bool paused);

    engine::Handle<engine::Button> _resumeButton;
    engine::Handle<engine::Button> _quitButton;
    // The same Sound and Vibration switches as the lobby's settings.
    engine::Handle<SettingsToggles> _settings;
    std::vector<engine::Subscription> _clicks;
};

}  // namespace Tarnwick
