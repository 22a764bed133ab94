#pragma once

namespace engine {

// The pause-into-the-debugger request of programming-error checks. Outside a debugger the request
// must cost nothing and change nothing: players never see a trap.
class Debugger {
public:
    using BreakHandler = void (*)();

    // True while a tracer (gdb, lldb, strace) is attached to this process; always false off Linux.
    static bool IsAttached();
    // Stops in the debugger when one is attached and breaks are on, and does nothing otherwise.
    static void BreakIfAttached();

    // Whether a break request may raise a signal at all: on in debug builds, off in the shipped
    // program, where a tracer (strace, a crash reporter) must not turn an assertion into a death.
    // The program turns it on for developers (--developer).
    static bool BreaksEnabled();
    static void SetBreaksEnabled(bool enabled);

    // Replaces what BreakIfAttached does, so tests can see that a break was asked for without a
    // debugger; nullptr restores the real behaviour. Returns the handler that was in place.
    static BreakHandler SetBreakHandler(BreakHandler handler);
};

}  // namespace engine
