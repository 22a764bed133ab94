#pragma once

#include "core/ResultPanel.h"
#include "engine/scene/TemplateCopy.h"

namespace Tarnwick {

// The victory screen: the number of the level to come and the way on to it.
class WinPanel : public ResultPanel {
public:
    WinPanel() = default;
    WinPanel(const WinPanel& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<WinPanel>& fields);

protected:
    engine::Button* PanelButton() const override;
    LevelLoadingType NextLoading() const override { return LevelLoadingType::Next; }

private:
    engine::Handle<engine::Button> _nextLevelButton;
};

}  // namespace Tarnwick
