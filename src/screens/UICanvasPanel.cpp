/*
 * Stores what the screens share and shows or hides a panel by switching its node's active flag.
 */
#include "screens/UICanvasPanel.h"

#include "engine/scene/Node.h"

namespace Tarnwick {

void UICanvasPanel::Init(IGlobalFlow& globalSM, UIRootCanvas& ui, const GameConfigs& gameConfigs,
                         SaveBox& mainSB) {
    _globalSM = &globalSM;
    _ui = &ui;
    _gameConfigs = &gameConfigs;
    _mainSB = &mainSB;
    // Last, because overrides of LocalInit read the pointers set above.
    LocalInit();
}

void UICanvasPanel::Enable() {
    GetNode().SetActive(true);
}

void UICanvasPanel::EnableWithPayload(const PayloadData&) {
    // Does not go through Enable, so work done in an Enable override is not run here.
    GetNode().SetActive(true);
}

void UICanvasPanel::Disable() {
    GetNode().SetActive(false);
}

bool UICanvasPanel::IsShown() const {
    return GetNode().ActiveSelf();
}

}  // namespace Tarnwick
