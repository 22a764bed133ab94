// The three players' moves on the merge board, from what the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayBoard.h"

namespace app {
namespace {

using Move = AutoplayBoard::Move;
using Kind = Move::Kind;
constexpr int E = AutoplayBoard::kEmpty;

// Fills the cells a case leaves out with empty ones, so a case lists only its leading icons. A
// list longer than 12 would be cut to 12.
std::vector<int> Board(std::vector<int> icons) {
    icons.resize(12, E);
    return icons;
}

TEST(AutoplayBoardTest, EachPolicyMakesItsMove) {
    struct Case {
        const char* policy;
        std::vector<int> cells;
        long coins;
        Move expected;
        const char* why;
    };
    // Twelve different types fill the twelve cells, so there is neither a free cell for a buy nor
    // a pair to merge.
    const std::vector<int> full = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The two numbers of a move are the cell the icon leaves and the cell it goes to. In {1, 2, 1,
    // 2} the 1s lie in cells 0 and 2, so novice merges 2 onto 0; the 2s lie in cells 1 and 3, so
    // average merges 3 onto 1.
    const Case cases[] = {
        {"novice", Board({1, 2, 1, 2}), 10, {Kind::Buy}, "buys before it merges"},
        {"novice", Board({1, 2, 1, 2}), 9, {Kind::Merge, 2, 0}, "the first pair in cell order, later onto earlier"},
        {"average", Board({1, 2, 1, 2}), 9, {Kind::Merge, 3, 1}, "the highest pair first"},
        {"average", Board({3, 14, 14}), 0, {Kind::Play}, "the last type does not merge"},
        {"novice", full, 1000, {Kind::Play}, "a full board without pairs: never bins"},
        {"skilled", Board({1, 2, 1, 2}), 100, {Kind::Merge, 3, 1}, "merges before it buys"},
        {"skilled", Board({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 100, {Kind::Buy}, "a lone first type: the buy pairs it"},
        {"skilled", Board({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 100, {Kind::Play}, "ten icons, no pair to complete"},
        {"skilled", Board({1, 2, 3, 4, 5, 6, 7, 8, 9}), 100, {Kind::Buy}, "nine icons: room to buy"},
        {"skilled", full, 100, {Kind::Bin, 1, 0}, "full, nothing merges: bins the lowest that is not the best"},
        {"skilled", Board({1, 2}), 9, {Kind::Play}, "too few coins"},
    };
    for (const Case& c : cases) {
        AutoplayBoard::View view;
        view.cells = c.cells;
        view.coins = c.coins;
        // One price for all cases makes the coins decide: 10 are just enough to buy, 9 are one
        // short.
        view.price = 10;
        // On the full board the best is the Glock in cell 0, which the bin refuses.
        view.best = c.cells == full ? 0 : 14;
        EXPECT_EQ(AutoplayBoard(*AutoplayPolicy::Find(c.policy)).Decide(view), c.expected)
            << c.policy << ": " << c.why;
    }
}

}  // namespace
}  // namespace app
