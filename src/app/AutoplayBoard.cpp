/*
 * Chooses one board move at a time from a snapshot of the cells, coins and price, keeping no state
 * between calls. Decide tries buying, merging and binning in the order the policy asks for and
 * falls back to Play; the Find helpers write a move only when they return true.
 */
#include "app/AutoplayBoard.h"

#include <algorithm>

namespace app {

namespace {

constexpr int kPurchasedType = 0;

int IconCount(const AutoplayBoard::View& view) {
    return static_cast<int>(std::count_if(view.cells.begin(), view.cells.end(),
                                          [](int type) { return type != AutoplayBoard::kEmpty; }));
}

}  // namespace

AutoplayBoard::Move AutoplayBoard::Decide(const View& view) const {
    Move move;
    const bool canBuy = view.coins >= view.price && IconCount(view) < static_cast<int>(view.cells.size());
    if (!_policy.mergesBeforeBuying && canBuy && WantsToBuy(view)) {
        return Move{Move::Kind::Buy};
    }
    if (FindPair(view, _policy.pairOrder, move)) {
        return move;
    }
    if (canBuy && WantsToBuy(view)) {
        return Move{Move::Kind::Buy};
    }
    if (_policy.binsWhenStuck && IconCount(view) == static_cast<int>(view.cells.size()) && FindLowest(view, move)) {
        return move;
    }
    return Move{Move::Kind::Play};
}

bool AutoplayBoard::WantsToBuy(const View& view) const {
    if (IconCount(view) <= _policy.buysUpToIcons) {
        return true;
    }
    // An odd count leaves one icon of the bought type unpaired, so 1 or 3 of them call for a
    // purchase and 0 or 2 do not.
    const auto lone = std::count(view.cells.begin(), view.cells.end(), kPurchasedType);
    return _policy.buysToCompleteAPair && lone % 2 == 1;
}

bool AutoplayBoard::FindPair(const View& view, AutoplayPolicy::PairOrder order, Move& move) {
    bool found = false;
    int foundType = kEmpty;
    const int cells = static_cast<int>(view.cells.size());
    for (int first = 0; first < cells; ++first) {
        const int type = view.cells[first];
        // The last type has nothing to merge into: with 15 weapons, type 14 is skipped. Once a
        // pair is found only a higher type may replace it, so among equals the earliest stays.
        // Cells {0, 2, 0, 2} give cell 2 onto 0 in cell order, but 3 onto 1 with the highest
        // first.
        if (type == kEmpty || type + 1 >= view.weaponCount || (found && type <= foundType)) {
            continue;
        }
        for (int second = first + 1; second < cells; ++second) {
            if (view.cells[second] == type) {
                move = Move{Move::Kind::Merge, second, first};
                found = true;
                foundType = type;
                break;
            }
        }
        if (found && order == AutoplayPolicy::PairOrder::FirstInCellOrder) {
            return true;
        }
    }
    return found;
}

bool AutoplayBoard::FindLowest(const View& view, Move& move) {
    bool found = false;
    int lowest = 0;
    for (int cell = 0; cell < static_cast<int>(view.cells.size()); ++cell) {
        const int type = view.cells[cell];
        // The best type is passed over, and the first of equal lowest icons wins: {4, 1, 3, 2}
        // with best 4 bins cell 1.
        if (type == kEmpty || type == view.best || (found && type >= lowest)) {
            continue;
        }
        move = Move{Move::Kind::Bin, cell, 0};
        lowest = type;
        found = true;
    }
    return found;
}

}  // namespace app
