#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace engine {

class Time;
class RoutineScheduler;

// One started routine and its host.
class RoutineEntry {
public:
    RoutineScheduler* scheduler = nullptr;
    Handle<Object> host;
    const Object* hostAddress = nullptr;
    Routine::HandleType root;
    RoutineChain chain;
    bool stopped = false;
    bool resuming = false;
};

// Resumes routines once per frame, after the components' per-frame work. A routine whose host is
// gone, or that was stopped, is destroyed; a routine cannot outlive its host.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Object& host, Routine routine);
    void Stop(RoutineEntry& entry);
    void StopAll(const Object& host);
    void ResumeReady();

    std::size_t RunningCount() const;
    const Time& GetTime() const { return _time; }

private:
    bool IsReady(const Routine::promise_type& waiting) const;
    void Resume(RoutineEntry& entry);
    void DestroyEntry(RoutineEntry& entry);

    const Time& _time;
    std::vector<std::shared_ptr<RoutineEntry>> _entries;
};

}  // namespace engine
