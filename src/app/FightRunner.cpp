#include "app/FightRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/CameraMover.h"
#include "combat/EdgeMarkers.h"
#include "combat/EnemyController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootingPanel.h"
#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "data/GameConfigs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "screens/UIRootCanvas.h"

namespace app {

namespace {

using Zombie = Tarnwick::ZombieView::Zombie;
using Event = engine::InputEvent;

// Within this many pixels the aim point counts as under the ring.
constexpr float kOnTarget = 3.0f;
// An `aim` that has not come closer for this long is held back by a limit.
constexpr float kAimGiveUp = 0.5f;
// Share of the remaining error a step corrects: the view eases behind the finger, so a full
// correction would overshoot.
constexpr float kAimGain = 0.6f;
// The finger is lifted and pressed again near the middle before it would leave this share of the
// screen's width or height from the middle.
constexpr float kFingerReach = 0.42f;
// Where a fresh press goes, as shares of the screen: low in the middle, where a thumb rests.
constexpr glm::vec2 kPressPoint{0.5f, 0.35f};
// A zombie counts as coming closer when it gains this much on its closest distance so far.
constexpr float kCloser = 0.1f;
// The sweep that looks for zombies out of view turns back once the view stops turning.
constexpr float kScanStuck = 0.3f;
// How far out, as a share of the screen's width, the point a marker calls for is taken.
constexpr float kMarkerReach = 0.33f;
// How long a marker the view could not turn to is left alone.
constexpr float kMarkerGiveUp = 2.0f;

}  // namespace

FightRunner::FightRunner(engine::Engine& engine, Parameters parameters)
    : _engine(engine), _parameters(parameters), _random(parameters.seed) {}

std::string_view FightRunner::StatusName(Status status) {
    switch (status) {
        case Status::Running:
            return "running";
        case Status::Won:
            return "won";
        case Status::Lost:
            return "lost";
        case Status::SoftLocked:
            return "soft-locked";
        case Status::BoardOpened:
            return "board-opened";
        case Status::Done:
            return "done";
    }
    return "running";
}

bool FightRunner::ParseTarget(std::string_view word, Target& target) {
    if (word == "nearest") {
        target = Target::Nearest;
    } else if (word == "attacker") {
        target = Target::Attacker;
    } else if (word == "exploder") {
        target = Target::Exploder;
    } else if (word == "threat") {
        target = Target::Threat;
    } else {
        return false;
    }
    return true;
}

bool FightRunner::ParsePart(std::string_view word, Part& part) {
    if (word == "head") {
        part = Part::Head;
    } else if (word == "torso") {
        part = Part::Torso;
    } else {
        return false;
    }
    return true;
}

const Tarnwick::Game* FightRunner::FindGame() const {
    const auto games = _engine.Scenes().FindObjectsOfType<Tarnwick::Game>();
    return games.empty() ? nullptr : games.front();
}

float FightRunner::Now() const {
    return _engine.GetTime().TimeSinceStart();
}

glm::vec2 FightRunner::Screen() const {
    return glm::max(glm::vec2(_engine.GetInput().ScreenSize()), glm::vec2(1.0f));
}

float FightRunner::Scale() const {
    return Screen().x / kReferenceWidth;
}

std::optional<FightRunner::Status> FightRunner::LevelOutcome() const {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::GlobalStateMachine* flow = game != nullptr ? game->GetSM() : nullptr;
    const std::string_view state = flow != nullptr ? flow->ActiveStateName() : std::string_view();
    if (state == "WinState") {
        return Status::Won;
    }
    if (state == "LoseState") {
        return Status::Lost;
    }
    if (state == "MergeState") {
        return Status::BoardOpened;
    }
    return std::nullopt;
}

bool FightRunner::InFight() const {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::GlobalStateMachine* flow = game != nullptr ? game->GetSM() : nullptr;
    return flow != nullptr && flow->ActiveStateName() == "ShootState";
}

std::optional<glm::vec2> FightRunner::Ring() const {
    const Tarnwick::Game* game = FindGame();
    return game != nullptr && game->GetUIRoot() != nullptr ? Tarnwick::ZombieView::Ring(*game->GetUIRoot())
                                                           : std::nullopt;
}

const Tarnwick::CameraMover* FightRunner::Rig() const {
    const Tarnwick::Game* game = FindGame();
    return game != nullptr && game->GetSM() != nullptr ? game->GetSM()->StatesData().CameraMover.Get() : nullptr;
}

// Only what the screen shows: the markers, and through them the zombie each points to.
std::optional<float> FightRunner::UnseenAttacker(const std::vector<Zombie>& seen) const {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::UIRootCanvas* ui = game != nullptr ? game->GetUIRoot() : nullptr;
    const Tarnwick::ShootingPanel* panel = ui != nullptr ? &ui->GetPanel<Tarnwick::ShootingPanel>() : nullptr;
    const Tarnwick::EdgeMarkers* markers = panel != nullptr && panel->IsShown() ? panel->Markers() : nullptr;
    if (markers == nullptr || game->GetSM() == nullptr) {
        return std::nullopt;
    }
    const auto& onScene = game->GetSM()->StatesData().EnemiesOnScene;
    std::optional<float> direction;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Tarnwick::EdgeMarkers::Marker& marker : markers->Markers()) {
        for (std::size_t i = 0; i < onScene.size() && i < seen.size(); ++i) {
            if (onScene[i].Get() == marker.zombie.Get() && seen[i].distance < nearest) {
                nearest = seen[i].distance;
                direction = marker.direction;
            }
        }
    }
    return direction;
}

