#pragma once

#include "core/ResultPanel.h"
#include "engine/scene/TemplateCopy.h"

namespace Tarnwick {

// The defeat screen: the number of the level just lost and the way back into it, through the
// merge board.
class LosePanel : public ResultPanel {
public:
    LosePanel() = default;
    LosePanel(const LosePanel& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<LosePanel>& fields);

protected:
    engine::Button* PanelButton() const override;
    LevelLoadingType NextLoading() const override { return LevelLoadingType::Restart; }

private:
    engine::Handle<engine::Button> _restartButton;
};

}  // namespace Tarnwick
