#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace app {

// Plays through every state of a model's animator graph, over and over, in game time: a zombie
// idles, walks each of its four walks, makes both attacks and dies each of its four deaths; the
// player aims and fires, runs, idles and dies. A death is held for a moment, then the animator
// starts over. A player's aim target circles in front of it, so the rig has something to follow.
// `offset` starts the cycle that many seconds in, so neighbouring models show different states.
class GraphShowcase : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Node* aimTarget = nullptr;  // the player's; null for a zombie
    float offset = 0.0f;

    // The length of one cycle of each script, in seconds.
    static float ZombieCycle();
    static float PlayerCycle();

protected:
    void Update() override;

private:
    void Zombie(int step, float intoStep);
    void Player(int step, float intoStep);
    void Circle(float time);

    float _time = 0.0f;
    int _step = -1;
    float _nextShot = 0.0f;
    glm::vec3 _aimCentre{0.0f};
    bool _centreKnown = false;
};

}  // namespace app
