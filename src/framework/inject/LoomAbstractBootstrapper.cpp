/*
 * Stores the new container before calling Configure, so Container() already returns it during
 * registration.
 */
#include "framework/inject/LoomAbstractBootstrapper.h"

#include "framework/inject/LoomInject.h"

namespace Loom::Inject {

void LoomAbstractBootstrapper::Awake() {
    _container = LoomInject::CreateContainer();
    Configure(*_container);
}

}  // namespace Loom::Inject
