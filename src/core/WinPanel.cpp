#include "core/WinPanel.h"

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
}

engine::Button* WinPanel::PanelButton() const {
    return _nextLevelButton.Get();
}

}  // namespace Tarnwick
