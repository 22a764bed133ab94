#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineChain;

// What a routine can wait for. All waits end at the earliest in the next frame's routine phase.
struct WaitFrame {};
struct WaitSeconds {  // game time: the time scale stretches it, and scale 0 holds it
    float seconds = 0.0f;
};
struct WaitRealSeconds {  // unscaled time
    float seconds = 0.0f;
};
struct WaitUntil {  // checked once per frame
    std::function<bool()> condition;
};

enum class RoutineWait { None, Frame, GameSeconds, RealSeconds, Until };

// A routine: a C++20 coroutine that waits across frames. Write it as a function returning Routine
// and use `co_await WaitSeconds{0.5f};`. Awaiting another Routine runs it to its end first.
// A Routine owns its coroutine until it is started on a host (Component::StartRoutine).
class Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(HandleType handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        HandleType child;
        ~ChildAwaiter() {
            if (child) {
                child.destroy();
            }
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
        void await_resume() const;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(HandleType handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineChain* chain = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        RoutineWait wait = RoutineWait::None;
        float waitSeconds = 0.0f;
        double waitStart = 0.0;
        std::int64_t suspendFrame = 0;
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitFrame);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitRealSeconds wait);
        WaitAwaiter await_transform(WaitUntil wait);
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child.Release()}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    HandleType Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(HandleType handle) : _handle(handle) {}
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    HandleType _handle;
};

// The running state shared by a root routine and the routines it awaits.
struct RoutineChain {
    class RoutineScheduler* scheduler = nullptr;
    Routine::HandleType leaf;  // the innermost routine, the one that is waiting
    bool finished = false;
};

class RoutineEntry;

// Refers to a started routine; it may outlive the routine and the scheduler.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : _entry(std::move(entry)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineEntry> _entry;
};

}  // namespace engine
