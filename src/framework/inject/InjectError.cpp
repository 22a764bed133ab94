/*
 * Stores the cause beside the message, so what() returns the message alone.
 */
#include "framework/inject/InjectError.h"

#include <utility>

namespace Loom::Inject {

InjectError::InjectError(const std::string& message, std::string cause)
    : std::runtime_error(message), _cause(std::move(cause)) {}

}  // namespace Loom::Inject