// A point off towards the marker, a third of the screen out, is dragged under the ring.
// A view held by a limit cannot turn further: the hand gives the marker up for a while and fights
// what it sees.
void FightRunner::TurnToward(float direction, glm::vec2 ring, std::vector<engine::InputEvent>& events) {
    if (ViewStuck()) {
        _markersIgnoredUntil = Now() + kMarkerGiveUp;
        return;
    }
    const float radians = glm::radians(direction);
    const glm::vec2 way(std::cos(radians), std::sin(radians));
    DragToward(ring + way * Screen().x * kMarkerReach, ring, events);
}

std::vector<Zombie> FightRunner::Look() const {
    const Tarnwick::Game* game = FindGame();
    if (game == nullptr || game->GetSM() == nullptr) {
        return {};
    }
    return Tarnwick::ZombieView::All(game->GetSM()->StatesData());
}

void FightRunner::Aim(glm::vec2 point) {
    _order = Order::Aim;
    _endsAt.reset();
    const Tarnwick::CameraMover* rig = Rig();
    const engine::Camera* camera = rig != nullptr ? rig->Camera.Get() : nullptr;
    _aimWorld = camera != nullptr ? camera->ScreenToWorldPoint(glm::vec3(point, 50.0f)) : glm::vec3(0.0f);
    _bestError = std::numeric_limits<float>::infinity();
    _lastBetterAt = Now();
}

void FightRunner::AimAt(Target target, Part part, std::optional<float> seconds) {
    _order = Order::AimAt;
    _target = target;
    _part = part;
    _endsAt = seconds ? std::optional<float>(Now() + *seconds) : std::nullopt;
    _chosen.reset();
}

void FightRunner::Fight(std::optional<float> seconds) {
    _order = Order::Fight;
    _target = _parameters.targetOrder;
    _part = _parameters.aimPart;
    _endsAt = seconds ? std::optional<float>(Now() + *seconds) : std::nullopt;
    _chosen.reset();
    _progressAt = Now();
    _health.clear();
    _closest.clear();
    _killed.clear();
}

FightRunner::Status FightRunner::Step(std::vector<engine::InputEvent>& events) {
    Status status = Status::Done;
    switch (_order) {
        case Order::None:
            break;
        case Order::Aim:
            status = StepAim(events);
            break;
        case Order::AimAt:
            status = StepAimAt(events);
            break;
        case Order::Fight:
            status = StepFight(events);
            break;
    }
    _lastStep = Now();
    if (status != Status::Running) {
        Lift(events);
        _order = Order::None;
    }
    return status;
}

