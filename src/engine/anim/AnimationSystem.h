#pragma once

#include <vector>

namespace engine {

class Animator;
class RigBuilder;
class Time;

// The engine's animation phase: every enabled animator steps in game time, then every rig builder
// applies its constraints to the pose the animators wrote. Both run in the order they were
// enabled, which a given scene repeats, so a headless run is the same every time. Components
// join in OnEnable and leave in OnDisable; a steady frame allocates nothing.
class AnimationSystem {
public:
    explicit AnimationSystem(const Time& time);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(RigBuilder& rig);
    void Remove(RigBuilder& rig);

    // The Animation phase of a frame.
    void Run();
    std::size_t AnimatorCount() const;

private:
    template <class T>
    static void Compact(std::vector<T*>& list);

    const Time& _time;
    std::vector<Animator*> _animators;
    std::vector<RigBuilder*> _rigs;
};

}  // namespace engine
