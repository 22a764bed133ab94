#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "app/gallery/GalleryExhibits.h"

namespace engine {
class Node;
}

namespace app {

class EffectLoop;
class GalleryView;

// The world content of one gallery cell: a model on a turntable, or an effect played in a loop,
// at the centre of the cell's picture.
class GalleryCells {
public:
    static constexpr float kDegreesPerSecond = 18.0f;
    // Every effect loop's period divides this, and each loop starts so that at the cycle's
    // multiples every effect is kShowcaseShare through its play: the moment to take a picture of
    // them all (docs/gallery.png is taken at 1.6 s).
    static constexpr float kLoopCycle = 1.6f;
    static constexpr float kShowcaseShare = 0.4f;

    // exhibit: a Model, whose copy the cell takes, or an Effect. view: the exhibit's page.
    static std::unique_ptr<engine::Node> Build(GalleryExhibit&& exhibit, const GalleryView& view);

    // The loop's period for an effect that plays for `lifetime` seconds: long enough to see it
    // end, and a whole share of kLoopCycle.
    static float LoopPeriod(float lifetime);
    // Seconds from the start until the loop's first play.
    static float FirstPlay(float lifetime, float period);

private:
    // model: the exhibit's copy; the rest of the exhibit says how to show it.
    static std::unique_ptr<engine::Node> Model(std::unique_ptr<engine::Node> model,
                                               const GalleryExhibit& exhibit);
    // Sizes are world units; the cell's node faces the camera's way.
    static std::unique_ptr<engine::Node> Effect(const engine::Node& effect, const glm::vec2& cellSize);
    // Grows or shrinks a particle effect to fill a cell `cellSide` wide, centred.
    static void FitParticles(const engine::Node& effect, float cellSide, EffectLoop& loop);
};

}  // namespace app
