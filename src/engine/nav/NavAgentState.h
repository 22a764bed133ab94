#pragma once

#include <glm/glm.hpp>

namespace engine {

// What the navigation world keeps about one agent between frames.
struct NavAgentState {
    enum class Motion {
        Idle,           // holds its place: no destination, stopped, arrived or halted
        Moving,         // follows its path through the crowd
        FinalApproach,  // the goal is in sight: steered straight onto it, braking in time
    };

    int crowdIndex = -1;  // -1: not on the mesh
    Motion motion = Motion::Idle;
    bool hasDestination = false;
    bool stopped = false;
    bool unreachable = false;
    bool arrived = false;
    // The path is planned, so `goal` is its end (the nearest reachable point when the destination
    // cannot be reached).
    bool goalKnown = false;
    glm::vec3 requested{0.0f};
    glm::vec3 goal{0.0f};
    unsigned int goalPolygon = 0;
    // Where an idle agent stands; walkers may steer around it but never push it away.
    glm::vec3 held{0.0f};
    unsigned int heldPolygon = 0;
    glm::vec3 beforeStep{0.0f};
    // The node position written last: a node moved by anything else since is taken as a warp.
    glm::vec3 written{0.0f};
    // The node's height above the mesh surface when it joined it.
    float baseOffset = 0.0f;
    float yawDegrees = 0.0f;
};

}  // namespace engine
