#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that takes pointer events. A press, a release and a click go to the nearest node,
// from the element hit up through its ancestors, that has a handler for that kind; enter and exit
// go to every node on that path that has one.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool HandlesPointer(PointerEventKind kind) const = 0;
    virtual void OnPointer(const PointerEventData& event) = 0;
};

}  // namespace engine
