/*
 * Raises a breakpoint trap when a tracer is present, or calls an installed handler instead. The
 * handler comes first: while one is set, neither the enabled switch nor the tracer check is
 * consulted.
 */
#include "engine/platform/Debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace engine {
namespace {

Debugger::BreakHandler g_breakHandler = nullptr;
#ifdef NDEBUG
bool g_breaksEnabled = false;
#else
bool g_breaksEnabled = true;
#endif

}  // namespace

bool Debugger::IsAttached() {
#if defined(__linux__)
    std::ifstream status("/proc/self/status");
    const std::string key = "TracerPid:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) != 0) {
            continue;
        }
        // The value is 0 when nothing traces the process, and a process id has no leading zero, so
        // the first digit decides: "4021" means attached.
        const std::size_t digit = line.find_first_not_of(" \t", key.size());
        return digit != std::string::npos && line[digit] != '0';
    }
    return false;
#else
    return false;
#endif
}

void Debugger::BreakIfAttached() {
    if (g_breakHandler != nullptr) {
        g_breakHandler();
        return;
    }
    // Without a tracer SIGTRAP would kill the process, hence the check.
    if (g_breaksEnabled && IsAttached()) {
        std::raise(SIGTRAP);
    }
}

bool Debugger::BreaksEnabled() {
    return g_breaksEnabled;
}

void Debugger::SetBreaksEnabled(bool enabled) {
    g_breaksEnabled = enabled;
}

// Returns the old handler so that a caller can put it back; null restores the trap.
Debugger::BreakHandler Debugger::SetBreakHandler(BreakHandler handler) {
    const BreakHandler previous = g_breakHandler;
    g_breakHandler = handler;
    return previous;
}

}  // namespace engine
