#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "app/GalleryCatalog.h"
#include "app/GalleryCopy.h"

namespace engine {
class Node;
}

namespace app {

class EffectLoop;

// The world content of one gallery cell, centred on its node: a model on a turntable, or an
// effect played in a loop. Sizes are world units; the cell's node faces the camera's way.
class GalleryCells {
public:
    static constexpr float kDegreesPerSecond = 18.0f;
    // Every effect loop's period divides this, and each loop starts so that at the cycle's
    // multiples every effect is kShowcaseShare through its play: the moment to take a picture of
    // them all (docs/gallery.png is taken at 1.6 s).
    static constexpr float kLoopCycle = 1.6f;
    static constexpr float kShowcaseShare = 0.4f;

    // How a model is best shown.
    enum class Pose {
        Turning,  // upright, turning about up
        Flat,     // lying on the ground (a hole): tilted up toward the camera, spinning in its plane
        Card,     // a flat upright picture (a health bar): faces the camera, still
    };
    static Pose PoseOf(const GalleryCopy::Bounds& bounds);

    // The scale at which a model fills a cell of that size.
    static float FitScale(const GalleryCopy::Bounds& bounds, const glm::vec2& cellSize);

    // model: a GalleryCopy (not an effect), its root's position and rotation cleared.
    static std::unique_ptr<engine::Node> Model(std::unique_ptr<engine::Node> model,
                                               const GallerySection& section, float scale);
    // effect: the template itself, which the loop copies at every play.
    static std::unique_ptr<engine::Node> Effect(const engine::Node& effect, const glm::vec2& cellSize);

    // The loop's period for an effect that plays for `lifetime` seconds: long enough to see it
    // end, and a whole share of kLoopCycle.
    static float LoopPeriod(float lifetime);
    // Seconds from the start until the loop's first play.
    static float FirstPlay(float lifetime, float period);

private:
    // Grows or shrinks a particle effect to fill a cell `cellSide` wide, centred.
    static void FitParticles(const engine::Node& effect, float cellSide, EffectLoop& loop);
};

}  // namespace app
