/*
 * Guards the process-wide injector pointer: RequireInjector turns a null into an InjectError, and
 * Container adds a checked cast on top of it.
 */
#include "framework/inject/LoomInject.h"

#include "framework/inject/InjectError.h"

namespace Loom::Inject {

IInjectContainer& LoomInject::Container() {
    auto* container = dynamic_cast<IInjectContainer*>(&RequireInjector());
    if (container == nullptr) {
        throw InjectError("The injector is not a container.");
    }
    return *container;
}

std::unique_ptr<LoomInjectContainer> LoomInject::CreateContainer() {
    auto container = std::make_unique<LoomInjectContainer>();
    // A raw pointer to the heap object; handing the unique_ptr to the caller leaves that address
    // unchanged.
    SetInjector(container.get());
    return container;
}

IInjector& LoomInject::RequireInjector() {
    if (_injector == nullptr) {
        throw InjectError("There is no injector set.");
    }
    return *_injector;
}

}  // namespace Loom::Inject
