#pragma once

#include <span>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace Tarnwick {

// One moment the game saves at. Whatever is written into the storage while a save point is open
// (the progress record, the board's cells, the waves counter) reaches the file in one transaction
// when it closes, so a crash keeps all of it or none of it: never coins paid without the weapon, nor
// a weapon without its purchase counted. Writers only store their keys; the save point commits.
//
// Save points nest: the purchase that hands out the tutorial's pair, or a drop that ends the
// tutorial, commit once, with the outermost one. A failed commit keeps its changes pending for the
// next save point, is logged with the save point's name, and the storage's FlushFailed tells the
// player.
class SavePoint {
public:
    enum class Kind {
        Purchase,
        Merge,
        Destroy,
        Move,
        TutorialWeapon,
        TutorialPassed,
        StageCoins,
        FightLeft,
        Win,
        Loss,
        FirstLaunch,
        Settings,
    };

    // What a save point is called in the log and which keys it holds.
    struct Description {
        Kind kind;
        std::string_view name;
        std::string_view keys;
    };
    static std::span<const Description> All();
    static const Description& Describe(Kind kind);

    // `storage` may be null (a test without storage): then nothing is saved.
    SavePoint(engine::KeyValueStore* storage, Kind kind);
    ~SavePoint();
    SavePoint(const SavePoint&) = delete;
    SavePoint& operator=(const SavePoint&) = delete;

private:
    engine::KeyValueStore* _storage;
    Kind _kind;
};

}  // namespace Tarnwick
