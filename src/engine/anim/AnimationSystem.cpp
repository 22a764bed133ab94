/*
 * Holds two lists of borrowed pointers and walks them once a frame, animators first and rig
 * builders second. Leaving turns an entry into null, and Run closes such gaps before it starts
 * walking, so indexes stay good during a walk. A component has to leave before it is destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/RigBuilder.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr std::size_t kExpected = 128;

// A component that left and joins again goes to the end, as its old entry is null by then.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

// Leaves a hole, so that a component leaving during the phase does not shift the walk.
template <class T>
void Clear(std::vector<T*>& list, T& item) {
    std::replace(list.begin(), list.end(), &item, static_cast<T*>(nullptr));
}

}  // namespace

AnimationSystem::AnimationSystem(const Time& time) : _time(time) {
    _animators.reserve(kExpected);
    _rigs.reserve(kExpected);
}

void AnimationSystem::Add(Animator& animator) {
    AddOnce(_animators, animator);
}

void AnimationSystem::Remove(Animator& animator) {
    Clear(_animators, animator);
}

void AnimationSystem::Add(RigBuilder& rig) {
    AddOnce(_rigs, rig);
}

void AnimationSystem::Remove(RigBuilder& rig) {
    Clear(_rigs, rig);
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), static_cast<T*>(nullptr)), list.end());
}

std::size_t AnimationSystem::AnimatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](const Animator* a) { return a != nullptr; }));
}

void AnimationSystem::Run() {
    Compact(_animators);
    Compact(_rigs);
    const float deltaTime = _time.DeltaTime();
    // The size is read again at each turn and no iterator is held: a clip event may enable another
    // animator, and the push_back can move the storage.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        if (Animator* animator = _animators[i]) {
            animator->Evaluate(deltaTime);
        }
    }
    for (std::size_t i = 0; i < _rigs.size(); ++i) {
        if (RigBuilder* rig = _rigs[i]) {
            rig->Evaluate();
        }
    }
}

}  // namespace engine
