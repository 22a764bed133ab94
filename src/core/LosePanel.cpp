/*
 * Picks one line of advice for the defeat screen from the board, the coins and the next price, and
 * writes it into the message texts when the panel is shown. The entry animation and the button's
 * click run in ResultPanel, which gets the button from PanelButton. The advice is worked out again
 * on each Enable, so it follows the board and the save as they stand then.
 */
#include "core/LosePanel.h"

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "merge/CellContainer.h"
#include "merge/Merger.h"
#include "persistence/SaveBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnwick {

LosePanel::LosePanel(const LosePanel& original, engine::TemplateCopy tag) : ResultPanel(original, tag) {
    engine::FieldsOf<LosePanel>().Copy(original, *this);
}

void LosePanel::DeclareFields(engine::FieldList<LosePanel>& fields) {
    // Puts the base's handles and curves in this class's list too, since ResultPanel's own copy
    // constructor does not copy them.
    DeclareSharedFields(fields);
    fields.Add("_restartButton", &LosePanel::_restartButton).Required();
    fields.Add("_messageTexts", &LosePanel::_messageTexts);
    fields.Add("_mergeAdvice", &LosePanel::_mergeAdvice);
    fields.Add("_buyAdvice", &LosePanel::_buyAdvice);
    fields.Add("_earnAdvice", &LosePanel::_earnAdvice);
}

void LosePanel::Enable() {
    ResultPanel::Enable();
    const std::string& line = AdviceText(CurrentAdvice());
    // An empty advice leaves the texts as they are.
    if (line.empty()) {
        return;
    }
    for (const auto& text : _messageTexts) {
        if (text) {
            text->text = line;
        }
    }
}

// Merging needs no coins; a purchase needs the price and a free cell; without either, only another
// fight brings coins.
LosePanel::Advice LosePanel::CurrentAdvice() const {
    const Merger* board = _globalSM != nullptr ? _globalSM->StatesData().Merger : nullptr;
    // With nothing to judge by, the merge advice is the fallback, since it needs no price.
    if (board == nullptr || _mainSB == nullptr || _gameConfigs == nullptr || !_gameConfigs->UpgradesController) {
        return Advice::Merge;
    }
    // A full board without a pair makes room in the bin: the merge advice still points there.
    if (board->HasMergeablePair() || board->IsFull()) {
        return Advice::Merge;
    }
    // The board has a free cell here, so only the price is left to check: at a price of 50, 50
    // coins give Buy and 49 give Earn.
    const std::int32_t price = _gameConfigs->UpgradesController->GetUpgradeCost(_mainSB->boughtWeapons);
    return _mainSB->coins >= price ? Advice::Buy : Advice::Earn;
}

const std::string& LosePanel::AdviceText(Advice advice) const {
    switch (advice) {
        case Advice::Buy:
            return _buyAdvice;
        case Advice::Earn:
            return _earnAdvice;
        case Advice::Merge:
            break;
    }
    return _mergeAdvice;
}

engine::Button* LosePanel::PanelButton() const {
    return _restartButton.Get();
}

}  // namespace Tarnwick
