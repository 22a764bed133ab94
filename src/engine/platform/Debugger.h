#pragma once

namespace engine {

// The pause-into-the-debugger request of programming-error checks. Outside a debugger the request
// must cost nothing and change nothing: players never see a trap.
class Debugger {
public:
    using BreakHandler = void (*)();

    // True while a tracer (gdb, lldb, strace) is attached to this process; always false off Linux.
    static bool IsAttached();
    // Stops in the debugger when one is attached, and does nothing otherwise.
    static void BreakIfAttached();

    // Replaces what BreakIfAttached does, so tests can see that a break was asked for without a
    // debugger; nullptr restores the real behaviour. Returns the handler that was in place.
    static BreakHandler SetBreakHandler(BreakHandler handler);
};

}  // namespace engine
