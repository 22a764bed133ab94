#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class Node;

// The pointer events of one UI element, for game code to subscribe to: a board cell's press and
// the finger entering and leaving it. The node listens to a kind of event only while that event
// has subscribers, so an unused kind keeps bubbling to the ancestors.
class PointerEvents : public Component, public IPointerHandler {
public:
    using PointerEvent = Event<const PointerEventData&>;

    PointerEvent onDown;
    PointerEvent onUp;
    PointerEvent onEnter;
    PointerEvent onExit;
    PointerEvent onClick;


    // The node's pointer events, added on first use.
    static PointerEvents& Of(Node& node);

    PointerEvent& EventFor(PointerEventKind kind);
    const PointerEvent& EventFor(PointerEventKind kind) const;
    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(const PointerEventData& event) override;

private:
    template <class Self>
    static auto& Select(Self& self, PointerEventKind kind) {
        switch (kind) {
            case PointerEventKind::Down:
                return self.onDown;
            case PointerEventKind::Up:
                return self.onUp;
            case PointerEventKind::Enter:
                return self.onEnter;
            case PointerEventKind::Exit:
                return self.onExit;
            case PointerEventKind::Click:
                break;
        }
        return self.onClick;
    }
};

}  // namespace engine
