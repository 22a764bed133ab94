#pragma once

namespace engine {

// Places in the frame where engine systems (physics, UI events, animation, rendering) plug in.
// The full order of a frame is documented on Engine::RunFrame.
enum class FramePhase {
    Input,         // after the backend's events: the UI's pointer events
    PhysicsStep,   // once per fixed step, after the components' FixedUpdate
    Navigation,    // after routines and tweens: the crowd walks the agents' nodes
    Animation,     // after navigation: animators and their constraints
    ColliderSync,  // after animation: colliders follow their nodes
    AfterLate,     // after the per-frame work: the UI's pointer exits that go with a release
    Render,        // last
    Count
};

}  // namespace engine
