#pragma once

namespace engine {

// Places in the frame where engine systems (physics, UI events, animation, rendering) plug in.
// The full order of a frame is documented on Engine::RunFrame.
enum class FramePhase {
    Input,         // after the backend's events: the UI's pointer events
    PhysicsStep,   // once per fixed step, after the components' FixedUpdate
    Animation,     // after routines and tweens: animators and their constraints
    ColliderSync,  // after animation: colliders follow their nodes
    AfterLate,     // after the per-frame work: the UI's pointer exits that go with a release
    Render,        // last
    Count
};

}  // namespace engine
