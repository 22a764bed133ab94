#include "core/LosePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnwick {

LosePanel::LosePanel(const LosePanel& original, engine::TemplateCopy tag) : ResultPanel(original, tag) {
    engine::FieldsOf<LosePanel>().Copy(original, *this);
}

void LosePanel::DeclareFields(engine::FieldList<LosePanel>& fields) {
    DeclareSharedFields(fields);
    fields.Add("_restartButton", &LosePanel::_restartButton).Required();
}

engine::Button* LosePanel::PanelButton() const {
    return _restartButton.Get();
}

}  // namespace Tarnwick
