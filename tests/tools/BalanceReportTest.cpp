// The findings of the balance report over small made-up campaigns, each showing one kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/BalanceReport.h"

namespace Tarnwick {
namespace {

using Attempt = BalanceReport::Attempt;

// One attempt: won unless told; a free cell, coins enough, bought one, ten seconds of fighting.
Attempt Played(const std::string& policy, std::uint64_t seed, int level, int attempt = 1,
               const std::string& result = "won") {
    // The defaults give rise to no finding: 4 + 6 seconds is far below the 120 of a long fight,
    // and a purchase on every level rules out a stall.
    Attempt a;
    a.policy = policy;
    a.seed = seed;
    a.level = level;
    a.attempt = attempt;
    a.result = result;
    a.stageSeconds = {4.0, 6.0};
    a.emptyCells = 3;
    a.couldBuy = true;
    a.purchases = 1;
    return a;
}

// Leaves the 3 free cells of Played as they are, so the attempt meets all of a stall's conditions:
// room for a weapon, nothing bought and too few coins. The argument is a copy, so the caller's
// attempt does not change.
Attempt Short(Attempt a) {
    a.purchases = 0;
    a.couldBuy = false;
    return a;
}

// Boils each finding down to a short text such as "wall L2 s2": its kind, level and seed. The
// texts keep the report's order, so the cases below check the order of the findings too.
std::vector<std::string> Kinds(const std::vector<Attempt>& attempts) {
    BalanceReport report;
    for (const Attempt& a : attempts) {
        report.Add(a);
    }
    std::vector<std::string> kinds;
    for (const BalanceReport::Finding& f : report.Findings()) {
        kinds.push_back(f.kind + " L" + std::to_string(f.level) + " s" + std::to_string(f.seed));
    }
    return kinds;
}

// Ten seeds win level 1; three of them lose level 2 at the first attempt and win it at the second.
std::vector<Attempt> ThirtyPointFall() {
    // First attempts win 10 of 10 on level 1 and 7 of 10 on level 2, which is 100% against 70%.
    // The second attempts of seeds 1 to 3 are wins, but they do not raise the first-attempt rate.
    std::vector<Attempt> attempts;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        attempts.push_back(Played("novice", seed, 1));
        if (seed <= 3) {
            attempts.push_back(Played("novice", seed, 2, 1, "lost"));
        }
        attempts.push_back(Played("novice", seed, 2, seed <= 3 ? 2 : 1));
    }
    return attempts;
}

// Each case feeds its attempts to a new report and compares the whole list of findings, so an
// extra finding fails it as much as a missing one.
TEST(BalanceReportTest, FindsEachKindWithItsLevelAndSeed) {
    Attempt stuck = Played("average", 1, 2, 1, "soft-lock");
    stuck.softLock = "the fight";
    Attempt slow = Played("average", 1, 1);
    // 70 + 51 = 121 seconds, just past the limit, though neither stage passes it alone.
    slow.stageSeconds = {70.0, 51.0};
    struct Case {
        const char* name;
        std::vector<Attempt> attempts;
        std::vector<std::string> kinds;
    };
    // The limits are tested from both sides: a fall of 50 points against one of exactly 30, a win
    // at the sixth attempt against one at the second, and three short levels in a row against two.
    // The soft-lock case gives three findings at once, because its level is also never won.
    const Case cases[] = {
        {"a steady campaign", {Played("novice", 1, 1), Played("novice", 1, 2), Played("novice", 1, 3)}, {}},
        {"a fall from 100% to 50% is a wall at the second level, on the seed that lost it",
         {Played("novice", 1, 1), Played("novice", 2, 1), Played("novice", 1, 2), Played("novice", 2, 2, 1, "lost"),
          Played("novice", 2, 2, 2)},
         {"wall L2 s2"}},
        {"a fall of exactly 30 points is no wall", ThirtyPointFall(), {}},
        {"a soft-lock is named, and its level loses its first-attempt wins", {Played("average", 1, 1), stuck},
         {"wall L2 s1", "soft-lock L2 s1", "unwinnable L2 s1"}},
        {"fights adding up past 120 s", {slow}, {"long fight L1 s1"}},
        {"won only at the sixth attempt by one policy, lost by the other: unwinnable on that seed",
         {Played("novice", 1, 1, 1, "lost"), Played("novice", 1, 1, 2, "lost"), Played("skilled", 1, 1, 1, "lost"),
          Played("skilled", 1, 1, 2, "lost"), Played("skilled", 1, 1, 3, "lost"), Played("skilled", 1, 1, 4, "lost"),
          Played("skilled", 1, 1, 5, "lost"), Played("skilled", 1, 1, 6)},
         {"unwinnable L1 s1"}},
        {"one policy winning within five attempts makes it winnable",
         {Played("novice", 1, 1, 1, "lost"), Played("skilled", 1, 1, 1, "lost"), Played("skilled", 1, 1, 2)}, {}},
        {"three levels in a row with nothing bought, a free cell and the coins short: a stall from the first",
         {Played("novice", 1, 1), Short(Played("novice", 1, 2)), Short(Played("novice", 1, 3)),
          Short(Played("novice", 1, 4)), Played("novice", 1, 5)},
         {"stall L2 s1"}},
        {"two such levels, or coins that could have bought, are no stall",
         {Short(Played("novice", 1, 1)), Short(Played("novice", 1, 2)), Played("novice", 1, 3),
          [] {
              Attempt chose = Short(Played("novice", 1, 4));
              // Only the coins differ from a short level. Without this, levels 4, 5 and 6 would be
              // three short ones in a row and so a stall; with it the longest run is two, levels 1
              // and 2 or 5 and 6.
              chose.couldBuy = true;
              return chose;
          }(),
          Short(Played("novice", 1, 5)), Short(Played("novice", 1, 6))},
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kinds(c.attempts), c.kinds) << c.name;
    }
}

// The lines --autoplay-log writes are what the report reads back; a line missing a field is refused.
TEST(BalanceReportTest, ReadsTheAutoplayLinesAndRefusesBrokenOnes) {
    // The fields are chosen to show how the row is made: the stage times are summed to 32.18 and
    // also listed with two decimals, 11.98;20.20, and couldBuy false becomes 0. The row ends in a
    // comma because softLock is empty.
    const std::string line =
        R"({"policy":"skilled","seed":2,"level":3,"displayLevel":3,"levelIndex":2,"scene":"Level03","attempt":1,)"
        R"("result":"won","stageSeconds":[11.98,20.2],"coinsBefore":75,"coinsAfter":267,"purchases":2,"price":65,)"
        R"("couldBuy":false,"emptyCells":10,"best":2,"bestName":"SawedGun","killed":12,"zombies":12,"health":55.0,)"
        R"("maxHealth":66.0,"seconds":67.4,"softLock":""})";
    Attempt attempt;
    std::string error;
    ASSERT_TRUE(BalanceReport::ParseLine(line, attempt, error)) << error;
    BalanceReport report;
    report.Add(attempt);
    // Skips the header line, so only the data row is compared.
    EXPECT_EQ(report.Csv().substr(report.Csv().find('\n') + 1),
              "skilled,2,3,3,2,Level03,1,won,32.18,11.98;20.20,75,267,65,0,10,2,2,SawedGun,12,12,55.0,66.0,\n");
    // The first is valid JSON that lacks all but one field, the second is no JSON at all.
    EXPECT_FALSE(BalanceReport::ParseLine(R"({"policy":"skilled"})", attempt, error));
    EXPECT_FALSE(BalanceReport::ParseLine("not json", attempt, error));
}

}  // namespace
}  // namespace Tarnwick
