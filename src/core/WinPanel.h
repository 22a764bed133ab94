#pragma once

#include "screens/UICanvasPanel.h"

namespace Tarnwick {

// The victory screen: the level's reward and the way on to the next level.
class WinPanel : public UICanvasPanel {
protected:
    void LocalInit() override {}
};

}  // namespace Tarnwick
