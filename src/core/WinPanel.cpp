/*
 * Adds a coin count to the shared result screen. Enable starts the base's entry and then a second
 * routine, which waits for the halves to arrive before it counts. The sum is read once at Enable,
 * so coins collected later do not change a running count.
 */
#include "core/WinPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "data/IntExtension.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnwick {

WinPanel::WinPanel(const WinPanel& original, engine::TemplateCopy tag) : ResultPanel(original, tag) {
    engine::FieldsOf<WinPanel>().Copy(original, *this);
}

void WinPanel::DeclareFields(engine::FieldList<WinPanel>& fields) {
    DeclareSharedFields(fields);
    fields.Add("_nextLevelButton", &WinPanel::_nextLevelButton).Required();
    fields.Add("_levelCoinsText", &WinPanel::_levelCoinsText);
}

void WinPanel::Enable() {
    ResultPanel::Enable();
    const CoinsController* coins = _globalSM != nullptr ? _globalSM->StatesData().CoinsController : nullptr;
    // A count left from an earlier showing would write to the same text as the new one.
    _count.Stop();
    _count = StartRoutine(CountCoins(coins != nullptr ? coins->LevelCollected() : 0));
}

// From 0 to what the level earned, evenly, after the entry; the last frame shows the exact sum.
engine::Routine WinPanel::CountCoins(std::int32_t earned) {
    ShowCoins(0);
    // The wait equals the entry's length: its t reaches 1 after 0.5 s at a rate of 2 per second.
    co_await engine::WaitSeconds{kCountDelay};
    const engine::Time& time = GetEngine()->GetTime();
    for (float t = 0.0f; t < 1.0f;) {
        // Capped at 1, so a long frame cannot count past the sum.
        t = std::min(1.0f, t + time.DeltaTime() / kCountDuration);
        // The cast drops the fraction: 75 coins at t = 0.5 show 37. The product is a double
        // because a float cannot hold every large whole number.
        ShowCoins(static_cast<std::int32_t>(static_cast<double>(earned) * t));
        co_await engine::WaitFrame{};
    }
    ShowCoins(earned);
}

void WinPanel::ShowCoins(std::int32_t shown) const {
    if (_levelCoinsText) {
        _levelCoinsText->text = fmt::format("+{}", IntExtension::Round(shown));
    }
}

engine::Button* WinPanel::PanelButton() const {
    return _nextLevelButton.Get();
}

}  // namespace Tarnwick
