#pragma once

#include <memory>

#include "framework/inject/IInjectContainer.h"
#include "framework/inject/IInjector.h"
#include "framework/inject/LoomInjectContainer.h"

namespace Loom::Inject {

// The process-wide injector, so that objects made by the scene (which the container never creates)
// can ask for their dependencies. It does not own the injector.
class LoomInject {
public:
    LoomInject() = delete;

    // The current injector, or null before one is set.
    static IInjector* Injector() { return _injector; }
    // The current injector seen as a container; fails with InjectError when there is none or it is not
    // a container.
    static IInjectContainer& Container();
    // Not owned; pass null to clear. A LoomInjectContainer clears itself here when it is destroyed.
    static void SetInjector(IInjector* injector) { _injector = injector; }

    // Both fail with InjectError when no injector is set.
    template <class T>
    static void Inject(T& object) {
        RequireInjector().Inject(object);
    }
    // The same as Inject; the name says the object is a scene component rather than a plain object.
    template <class T>
    static void InjectMono(T& object) {
        RequireInjector().Inject(object);
    }

    // The bootstrapper's first two steps: creates a container and makes it the injector. The caller
    // owns the container and must keep it alive while the injector is in use; destroying it clears the
    // injector again.
    static std::unique_ptr<LoomInjectContainer> CreateContainer();

private:
    static IInjector& RequireInjector();

    static inline IInjector* _injector = nullptr;
};

}  // namespace Loom::Inject
