#pragma once

#include <cstdint>
#include <vector>

#include "app/AutoplayPolicy.h"

namespace app {

// The board decisions of an autoplay hand, from what the merge screen shows: the icons in their
// cells, the coin counter and the price on BUY.
class AutoplayBoard {
public:
    static constexpr int kEmpty = -1;

    struct View {
        std::vector<int> cells;  // weapon type per cell, kEmpty for none
        std::int64_t coins = 0;
        std::int64_t price = 0;
        int best = kEmpty;        // the best type, which the bin refuses
        int weaponCount = 15;     // types past the last cannot merge
    };

    struct Move {
        enum class Kind { Buy, Merge, Bin, Play };
        Kind kind = Kind::Play;
        int from = 0;  // the cell dragged (Merge, Bin)
        int to = 0;    // the cell dropped on (Merge)
        bool operator==(const Move&) const = default;
    };

    explicit AutoplayBoard(const AutoplayPolicy& policy) : _policy(policy) {}

    // The next move; Play when the policy is done with the board.
    Move Decide(const View& view) const;

private:
    bool WantsToBuy(const View& view) const;
    // The pair the policy merges first: the later cell dragged onto the earlier.
    static bool FindPair(const View& view, AutoplayPolicy::PairOrder order, Move& move);
    static bool FindLowest(const View& view, Move& move);

    const AutoplayPolicy& _policy;
};

}  // namespace app
