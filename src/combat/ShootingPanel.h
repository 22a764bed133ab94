#pragma once

#include "screens/UICanvasPanel.h"

namespace Tarnwick {

// The fight's screen: the coin counter, the stage progress and the aiming hint.
class ShootingPanel : public UICanvasPanel {
protected:
    void LocalInit() override {}
};

}  // namespace Tarnwick
