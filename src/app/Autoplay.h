#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutoplayBoard.h"
#include "app/AutoplayPolicy.h"
#include "app/FightRunner.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
}

namespace Tarnwick {
class Game;
}

namespace app {

// Plays the game's whole loop as a player would, through the finger alone: taps START, plays the
// merge board (AutoplayBoard), fights with the fight hand (FightRunner), taps on through victory
// or defeat to the next level or the retry, for a number of levels. It sees what a player sees:
// the buttons on the screen, the board's icons, the coin counter and the price, and what the fight
// hand sees. Each level attempt ends in one line (JSON) to the writer.
class Autoplay : public engine::InputBackend {
public:
    // A screen that takes no input for this long (taps that change nothing) is stuck.
    static constexpr float kScreenSoftLockSeconds = 30.0f;

    struct Settings {
        const AutoplayPolicy* policy = nullptr;
        long long levels = 30;    // stop after winning this many levels
        long long attempts = 6;   // stop after losing one level this many times
        std::uint64_t seed = 1;
    };
    using LineWriter = std::function<void(const nlohmann::ordered_json& line)>;

    Autoplay(engine::Engine& engine, Settings settings, LineWriter write);

    // False once the campaign is over (see Ending()).
    bool WantsFrame() const { return !_finished; }
    void Poll(engine::Input& input) override;
    // "levels", "attempts" or "soft-lock": why the campaign ended; empty while it runs.
    const std::string& Ending() const { return _ending; }

private:
    // One attempt at a level, from its lobby to the next lobby.
    struct Attempt {
        long long level = 0;         // levels won before it, plus one
        int levelIndex = 0;          // the saved level position
        int displayLevel = 0;
        long long number = 0;        // attempts at this level so far, this one included
        std::string scene;
        std::int64_t coinsBefore = 0;
        int boughtBefore = 0;
        std::vector<float> stageSeconds;
        std::string result;          // won, lost, soft-lock; empty while it runs
        std::string softLock;        // what got stuck
        int killed = 0;
        int zombies = 0;
        float health = 0.0f;
        float maxHealth = 0.0f;
        int best = AutoplayBoard::kEmpty;
        bool sawBoard = false;
        int emptyCells = -1;         // when the first fight began
        std::int64_t price = 0;      // the price on BUY when the first fight began
        bool couldBuy = false;       // the coins covered the price then
        float startedAt = 0.0f;
    };

    const Tarnwick::Game* FindGame() const;
    std::string_view StateName() const;
    float Now() const;
    void Enter(std::string_view state);
    void BeginAttempt();
    void EndAttempt(std::string result);
    void WriteAttempt();
    void Finish(std::string ending);
    void StepHand(engine::Input& input);
    void StepBoard();
    bool BoardView(AutoplayBoard::View& view) const;
    void NoteBoardAtFight();
    // Screens other than the board: one tap on the button, again while the screen stays.
    void TapButton(std::string_view node);
    bool Tap(std::string_view node);
    bool Drag(std::string_view from, std::string_view to);
    void ApplyNext(engine::Input& input);

    engine::Engine& _engine;
    Settings _settings;
    LineWriter _write;
    AutoplayBoard _board;
    FightRunner _hand;
    bool _handRunning = false;

    std::string _state;
    float _lastPoll = 0.0f;
    float _progressAt = 0.0f;
    float _nextTapAt = 0.0f;
    float _nextBoardMoveAt = 0.0f;
    AutoplayBoard::View _lastView;
    std::deque<engine::InputEvent> _pending;  // one pointer event a frame

    Attempt _attempt;
    bool _attemptOpen = false;
    long long _levelsWon = 0;
    bool _finished = false;
    std::string _ending;
};

}  // namespace app
