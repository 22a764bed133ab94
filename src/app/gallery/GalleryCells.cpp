#include "app/gallery/GalleryCells.h"

#include <algorithm>
#include <cmath>

#include "app/gallery/EffectLoop.h"
#include "app/gallery/EffectMeasure.h"
#include "app/gallery/GalleryLayout.h"
#include "app/gallery/GalleryView.h"
#include "app/gallery/GraphShowcase.h"
#include "app/gallery/Turntable.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

constexpr float kEffectFill = 0.9f;            // share of the cell an effect's flight fills
constexpr float kFlatTilt = 60.0f;             // degrees toward the camera
constexpr float kRest = 0.3f;                  // seconds between an effect's end and its next play
constexpr float kLargestParticleShare = 0.3f;  // of the cell
constexpr float kLineMagnification = 3.0f;
constexpr float kLineShare = 0.8f;  // of the cell's width
constexpr float kBackdropShare = 0.96f;
const engine::Color kPedestalColor{0.69f, 0.75f, 0.79f, 1.0f};
const engine::Color kBackdropColor{0.31f, 0.36f, 0.4f, 1.0f};

std::unique_ptr<engine::Node> Wrap(std::string name, std::unique_ptr<engine::Node> child) {
    auto wrapper = std::make_unique<engine::Node>(std::move(name));
    wrapper->AdoptChild(std::move(child));
    return wrapper;
}

std::unique_ptr<engine::Node> Pedestal(float radius, float bottom) {
    auto pedestal = std::make_unique<engine::Node>("Pedestal");
    pedestal->SetLocalPosition({0.0f, bottom - 0.02f, 0.0f});
    pedestal->SetLocalScale({radius * 2.0f, 0.02f, radius * 2.0f});
    engine::MeshRenderer& renderer = pedestal->AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::PrimitiveMesh::Cylinder;
    renderer.color = kPedestalColor;
    return pedestal;
}

// Effects are mostly bright: over the page's pale background they would fade away, over a dark
// panel they read as they do over a street.
std::unique_ptr<engine::Node> Backdrop(const glm::vec2& cellSize) {
    auto backdrop = std::make_unique<engine::Node>("Backdrop");
    backdrop->SetLocalPosition({0.0f, 0.0f, cellSize.x * 0.6f});
    backdrop->SetLocalScale({cellSize.x * kBackdropShare, cellSize.y * kBackdropShare, 1.0f});
    engine::MeshRenderer& renderer = backdrop->AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::PrimitiveMesh::Quad;
    renderer.color = kBackdropColor;
    renderer.castShadows = false;
    return backdrop;
}

// Models with an animator play through their graph; neighbours start at different points of it,
// so that one picture shows walks, attacks and falls side by side. A model with an aim target (the
// player) starts at its firing.
void Showcase(engine::Node& cell, engine::Node& model, const engine::Rect& area) {
    engine::Animator* animator = model.GetComponentInChildren<engine::Animator>(true);
    if (animator == nullptr) {
        return;
    }
    GraphShowcase& showcase = cell.AddComponent<GraphShowcase>();
    showcase.animator = animator;
    showcase.aimTarget = model.FindInChildren("AimTarget", true);
    if (showcase.aimTarget == nullptr) {
        constexpr float kSpread = 0.037f;  // seconds of cycle per page unit
        showcase.offset = std::fmod((area.x * 3.0f + area.y) * kSpread, GraphShowcase::ZombieCycle());
    }
}

}  // namespace

std::unique_ptr<engine::Node> GalleryCells::Build(GalleryExhibit&& exhibit, const GalleryView& view) {
    const engine::Rect picture = GalleryLayout::PictureArea(exhibit.area);
    std::unique_ptr<engine::Node> cell;
    if (exhibit.kind == GalleryExhibit::Kind::Effect) {
        cell = Effect(*exhibit.effect, view.WorldSize(picture.Size()));
        // Square to the view, so that the panel behind the effect sits right behind it.
        cell->SetLocalRotation(view.Rotation());
    } else {
        engine::Node* model = exhibit.model.get();
        cell = Model(std::move(exhibit.model), exhibit);
        Showcase(*cell, *model, exhibit.area);
    }
    cell->SetName(exhibit.entry->label);
    cell->SetLocalPosition(view.WorldPoint(picture.Center()));
    return cell;
}

