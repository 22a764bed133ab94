#pragma once

#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"
#include "screens/MoneyBar.h"
#include "screens/UICanvasPanel.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace Tarnwick {

class SettingsToggles;

// The screen before each level: the level's number, the coin balance and one start button, which
// opens the merge board when the level's first stage asks for it and goes straight into the fight
// otherwise.
class LobbyPanel : public UICanvasPanel {
public:
    LobbyPanel() = default;
    LobbyPanel(const LobbyPanel& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<LobbyPanel>& fields);

    // Also writes the level number and the balance, so they are right after every level.
    void Enable() override;
    void ButtonsStartPressed();
    // The settings panel over the lobby: the Sound and Vibration switches and a close button.
    void OpenSettings();
    void CloseSettings();
    bool IsSettingsOpen() const;

protected:
    void LocalInit() override;

private:
    engine::Handle<engine::Button> _startButton;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<MoneyBar> _moneyBar;
    engine::Subscription _startClick;
    engine::Handle<engine::Button> _settingsButton;
    engine::Handle<engine::Node> _settingsPanel;
    engine::Handle<engine::Button> _settingsCloseButton;
    engine::Handle<SettingsToggles> _settings;
    engine::Subscription _settingsClick;
    engine::Subscription _settingsCloseClick;
};

}  // namespace Tarnwick
