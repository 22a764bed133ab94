#pragma once

#include <cstdint>

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include "engine/ui/Text.h"

namespace Tarnwick {

// The coin counter of the lobby, merge and fight screens: the abbreviated balance, which pops on change.
class MoneyBar : public engine::Component {
public:
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopDuration = 0.1f;

    void Init(std::int32_t startAmount) { UpdateText(startAmount); }
    // A pop still running from an earlier change stops where it is; the new one starts at 1.1.
    void UpdateText(std::int32_t amount);

    const engine::Text* AmountText() const { return _amountText.Get(); }

    static void DeclareFields(engine::FieldList<MoneyBar>& fields);

private:
    engine::Handle<engine::Text> _amountText;
    engine::TweenHandle _popTween;
};

}  // namespace Tarnwick