std::unique_ptr<engine::Node> GalleryCells::Model(std::unique_ptr<engine::Node> model,
                                                  const GalleryExhibit& exhibit) {
    const MeshBounds& bounds = exhibit.bounds;
    const GalleryExhibit::Pose pose = exhibit.pose;
    const float scale = exhibit.scale;
    auto fit = Wrap("Fit", std::move(model));
    fit->SetLocalScale(glm::vec3(scale));
    fit->SetLocalPosition(-bounds.Center() * scale);
    auto cell = std::make_unique<engine::Node>("Cell");
    if (pose == GalleryExhibit::Pose::Card) {
        cell->AdoptChild(std::move(fit));
        return cell;
    }
    auto turntable = Wrap("Turntable", std::move(fit));
    Turntable& turning = turntable->AddComponent<Turntable>();
    turning.degreesPerSecond = kDegreesPerSecond;
    const float showcaseYaw = pose == GalleryExhibit::Pose::Flat ? 0.0f : exhibit.section->facingYaw;
    turning.yaw = showcaseYaw - kDegreesPerSecond * kLoopCycle;
    if (pose == GalleryExhibit::Pose::Flat) {
        auto tilt = Wrap("Tilt", std::move(turntable));
        tilt->SetLocalRotation(engine::Quaternions::Euler(-kFlatTilt, 0.0f, 0.0f));
        cell->AdoptChild(std::move(tilt));
        return cell;
    }
    if (exhibit.section->pedestal) {
        cell->AdoptChild(Pedestal(bounds.turningRadius * scale * 1.1f, -bounds.Size().y * scale * 0.5f));
    }
    cell->AdoptChild(std::move(turntable));
    return cell;
}

std::unique_ptr<engine::Node> GalleryCells::Effect(const engine::Node& effect, const glm::vec2& cellSize) {
    auto cell = std::make_unique<engine::Node>("Cell");
    cell->AdoptChild(Backdrop(cellSize));
    // Effects fly along their forward axis; turned a quarter, that runs to the right of the screen.
    engine::Node& turned = cell->CreateChild("Effect");
    turned.SetLocalRotation(engine::Quaternions::Euler(0.0f, 90.0f, 0.0f));
    engine::Node& loopNode = turned.CreateChild("Loop");
    EffectLoop& loop = loopNode.AddComponent<EffectLoop>();
    loop.effect = &effect;
    const float lifetime = EffectMeasure::Lifetime(effect);
    loop.period = LoopPeriod(lifetime);
    loop.firstPlay = FirstPlay(lifetime, loop.period);
    loop.lineLength = cellSize.x * kLineShare;
    loop.magnification = kLineMagnification;
    FitParticles(effect, std::min(cellSize.x, cellSize.y), loop);
    return cell;
}

void GalleryCells::FitParticles(const engine::Node& effect, float cellSide, EffectLoop& loop) {
    // Fitted as the picture catches it: particles further on in their lives fly out of the cell,
    // but by then they have faded.
    const float reach = EffectMeasure::Reach(effect, kShowcaseShare);
    if (reach <= 0.0f) {
        return;
    }
    const float size = EffectMeasure::ParticleSize(effect, kShowcaseShare);
    const float flight = std::max(reach - size * 0.5f, 0.0f);
    const bool onlyCones = EffectMeasure::AllShaped(effect, engine::ParticleShape::Cone);
    const bool onlySpheres = EffectMeasure::AllShaped(effect, engine::ParticleShape::Sphere);
    // A narrow cone flies one way; anything that spreads sideways spans twice its flight.
    const float span = (onlyCones ? flight : 2.0f * flight) + size;
    // A muzzle flash hardly flies: fitted by its flight alone it would be one blob over the cell.
    loop.magnification =
        std::min(kEffectFill * cellSide / span, kLargestParticleShare * cellSide / std::max(size, 1e-3f));
    if (!onlySpheres) {
        // One-sided shapes start off centre, so that their flight is centred in the cell.
        const glm::vec3 direction = engine::Quaternions::Forward(effect.LocalRotation());
        loop.GetNode().SetLocalPosition(-direction * flight * loop.magnification * 0.5f);
    }
}

float GalleryCells::FirstPlay(float lifetime, float period) {
    const float first = std::fmod(kLoopCycle - kShowcaseShare * std::max(lifetime, 0.0f), period);
    return first < 0.0f ? first + period : first;
}

float GalleryCells::LoopPeriod(float lifetime) {
    const float plays = std::floor(kLoopCycle / (std::max(lifetime, 0.0f) + kRest));
    return kLoopCycle / std::max(plays, 1.0f);
}

}  // namespace app
