/*
 * Runs coroutine routines from the frame loop. Start runs a routine to its first wait, and
 * ResumeReady later resumes the chain's leaf, the innermost suspended routine, of each entry whose
 * wait is over. The awaiters move the leaf as routines await one another and record when a wait
 * began; IsReady compares those records with Time. Frames are destroyed through the root, and
 * entries leave the list at the end of ResumeReady, so a stopped entry stays listed until then.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Sums of float frame times drift by a few ulps; a wait of exactly N frames must still end on frame N.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

// --- Routine awaiters -------------------------------------------------------------------------------

void Routine::WaitAwaiter::await_suspend(HandleType handle) noexcept {
    promise_type& waiting = handle.promise();
    if (waiting.chain != nullptr) {
        // A wait inside a nested routine must name its own frame here, or the scheduler would
        // resume a parent whose child is unfinished.
        waiting.chain->leaf = handle;
        const Time& time = waiting.chain->scheduler->GetTime();
        waiting.suspendFrame = time.FrameCount();
        waiting.waitStart =
            waiting.wait == RoutineWait::RealSeconds ? time.RealtimeSinceStartup() : time.TimeSinceStart();
    }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(HandleType parent) noexcept {
    promise_type& childPromise = child.promise();
    childPromise.continuation = parent;
    // Handed down before the child runs, so that its own waits can reach the scheduler and move
    // the leaf.
    childPromise.chain = parent.promise().chain;
    if (childPromise.chain != nullptr) {
        childPromise.chain->leaf = child;
    }
    // Symmetric transfer: the child runs at once in place of the suspended parent.
    return child;
}

// Runs as the parent continues. An error kept by the child surfaces at the parent's co_await,
// where the parent may catch it.
void Routine::ChildAwaiter::await_resume() const {
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(HandleType handle) noexcept {
    promise_type& done = handle.promise();
    if (done.continuation) {
        if (done.chain != nullptr) {
            // The continuation is type-erased; the cast back holds because ChildAwaiter stores a
            // HandleType there.
            done.chain->leaf = HandleType::from_address(done.continuation.address());
        }
        return done.continuation;
    }
    if (done.chain != nullptr) {
        done.chain->finished = true;
    }
    // Returns control to whoever called resume(), so Resume can destroy the frame after it has
    // suspended.
    return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitFrame) {
    wait = RoutineWait::Frame;
    return WaitAwaiter{*this};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds request) {
    // await_suspend reads this to choose the clock for waitStart, so it must be set before the
    // awaiter suspends.
    wait = RoutineWait::GameSeconds;
    waitSeconds = request.seconds;
    return WaitAwaiter{*this};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds request) {
    wait = RoutineWait::RealSeconds;
    waitSeconds = request.seconds;
    return WaitAwaiter{*this};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil request) {
    wait = RoutineWait::Until;
    condition = std::move(request.condition);
    return WaitAwaiter{*this};
}

// --- RoutineHandle ----------------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
    auto entry = _entry.lock();
    return entry && !entry->stopped && !entry->chain.finished;
}

void RoutineHandle::Stop() {
    // Once the scheduler has dropped the entry the lock fails and a late Stop does nothing.
    if (auto entry = _entry.lock()) {
        entry->scheduler->Stop(*entry);
    }
}

// --- RoutineScheduler -------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    // A coroutine handle does not free its frame, so frames still suspended are destroyed by hand.
    for (auto& entry : _entries) {
        DestroyEntry(*entry);
    }
}

RoutineHandle RoutineScheduler::Start(Object& host, Routine routine) {
    if (!routine) {
        return {};
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->scheduler = this;
    entry->host = Handle<Object>(&host);
    entry->hostAddress = &host;
    // The entry owns the frame from here on; DestroyEntry frees it.
    entry->root = routine.Release();
    entry->chain.scheduler = this;
    entry->chain.leaf = entry->root;
    // The promise keeps a raw pointer, which stays valid because the entry lives on the heap and
    // does not move when _entries grows.
    entry->root.promise().chain = &entry->chain;
    // Listed before it runs, so that a StopAll from the routine's first stretch finds it.
    _entries.push_back(entry);
    Resume(*entry);
    return RoutineHandle(entry);
}

// A routine may stop itself while it runs, and a running frame must not be destroyed. It is then
// only marked, and Resume destroys it once it has suspended.
void RoutineScheduler::Stop(RoutineEntry& entry) {
    entry.stopped = true;
    if (!entry.resuming) {
        DestroyEntry(entry);
    }
}

void RoutineScheduler::StopAll(const Object& host) {
    for (auto& entry : _entries) {
        if (entry->hostAddress == &host) {
            Stop(*entry);
        }
    }
}

bool RoutineScheduler::IsReady(const Routine::promise_type& waiting) const {
    // A wait begun on frame 10 ends on frame 11 at the earliest, even WaitSeconds of 0.
    if (_time.FrameCount() <= waiting.suspendFrame) {
        return false;
    }
    switch (waiting.wait) {
        case RoutineWait::None:
        case RoutineWait::Frame:
            return true;
        case RoutineWait::GameSeconds:
            return _time.TimeSinceStart() - waiting.waitStart + kTimeTolerance >= waiting.waitSeconds;
        case RoutineWait::RealSeconds:
            return _time.RealtimeSinceStartup() - waiting.waitStart + kTimeTolerance >= waiting.waitSeconds;
        case RoutineWait::Until:
            // Polled once per ResumeReady; an empty condition counts as met.
            return !waiting.condition || waiting.condition();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.resuming = true;
    entry.chain.leaf.resume();
    entry.resuming = false;
    // Copied out first, because DestroyEntry frees the promise that holds it.
    std::exception_ptr error = entry.root ? entry.root.promise().error : nullptr;
    if (entry.chain.finished || entry.stopped || error) {
        DestroyEntry(entry);
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// May be called twice: the cleared root makes the second call harmless.
void RoutineScheduler::DestroyEntry(RoutineEntry& entry) {
    entry.stopped = true;
    if (entry.root) {
        // Destroying the root frame destroys the awaited children it holds.
        entry.root.destroy();
        entry.root = {};
        entry.chain.leaf = {};
    }
}

void RoutineScheduler::ResumeReady() {
    // Routines started during this walk have already run to their first wait.
    const std::size_t count = _entries.size();
    // Walks by index because a resumed routine may call Start, which can reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.stopped) {
            continue;
        }
        if (!entry.host) {
            DestroyEntry(entry);
            continue;
        }
        if (IsReady(entry.chain.leaf.promise())) {
            Resume(entry);
        }
    }
    std::erase_if(_entries, [](const std::shared_ptr<RoutineEntry>& entry) { return entry->stopped; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->stopped; }));
}

}  // namespace engine
