#pragma once

#include "screens/UICanvasPanel.h"

namespace Tarnwick {

// The merge board's screen: the cells, the coin counter, buying, the bin and the play button.
class MergePanel : public UICanvasPanel {
protected:
    void LocalInit() override {}
};

}  // namespace Tarnwick