FightRunner::Status FightRunner::StepAim(std::vector<engine::InputEvent>& events) {
    const std::optional<glm::vec2> ring = Ring();
    const Tarnwick::Game* game = FindGame();
    const std::optional<glm::vec2> shown =
        game != nullptr && game->GetSM() != nullptr
            ? Tarnwick::ZombieView::OnScreen(game->GetSM()->StatesData(), _aimWorld)
            : std::nullopt;
    if (!ring || !shown) {
        return Status::Done;
    }
    const float error = glm::distance(*shown, *ring);
    if (error < _bestError - 0.5f) {
        _bestError = error;
        _lastBetterAt = Now();
    }
    if (DragToward(*shown, *ring, events) || Now() - _lastBetterAt > kAimGiveUp) {
        return Status::Done;
    }
    return Status::Running;
}

FightRunner::Status FightRunner::StepAimAt(std::vector<engine::InputEvent>& events) {
    if (const std::optional<Status> outcome = LevelOutcome()) {
        return *outcome;
    }
    if (_endsAt && Now() >= *_endsAt) {
        return Status::Done;
    }
    const std::vector<Zombie> seen = Look();
    if (!_chosen) {
        _chosen = Choose(seen, _target);
        PickNoise();
        if (!_chosen) {
            return Status::Done;
        }
    }
    if (*_chosen >= seen.size() || !seen[*_chosen].awake) {
        return Status::Done;
    }
    LookAgain();
    const std::optional<glm::vec2> ring = Ring();
    const std::optional<glm::vec2> point = AimPoint(seen[*_chosen]);
    if (ring && point) {
        DragToward(*point, *ring, events);
    } else if (!_down) {
        Press(Screen() * kPressPoint, events);
    }
    return Status::Running;
}

FightRunner::Status FightRunner::StepFight(std::vector<engine::InputEvent>& events) {
    if (const std::optional<Status> outcome = LevelOutcome()) {
        return *outcome;
    }
    if (_endsAt && Now() >= *_endsAt) {
        return Status::Done;
    }
    if (!InFight()) {
        // A run between stages, or the fight's screen not up yet: nothing to aim at, no time lost.
        Lift(events);
        _progressAt = Now();
        _chosen.reset();
        return Status::Running;
    }
    const std::vector<Zombie> seen = Look();
    NoteProgress(seen);
    if (Now() - _progressAt > kSoftLockSeconds) {
        return Status::SoftLocked;
    }
    const std::optional<glm::vec2> ring = Ring();
    if (!ring) {
        return Status::Running;
    }
    if (!KeepsChosen(seen)) {
        const std::optional<std::size_t> next = Choose(seen, _target);
        if (next != _chosen) {
            _chosen = next;
            _chosenAt = Now();
            PickNoise();
        }
    }
    // An attacker the screen does not show, marked at its edge, comes before any zombie that does not
    // attack (for the threat order, after a near exploder): after a reaction time the view turns the
    // way the marker points until it shows.
    const bool chosenAttacks = _chosen && *_chosen < seen.size() && seen[*_chosen].attacking;
    const bool chosenThreat = _chosen && *_chosen < seen.size() && IsNearExploder(seen[*_chosen]);
    const bool followsMarkers = _target == Target::Attacker || (_target == Target::Threat && !chosenThreat);
    const std::optional<float> marker = followsMarkers && !chosenAttacks ? UnseenAttacker(seen) : std::nullopt;
    if (!marker || Now() < _markersIgnoredUntil) {
        _markerSince = -1.0f;
    } else {
        _markerSince = _markerSince < 0.0f ? Now() : _markerSince;
        if (Now() - _markerSince >= _parameters.reaction) {
            TurnToward(*marker, *ring, events);
            return Status::Running;
        }
    }
    if (!_chosen) {
        const bool anyAwake = std::any_of(seen.begin(), seen.end(), [](const Zombie& z) { return z.awake; });
        if (anyAwake) {
            Scan(*ring, events);
        } else {
            Lift(events);
        }
        return Status::Running;
    }
    if (Now() - _chosenAt < _parameters.reaction) {
        return Status::Running;
    }
    LookAgain();
    if (const std::optional<glm::vec2> point = AimPoint(seen[*_chosen])) {
        DragToward(*point, *ring, events);
    }
    return Status::Running;
}

bool FightRunner::IsNearExploder(const Zombie& zombie) const {
    return zombie.explodes && zombie.distance <= _parameters.exploderRange;
}

