/*
 * Connects the pointer system to subscribable events: having subscribers makes the node take a
 * kind, and a delivered event is raised on the matching member.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/scene/Node.h"

namespace engine {

PointerEvents& PointerEvents::Of(Node& node) {
    if (auto* events = node.GetComponent<PointerEvents>()) {
        return *events;
    }
    return node.AddComponent<PointerEvents>();
}

PointerEvents::PointerEvent& PointerEvents::EventFor(PointerEventKind kind) {
    return Select(*this, kind);
}

const PointerEvents::PointerEvent& PointerEvents::EventFor(PointerEventKind kind) const {
    return Select(*this, kind);
}

bool PointerEvents::HandlesPointer(PointerEventKind kind) const {
    // Counted on each call, so the answer follows subscribing and unsubscribing at once.
    return EventFor(kind).Count() > 0;
}

void PointerEvents::OnPointer(const PointerEventData& event) {
    EventFor(event.kind).Raise(event);
}

}  // namespace engine
