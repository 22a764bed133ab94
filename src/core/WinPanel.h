#pragma once

#include <cstdint>

#include "core/ResultPanel.h"
#include "engine/scene/TemplateCopy.h"

namespace Tarnwick {

// The victory screen: the number of the level to come, the coins this level earned (counted up
// once the halves have slid in) and the way on to the next level.
class WinPanel : public ResultPanel {
public:
    static constexpr float kCountDelay = 0.5f;
    static constexpr float kCountDuration = 0.8f;

    WinPanel() = default;
    WinPanel(const WinPanel& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<WinPanel>& fields);

    void Enable() override;

protected:
    engine::Button* PanelButton() const override;
    LevelLoadingType NextLoading() const override { return LevelLoadingType::Next; }

private:
    engine::Routine CountCoins(std::int32_t earned);
    void ShowCoins(std::int32_t shown) const;

    engine::Handle<engine::Button> _nextLevelButton;
    // Optional: where the level's coins are counted up.
    engine::Handle<engine::Text> _levelCoinsText;
    engine::RoutineHandle _count;
};

}  // namespace Tarnwick
