/*
 * Writes a coin amount and makes the text pop from 1.1 times its size back to normal over a tenth
 * of a second. The scale must end at 1 whether or not a tween could be started.
 */
#include "screens/MoneyBar.h"

#include "data/IntExtension.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Tarnwick {

void MoneyBar::DeclareFields(engine::FieldList<MoneyBar>& fields) {
    fields.Add("_amountText", &MoneyBar::_amountText).Required();
}

void MoneyBar::UpdateText(std::int32_t amount) {
    _popTween.Cancel();
    engine::Text* text = _amountText.Get();
    if (text == nullptr) {
        return;
    }
    text->text = IntExtension::Round(amount);
    engine::Node& node = text->GetNode();
    node.SetLocalScale(glm::vec3(kPopScale));
    _popTween = GetEngine() != nullptr ? GetEngine()->Tweens().Scale(*this, &node, glm::vec3(1.0f), kPopDuration)
                                       : engine::TweenHandle{};
    // With no running tween, as when there is no engine, nothing would shrink the text again, so
    // its scale is reset here.
    if (!_popTween.IsActive()) {
        node.SetLocalScale(glm::vec3(1.0f));
    }
}

}  // namespace Tarnwick
