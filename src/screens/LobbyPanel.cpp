#include "screens/LobbyPanel.h"

#include <fmt/format.h>

#include "combat/LevelDesignController.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "screens/VibrationController.h"

namespace Tarnwick {

class MergeState;
class ShootState;

LobbyPanel::LobbyPanel(const LobbyPanel& original, engine::TemplateCopy) : UICanvasPanel(original) {
    engine::FieldsOf<LobbyPanel>().Copy(original, *this);
}

void LobbyPanel::DeclareFields(engine::FieldList<LobbyPanel>& fields) {
    fields.Add("_startButton", &LobbyPanel::_startButton).Required();
    fields.Add("_levelText", &LobbyPanel::_levelText);
}

void LobbyPanel::LocalInit() {
    if (_startButton) {
        _startClick = _startButton->onClick.SubscribeScoped([this] { ButtonsStartPressed(); });
    }
}

void LobbyPanel::Enable() {
    UICanvasPanel::Enable();
    if (_levelText && _mainSB != nullptr) {
        _levelText->text = fmt::format("Level {}", _mainSB->displayLevelIndex);
    }
}

void LobbyPanel::ButtonsStartPressed() {
    VibrationController::Button();
    const LevelDesignController* level = _globalSM->StatesData().LevelController.Get();
    if (level == nullptr || level->Stages.empty()) {
        Loom::A::Error("The start button was pressed with no level set up", "[LobbyPanel]");
        return;
    }
    if (level->Stages.front().HasMergeOnStage) {
        _globalSM->Enter<MergeState>();
    } else {
        _globalSM->Enter<ShootState>(false);
    }
}

}  // namespace Tarnwick
