/*
 * Passes the type and key to the locator's virtual Resolve and returns its pointer unchanged.
 */
#include "framework/inject/InjectDeclaration.h"

#include "framework/inject/IServiceLocator.h"

namespace Loom::Inject::detail {

void* ResolveService(IServiceLocator& locator, const TypeDescriptor& type, std::string_view key) {
    return locator.Resolve(type, key);
}

}  // namespace Loom::Inject::detail