bool FightRunner::KeepsChosen(const std::vector<Zombie>& seen) const {
    if (!_chosen || *_chosen >= seen.size() || !seen[*_chosen].awake || !AimPoint(seen[*_chosen])) {
        return false;
    }
    const Zombie& chosen = seen[*_chosen];
    auto shows = [&](auto&& wanted) {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const Zombie& z) { return z.awake && (z.head || z.torso) && wanted(z); });
    };
    auto attacks = [](const Zombie& z) { return z.attacking; };
    switch (_target) {
        case Target::Attacker:
            return chosen.attacking || !shows(attacks);
        case Target::Threat:
            if (IsNearExploder(chosen)) {
                return true;
            }
            if (shows([&](const Zombie& z) { return IsNearExploder(z); })) {
                return false;
            }
            return chosen.attacking || !shows(attacks);
        case Target::Nearest:
        case Target::Exploder:
            return true;
    }
    return true;
}

// Only zombies whose part shows count: a player cannot aim at what the screen does not show.
std::optional<std::size_t> FightRunner::Choose(const std::vector<Zombie>& seen, Target order) const {
    auto best = [&](auto&& wanted) {
        std::optional<std::size_t> chosen;
        for (const Zombie& zombie : seen) {
            if (!zombie.awake || !AimPoint(zombie) || !wanted(zombie)) {
                continue;
            }
            if (!chosen || zombie.distance < seen[*chosen].distance) {
                chosen = zombie.index;
            }
        }
        return chosen;
    };
    auto any = [](const Zombie&) { return true; };
    switch (order) {
        case Target::Nearest:
            return best(any);
        case Target::Attacker:
            if (auto attacker = best([](const Zombie& z) { return z.attacking; })) {
                return attacker;
            }
            return best(any);
        case Target::Exploder:
            if (auto exploder = best([](const Zombie& z) { return z.explodes; })) {
                return exploder;
            }
            return best(any);
        case Target::Threat:
            if (auto exploder = best([&](const Zombie& z) { return IsNearExploder(z); })) {
                return exploder;
            }
            if (auto attacker = best([](const Zombie& z) { return z.attacking; })) {
                return attacker;
            }
            return best(any);
    }
    return std::nullopt;
}

// The part asked for when it shows, else the other one; with the hand's noise added.
std::optional<glm::vec2> FightRunner::AimPoint(const Zombie& zombie) const {
    const std::optional<glm::vec2>& wanted = _part == Part::Head ? zombie.head : zombie.torso;
    const std::optional<glm::vec2>& other = _part == Part::Head ? zombie.torso : zombie.head;
    const std::optional<glm::vec2>& point = wanted ? wanted : other;
    if (!point) {
        return std::nullopt;
    }
    return *point + _noise;
}

void FightRunner::PickNoise() {
    _noiseAt = Now();
    const float sigma = _parameters.aimNoise * Scale() + _parameters.aimNoiseDegrees * PixelsPerDegree();
    if (sigma <= 0.0f) {
        _noise = glm::vec2(0.0f);
        return;
    }
    std::normal_distribution<float> normal(0.0f, sigma);
    _noise = glm::vec2(normal(_random), normal(_random));
}

// A player tracking one zombie keeps looking: each reaction is a new look and a new correction, so
// one bad draw does not miss that zombie for its whole life.
void FightRunner::LookAgain() {
    if (Now() - _noiseAt >= _parameters.reaction) {
        PickNoise();
    }
}

void FightRunner::NoteProgress(const std::vector<Zombie>& seen) {
    if (_health.size() != seen.size()) {
        _health.assign(seen.size(), 0.0f);
        _closest.assign(seen.size(), std::numeric_limits<float>::infinity());
        _killed.assign(seen.size(), false);
        for (const Zombie& zombie : seen) {
            _health[zombie.index] = zombie.health;
            _killed[zombie.index] = zombie.killed;
        }
    }
    for (const Zombie& zombie : seen) {
        const std::size_t i = zombie.index;
        bool progress = zombie.health < _health[i] - 1e-4f || (zombie.killed && !_killed[i]);
        _health[i] = zombie.health;
        _killed[i] = zombie.killed;
        if (zombie.awake && zombie.distance < _closest[i] - kCloser) {
            progress = progress || std::isfinite(_closest[i]);
            _closest[i] = zombie.distance;
        }
        if (progress) {
            _progressAt = Now();
        }
    }
}

