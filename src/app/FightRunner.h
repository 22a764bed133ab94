#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "combat/ZombieView.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
}

namespace Tarnwick {
class CameraMover;
class Game;
}

namespace app {

// A player's hand for fights. It sees what a player sees (the ring, the zombies' head and torso on
// the screen, whether one hits the character) and acts only as a finger does: it presses, drags at
// a human speed and lifts, through the same pointer events a touch screen gives. Scripts use it for
// `aim`, `aim-at` and `fight`; tools that play whole levels drive it frame by frame with Step.
class FightRunner {
public:
    // Threat: an exploder within Parameters::exploderRange, else an attacker, else the nearest.
    enum class Target { Nearest, Attacker, Exploder, Threat };
    enum class Part { Head, Torso };
    // What Step found: still at it, the level won or lost, the fight stuck, the merge board opened,
    // or the order done (an aim reached or held back by a limit, the time given ran out).
    enum class Status { Running, Won, Lost, SoftLocked, BoardOpened, Done };

    // No zombie hit, killed or coming closer for this long is a fight that cannot end.
    static constexpr float kSoftLockSeconds = 30.0f;
    // A brisk human drag on a 540-pixel-wide phone, scaled with the screen's width.
    static constexpr float kDefaultAimSpeed = 1500.0f;
    static constexpr float kDefaultReaction = 0.4f;
    static constexpr float kReferenceWidth = 540.0f;

    struct Parameters {
        float reaction = kDefaultReaction;   // seconds from a new target to the first move
        float aimNoise = 0.0f;               // sigma of the aim point, pixels at kReferenceWidth, drawn each reaction
        float aimNoiseDegrees = 0.0f;        // a further sigma, degrees of view (any screen)
        float aimSpeed = kDefaultAimSpeed;   // finger speed, pixels a second at kReferenceWidth
        Part aimPart = Part::Torso;
        Target targetOrder = Target::Attacker;
        std::uint64_t seed = 1;
        float exploderRange = 6.0f;          // metres, for Target::Threat

    };

    FightRunner(engine::Engine& engine, Parameters parameters);

    // The orders. Each replaces the one before; the finger stays where it is.
    // Drag until what the screen shows at `point` now lies under the ring, or a limit holds the view.
    void Aim(glm::vec2 point);
    // Keep the chosen zombie's part under the ring with the finger down until it dies or `seconds`
    // pass (none: until it dies).
    void AimAt(Target target, Part part, std::optional<float> seconds);
    // Pick, react, aim and fire until the level ends, the board opens or `seconds` pass (none: no
    // limit), across the runs between stages.
    void Fight(std::optional<float> seconds);

    // Once before every frame: looks at the screen as the last frame left it and appends the finger's
    // pointer events for the frame about to run.
    Status Step(std::vector<engine::InputEvent>& events);

    const Parameters& GetParameters() const { return _parameters; }
    static std::string_view StatusName(Status status);
    // "nearest", "attacker", "exploder", "threat"; "head", "torso". False for any other word.
    static bool ParseTarget(std::string_view word, Target& target);
    static bool ParsePart(std::string_view word, Part& part);

private:
    enum class Order { None, Aim, AimAt, Fight };

    const Tarnwick::Game* FindGame() const;
    float Now() const;
    glm::vec2 Screen() const;
    float Scale() const;
    std::optional<Status> LevelOutcome() const;
    bool InFight() const;
    std::vector<Tarnwick::ZombieView::Zombie> Look() const;
    std::optional<glm::vec2> Ring() const;
    // The fight screen's edge marker of the nearest attacker it does not show: the direction on the
    // screen it points to, in degrees (0 right, 90 up).
    std::optional<float> UnseenAttacker(const std::vector<Tarnwick::ZombieView::Zombie>& seen) const;
    // Turns the view the way an edge marker points.
    void TurnToward(float direction, glm::vec2 ring, std::vector<engine::InputEvent>& events);
    const Tarnwick::CameraMover* Rig() const;
    std::optional<std::size_t> Choose(const std::vector<Tarnwick::ZombieView::Zombie>& seen, Target order) const;
    // Whether the order would rather have another zombie than the one chosen.
    bool KeepsChosen(const std::vector<Tarnwick::ZombieView::Zombie>& seen) const;
    bool IsNearExploder(const Tarnwick::ZombieView::Zombie& zombie) const;
    // Screen pixels a degree of view spans near the middle.
    float PixelsPerDegree() const;
    std::optional<glm::vec2> AimPoint(const Tarnwick::ZombieView::Zombie& zombie) const;
    void NoteProgress(const std::vector<Tarnwick::ZombieView::Zombie>& seen);
    Status StepAim(std::vector<engine::InputEvent>& events);
    Status StepAimAt(std::vector<engine::InputEvent>& events);
    Status StepFight(std::vector<engine::InputEvent>& events);
    // Drags so that `point` on the screen comes under the ring; true once it is there.
    bool DragToward(glm::vec2 point, glm::vec2 ring, std::vector<engine::InputEvent>& events);
    bool ViewStuck();
    // Looks for zombies out of view: sweeps the view from one limit to the other.
    void Scan(glm::vec2 ring, std::vector<engine::InputEvent>& events);
    void Press(glm::vec2 at, std::vector<engine::InputEvent>& events);
    void MoveFinger(glm::vec2 to, std::vector<engine::InputEvent>& events);
    void Lift(std::vector<engine::InputEvent>& events);
    // The aim point's noise, drawn at each new target and again every reaction while it is kept.
    void PickNoise();
    void LookAgain();

    engine::Engine& _engine;
    Parameters _parameters;
    std::mt19937_64 _random;
    Order _order = Order::None;
    std::optional<float> _endsAt;
    Target _target = Target::Attacker;
    Part _part = Part::Torso;

    // The finger.
    bool _down = false;
    glm::vec2 _finger{0.0f};
    float _lastStep = -1.0f;

    // `aim`: the world point shown at the given screen point when the order came.
    glm::vec3 _aimWorld{0.0f};
    float _bestError = 0.0f;
    float _lastBetterAt = 0.0f;

    // `aim-at` and `fight`: the zombie aimed at and since when.
    std::optional<std::size_t> _chosen;
    float _chosenAt = 0.0f;
    glm::vec2 _noise{0.0f};
    float _noiseAt = 0.0f;
    float _scanDirection = -1.0f;
    float _scanStuckSince = -1.0f;
    glm::vec2 _lastRingTarget{0.0f};
    // Since when an edge marker has called for a turn (negative: none shows).
    float _markerSince = -1.0f;
    float _markersIgnoredUntil = -1.0f;

    // Liveness: the last time a zombie was hit, killed or came closer.
    float _progressAt = 0.0f;
    std::vector<float> _health;
    std::vector<float> _closest;
    std::vector<bool> _killed;
};

}  // namespace app
