#pragma once

#include "screens/UICanvasPanel.h"

namespace Tarnwick {

// The defeat screen: the way back into the same level.
class LosePanel : public UICanvasPanel {
protected:
    void LocalInit() override {}
};

}  // namespace Tarnwick