float FightRunner::PixelsPerDegree() const {
    const Tarnwick::CameraMover* rig = Rig();
    const float fov = rig != nullptr && rig->Camera ? rig->Camera->fieldOfView : 60.0f;
    return Screen().y * 0.5f / std::tan(glm::radians(fov) * 0.5f) * glm::radians(1.0f);
}

// The drag a finger makes for an error on the screen: a screen width of drag is CameraRotationSpeed
// degrees, and a degree near the middle of the view is about (height / 2) / tan(fov / 2) pixels.
bool FightRunner::DragToward(glm::vec2 point, glm::vec2 ring, std::vector<engine::InputEvent>& events) {
    const glm::vec2 error = point - ring;
    if (glm::length(error) <= kOnTarget * Scale()) {
        if (!_down) {
            Press(Screen() * kPressPoint, events);
        }
        return true;
    }
    const Tarnwick::Game* game = FindGame();
    const float rotationSpeed = game != nullptr && game->gameConfigs ? game->gameConfigs->CameraRotationSpeed : 80.0f;
    const glm::vec2 screen = Screen();
    const glm::vec2 dragPerPixel = screen / std::max(rotationSpeed, 1.0f) / PixelsPerDegree();
    glm::vec2 step = error * dragPerPixel * kAimGain;
    const float frame = _lastStep >= 0.0f ? std::max(Now() - _lastStep, 0.0f) : 1.0f / 60.0f;
    const float most = _parameters.aimSpeed * Scale() * std::max(frame, 1.0f / 240.0f);
    if (glm::length(step) > most) {
        step *= most / glm::length(step);
    }
    if (!_down) {
        Press(screen * kPressPoint, events);
        return false;
    }
    const glm::vec2 to = _finger + step;
    const glm::vec2 middle = screen * 0.5f;
    if (std::abs(to.x - middle.x) > kFingerReach * screen.x || std::abs(to.y - middle.y) > kFingerReach * screen.y) {
        // Out of room: lift, and the next frame presses again, which starts a drag from this view.
        Lift(events);
        return false;
    }
    MoveFinger(to, events);
    return false;
}

// True once the view has not turned for kScanStuck while the finger asks it to.
bool FightRunner::ViewStuck() {
    const Tarnwick::CameraMover* rig = Rig();
    const glm::vec3 forward = rig != nullptr && rig->Camera ? rig->Camera->GetNode().Forward() : glm::vec3(0.0f);
    const glm::vec2 looking(forward.x, forward.z);
    bool stuck = false;
    if (glm::distance(looking, _lastRingTarget) < 1e-4f) {
        if (_scanStuckSince < 0.0f) {
            _scanStuckSince = Now();
        } else if (Now() - _scanStuckSince > kScanStuck) {
            stuck = true;
            _scanStuckSince = -1.0f;
        }
    } else {
        _scanStuckSince = -1.0f;
    }
    _lastRingTarget = looking;
    return stuck;
}

void FightRunner::Scan(glm::vec2 ring, std::vector<engine::InputEvent>& events) {
    if (ViewStuck()) {
        _scanDirection = -_scanDirection;
    }
    DragToward(ring + glm::vec2(_scanDirection * Screen().x * 0.25f, 0.0f), ring, events);
}

void FightRunner::Press(glm::vec2 at, std::vector<engine::InputEvent>& events) {
    _down = true;
    _finger = at;
    events.push_back(Event::Pointer(Event::Type::PointerDown, at));
}

void FightRunner::MoveFinger(glm::vec2 to, std::vector<engine::InputEvent>& events) {
    _finger = to;
    events.push_back(Event::Pointer(Event::Type::PointerMove, to));
}

void FightRunner::Lift(std::vector<engine::InputEvent>& events) {
    if (!_down) {
        return;
    }
    _down = false;
    events.push_back(Event::Pointer(Event::Type::PointerUp, _finger));
}

}  // namespace app
