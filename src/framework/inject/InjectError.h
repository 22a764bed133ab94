#pragma once

#include <stdexcept>
#include <string>

namespace Loom::Inject {

// Every failure of the container. The message is the fixed text callers match on; the cause, when
// there is one, says what went wrong underneath (which key or type collided).
class InjectError : public std::runtime_error {
public:
    explicit InjectError(const std::string& message, std::string cause = {});

    const std::string& Cause() const { return _cause; }

private:
    std::string _cause;
};

}  // namespace Loom::Inject
