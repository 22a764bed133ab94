#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick {

class IGlobalFlow;
class UIRootCanvas;
struct GameConfigs;
struct PayloadData;
struct SaveBox;

// The base of every full-screen panel under the screen root. The root hands each panel the flow,
// itself, the tuning record and the saved state once at start; a panel then sets itself up in
// LocalInit (its buttons, its start positions) and is only ever shown and hidden, never recreated.
class UICanvasPanel : public engine::Component {
public:
    void Init(IGlobalFlow& globalSM, UIRootCanvas& ui, const GameConfigs& gameConfigs, SaveBox& mainSB);

    // Shows the panel. Panels that animate their entry override it and call the base first.
    virtual void Enable();
    // Shows the panel; the payload is for panels that care how they are shown.
    virtual void EnableWithPayload(const PayloadData& payload);
    virtual void Disable();

    bool IsShown() const;

protected:
    virtual void LocalInit() = 0;

    // Set by Init, for the whole process.
    IGlobalFlow* _globalSM = nullptr;
    UIRootCanvas* _ui = nullptr;
    const GameConfigs* _gameConfigs = nullptr;
    SaveBox* _mainSB = nullptr;
};

}  // namespace Tarnwick
