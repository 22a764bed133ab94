/*
 * Turns the name of the game's current state into pointer events. Poll first notices a change of
 * state, where Enter opens, closes or ends attempts; then it sends one queued event, steps the
 * fight hand, or picks a tap or board move for the screen. Tap and Drag fill _pending, which must
 * drain before anything new is decided, while the fight hand's events go straight to the input.
 * The _attempt record fills along the way: BeginAttempt at the lobby, NoteBoardAtFight at the
 * first fight, EndAttempt at the result, WriteAttempt at the next lobby or at a soft lock.
 */
#include "app/Autoplay.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/PlayerCharacterContainer.h"
#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/UiElementLookup.h"
#include "merge/CellContainer.h"
#include "merge/MergePanel.h"
#include "merge/Merger.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "screens/UIRootCanvas.h"

namespace app {

namespace {

using Event = engine::InputEvent;

// A fresh screen plays its entry before its buttons answer; a player waits about this long.
constexpr float kScreenSettle = 1.2f;
// A tap that changed nothing is tried again after this long.
constexpr float kRetap = 1.0f;
// Between two moves on the board: the icons settle, the player looks.
constexpr float kBoardPause = 0.35f;
// The drag of an icon, as a finger moves it.
constexpr float kDragSeconds = 0.4f;

double Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

// The policy pointer must not be null, as it is dereferenced here, and the row must outlive this
// object because the board keeps a reference to it. Both hold for what AutoplayPolicy::Find
// returns for a known name.
Autoplay::Autoplay(engine::Engine& engine, Settings settings, LineWriter write)
    : _engine(engine),
      _settings(settings),
      _write(std::move(write)),
      _board(*settings.policy),
      _hand(engine, settings.policy->Hand(settings.seed)) {}

const Tarnwick::Game* Autoplay::FindGame() const {
    const auto games = _engine.Scenes().FindObjectsOfType<Tarnwick::Game>();
    return games.empty() ? nullptr : games.front();
}

// Empty while there is no game or no state machine. Poll compares it with _state, which also
// starts empty, so Enter does not run until a named state appears.
std::string_view Autoplay::StateName() const {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::GlobalStateMachine* flow = game != nullptr ? game->GetSM() : nullptr;
    return flow != nullptr ? flow->ActiveStateName() : std::string_view();
}

float Autoplay::Now() const {
    return _engine.GetTime().TimeSinceStart();
}

void Autoplay::Poll(engine::Input& input) {
    if (_finished) {
        return;
    }
    const float now = Now();
    const float frame = std::max(now - _lastPoll, 0.0f);
    _lastPoll = now;
    const std::string_view state = StateName();
    // Runs before the queue is drained, so a change of screen resets the timers and records a
    // result even in the middle of a drag.
    if (state != _state) {
        Enter(state);
        if (_finished) {
            return;
        }
    }
    // Queued events go out first, so a tap or drag is played through before another move is
    // chosen. These frames skip the stage clock and the stuck-screen check below.
    if (!_pending.empty()) {
        ApplyNext(input);
        return;
    }
    if (state == "ShootState" && _attemptOpen) {
        const Tarnwick::Game* game = FindGame();
        const Tarnwick::LevelDesignController* level = game->GetSM()->StatesData().LevelController.Get();
        // Without a level controller, or with a negative stage, the time counts for stage 0.
        const std::size_t stage = level != nullptr ? static_cast<std::size_t>(std::max(level->CurrentPlayerStage, 0)) : 0;
        if (_attempt.stageSeconds.size() <= stage) {
            _attempt.stageSeconds.resize(stage + 1, 0.0f);
        }
        _attempt.stageSeconds[stage] += frame;
    }
    // The fight hand keeps its own watch over the fight; every other screen, the runs between the
    // stages included, must move on within the time.
    if (state != "ShootState" && now - _progressAt > kScreenSoftLockSeconds) {
        _attempt.softLock = fmt::format("the screen of {} took no input for {} s", _state, kScreenSoftLockSeconds);
        EndAttempt("soft-lock");
        WriteAttempt();
        Finish("soft-lock");
        return;
    }
    // The flag can outlast ShootState: until the hand reports an end, no button on the next screen
    // is tapped.
    if (_handRunning) {
        StepHand(input);
        return;
    }
    if (state == "LobbyState") {
        TapButton("StartButton");
    } else if (state == "MergeState") {
        StepBoard();
    } else if (state == "WinState") {
        TapButton("NextLevelButton");
    } else if (state == "LoseState") {
        TapButton("RestartButton");
    }
    if (!_pending.empty()) {
        ApplyNext(input);
    }
}

void Autoplay::Enter(std::string_view state) {
    _state = std::string(state);
    const float now = Now();
    _progressAt = now;
    // For a screen entered at 10.0 s, the first tap or board move comes at 11.2 s at the earliest.
    _nextTapAt = now + kScreenSettle;
    _nextBoardMoveAt = now + kScreenSettle;
    if (state == "LobbyState") {
        // A won or lost attempt is written only now, so its coins and purchases come from the save
        // as it stands after the result screen. This must come before the limit checks, because
        // WriteAttempt raises _levelsWon.
        if (_attemptOpen && !_attempt.result.empty()) {
            WriteAttempt();
        }
        if (_levelsWon >= _settings.levels) {
            Finish("levels");
            return;
        }
        // With a limit of 6, the sixth loss at one level ends the campaign; a win restarts the
        // count at 1.
        if (_attempt.result == "lost" && _attempt.number >= _settings.attempts) {
            Finish("attempts");
            return;
        }
        BeginAttempt();
    } else if (state == "MergeState") {
        _attempt.sawBoard = true;
    } else if (state == "ShootState") {
        NoteBoardAtFight();
        _hand.Fight(std::nullopt);
        _handRunning = true;
    } else if (state == "WinState" && _attemptOpen && _attempt.result.empty()) {
        EndAttempt("won");
    } else if (state == "LoseState" && _attemptOpen && _attempt.result.empty()) {
        EndAttempt("lost");
    }
}

void Autoplay::BeginAttempt() {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::SaveBox& saved = game->mainSB;
    // Relies on WriteAttempt having run for the last attempt. After a win _levelsWon is already
    // raised, so level 3 is followed by level 4, attempt 1; after a loss it stays level 3 with the
    // attempt number up by one.
    const bool again = _attemptOpen && _attempt.result != "won";
    Attempt next;
    next.level = _levelsWon + 1;
    next.number = again ? _attempt.number + 1 : 1;
    next.levelIndex = saved.levelIndex;
    next.displayLevel = saved.displayLevelIndex;
    const Tarnwick::LevelManager* manager = game->GetLevelManager();
    if (manager != nullptr && manager->Loader() != nullptr) {
        next.scene = manager->Loader()->CurrentScene();
    }
    next.coinsBefore = saved.coins;
    next.boughtBefore = saved.boughtWeapons;
    next.startedAt = Now();
    _attempt = std::move(next);
    _attemptOpen = true;
}

void Autoplay::NoteBoardAtFight() {
    // emptyCells starts at -1, so a value of 0 or more means an earlier fight of this attempt
    // already took the record.
    if (!_attemptOpen || _attempt.emptyCells >= 0) {
        return;
    }
    AutoplayBoard::View view;
    if (!BoardView(view)) {
        return;
    }
    _attempt.emptyCells = static_cast<int>(std::count(view.cells.begin(), view.cells.end(), AutoplayBoard::kEmpty));
    _attempt.price = view.price;
    _attempt.couldBuy = view.coins >= view.price;
}

// What the result screen and the fight's end show: the zombies down, the health left, the gun.
void Autoplay::EndAttempt(std::string result) {
    _attempt.result = std::move(result);
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::BetweenStatesData& data = game->GetSM()->StatesData();
    // A zombie gone from the scene was killed (an exploder takes itself away).
    _attempt.zombies = static_cast<int>(data.EnemiesOnScene.size());
    _attempt.killed = static_cast<int>(std::count_if(
        data.EnemiesOnScene.begin(), data.EnemiesOnScene.end(),
        [](const engine::Handle<Tarnwick::EnemyController>& zombie) { return !zombie || zombie->IsKilled; }));
    if (const Tarnwick::PlayerCharacterContainer* player = data.PlayerCharacter.Get()) {
        _attempt.health = std::max(player->Health().CurrentHealth(), 0.0f);
        _attempt.maxHealth = player->Health().DefaultHealth();
    }
    if (data.Merger != nullptr) {
        _attempt.best = static_cast<int>(data.Merger->GetMaxWeaponType());
    }
}

// Sends the attempt to the writer and counts a win. It must run once per finished attempt, as each
// call with the result "won" raises _levelsWon.
void Autoplay::WriteAttempt() {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::SaveBox& saved = game->mainSB;
    const Tarnwick::WeaponsDataContainer* weapons =
        game->gameConfigs ? game->gameConfigs->WeaponsDataContainer.Get() : nullptr;
    // Stays empty when there is no weapon table or best lies outside it, as kEmpty (-1) does.
    std::string bestName;
    if (weapons != nullptr && _attempt.best >= 0 && _attempt.best < static_cast<int>(weapons->Weapons().size())) {
        bestName = weapons->Weapons()[static_cast<std::size_t>(_attempt.best)].Name();
    }
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (const float seconds : _attempt.stageSeconds) {
        stages.push_back(Rounded(seconds));
    }
    // ordered_json keeps the keys in the order written here. The purchases are a difference of two
    // running totals, so 7 saved against 4 at the start gives 3. The seconds run until this call,
    // so for a won or lost attempt they include the result screen.
    nlohmann::ordered_json line{
        {"policy", std::string(_settings.policy->name)},
        {"seed", _settings.seed},
        {"level", _attempt.level},
        {"displayLevel", _attempt.displayLevel},
        {"levelIndex", _attempt.levelIndex},
        {"scene", _attempt.scene},
        {"attempt", _attempt.number},
        {"result", _attempt.result},
        {"stageSeconds", std::move(stages)},
        {"coinsBefore", _attempt.coinsBefore},
        {"coinsAfter", saved.coins},
        {"purchases", saved.boughtWeapons - _attempt.boughtBefore},
        {"price", _attempt.price},
        {"couldBuy", _attempt.couldBuy},
        {"emptyCells", _attempt.emptyCells},
        {"best", _attempt.best},
        {"bestName", bestName},
        {"killed", _attempt.killed},
        {"zombies", _attempt.zombies},
        {"health", Rounded(_attempt.health)},
        {"maxHealth", Rounded(_attempt.maxHealth)},
        {"seconds", Rounded(Now() - _attempt.startedAt)},
        {"softLock", _attempt.softLock},
    };
    if (_write) {
        _write(line);
    }
    if (_attempt.result == "won") {
        ++_levelsWon;
    }
}

void Autoplay::Finish(std::string ending) {
    _finished = true;
    _ending = std::move(ending);
}

void Autoplay::StepHand(engine::Input& input) {
    std::vector<Event> events;
    const FightRunner::Status status = _hand.Step(events);
    // Applied before the status is looked at, so events from the hand's last step still reach the
    // input.
    for (const Event& event : events) {
        input.Apply(event);
    }
    if (status == FightRunner::Status::Running) {
        return;
    }
    _handRunning = false;
    // Any other ending only stops the hand; the result then comes from the win or lose state that
    // Enter sees.
    if (status == FightRunner::Status::SoftLocked) {
        _attempt.softLock = fmt::format("the fight: no zombie was hit, killed or came closer for {} s",
                                        FightRunner::kSoftLockSeconds);
        EndAttempt("soft-lock");
        WriteAttempt();
        Finish("soft-lock");
    }
}

bool Autoplay::BoardView(AutoplayBoard::View& view) const {
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::BetweenStatesData& data = game->GetSM()->StatesData();
    const Tarnwick::MergePanel* panel =
        game->GetUIRoot() != nullptr ? game->GetUIRoot()->FindPanel<Tarnwick::MergePanel>() : nullptr;
    if (data.Merger == nullptr || data.CoinsController == nullptr || panel == nullptr) {
        return false;
    }
    view.cells.clear();
    for (const Tarnwick::CellContainer* cell : data.Merger->Cells()) {
        view.cells.push_back(cell->HasIcon() ? static_cast<int>(cell->WeaponType) : AutoplayBoard::kEmpty);
    }
    view.coins = data.CoinsController->Balance();
    view.price = panel->Price();
    view.best = static_cast<int>(data.Merger->GetMaxWeaponType());
    const Tarnwick::WeaponsDataContainer* weapons =
        game->gameConfigs ? game->gameConfigs->WeaponsDataContainer.Get() : nullptr;
    view.weaponCount = weapons != nullptr ? static_cast<int>(weapons->Weapons().size()) : Tarnwick::kWeaponTypeCount;
    return true;
}

void Autoplay::StepBoard() {
    const float now = Now();
    const Tarnwick::Game* game = FindGame();
    const Tarnwick::Merger* merger = game->GetSM()->StatesData().Merger;
    const Tarnwick::MergePanel* panel =
        game->GetUIRoot() != nullptr ? game->GetUIRoot()->FindPanel<Tarnwick::MergePanel>() : nullptr;
    if (now < _nextBoardMoveAt || merger == nullptr || panel == nullptr || !merger->IsCanAction()) {
        return;
    }
    _nextBoardMoveAt = now + kBoardPause;
    // A popup is closed before a move is chosen. Closing it does not count as progress, so one
    // that stays open runs into the soft-lock limit.
    if (panel->IsPopupOpen()) {
        Tap("CloseButton0");
        return;
    }
    AutoplayBoard::View view;
    if (!BoardView(view)) {
        return;
    }
    // On this screen only changed cells or coins count as progress; moves that alter neither let
    // the 30 s limit run out.
    if (view.cells != _lastView.cells || view.coins != _lastView.coins) {
        _progressAt = now;
        _lastView = view;
    }
    using Kind = AutoplayBoard::Move::Kind;
    const AutoplayBoard::Move move = _board.Decide(view);
    switch (move.kind) {
        case Kind::Buy:
            Tap("BuyButton");
            break;
        case Kind::Merge:
            Drag(fmt::format("Cell{}", move.from), fmt::format("Cell{}", move.to));
            break;
        case Kind::Bin:
            Drag(fmt::format("Cell{}", move.from), "DestroyButton");
            break;
        case Kind::Play:
            Tap("PlayButton");
            // Replaces the short pause set above: PLAY is tapped again after 1 s rather than 0.35
            // s if the board is still up.
            _nextBoardMoveAt = now + kRetap;
            break;
    }
}

void Autoplay::TapButton(std::string_view node) {
    const float now = Now();
    if (now < _nextTapAt) {
        return;
    }
    // The wait starts only when a tap was queued; a button not yet visible is looked for again at
    // the next poll.
    if (Tap(node)) {
        _nextTapAt = now + kRetap;
    }
}

bool Autoplay::Tap(std::string_view node) {
    const engine::UiElementLookup::Result found = engine::UiElementLookup::FindVisible(_engine.Scenes(), node);
    if (found.status != engine::UiElementLookup::Result::Status::Visible) {
        return false;
    }
    _pending.push_back(Event::Pointer(Event::Type::PointerDown, found.center));
    _pending.push_back(Event::Pointer(Event::Type::PointerUp, found.center));
    return true;
}

bool Autoplay::Drag(std::string_view from, std::string_view to) {
    using Status = engine::UiElementLookup::Result::Status;
    const engine::UiElementLookup::Result start = engine::UiElementLookup::FindVisible(_engine.Scenes(), from);
    const engine::UiElementLookup::Result end = engine::UiElementLookup::FindVisible(_engine.Scenes(), to);
    // Both ends are checked before anything is queued, so a failed drag leaves no press without a
    // release.
    if (start.status != Status::Visible || end.status != Status::Visible) {
        return false;
    }
    // The floor avoids dividing by a zero frame time and caps the drag at 96 moves. At 60 frames a
    // second, 0.4 s gives 24 moves, or 26 events with the press and the release.
    const float frame = std::max(_engine.GetTime().DeltaTime(), 1.0f / 240.0f);
    const int steps = std::max(1, static_cast<int>(std::lround(kDragSeconds / frame)));
    _pending.push_back(Event::Pointer(Event::Type::PointerDown, start.center));
    for (int step = 1; step <= steps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        _pending.push_back(Event::Pointer(Event::Type::PointerMove, start.center + (end.center - start.center) * along));
    }
    _pending.push_back(Event::Pointer(Event::Type::PointerUp, end.center));
    return true;
}

void Autoplay::ApplyNext(engine::Input& input) {
    input.Apply(_pending.front());
    _pending.pop_front();
}

}  // namespace app
