#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick {

// The balance report from the autoplay campaigns' lines: attempts.csv (one row per level attempt)
// and summary.md (per policy and level, then the findings, each with a level and a seed to replay).
class BalanceReport {
public:
    // A fall in the first-attempt win rate from one level to the next by more than this is a wall.
    static constexpr double kWallPoints = 30.0;
    // No policy winning a level within this many attempts on a seed makes it unwinnable there.
    static constexpr int kWinnableWithin = 5;
    // This many levels in a row with no purchase, a free cell and too few coins is a stall.
    static constexpr int kStallLevels = 3;
    // A level attempt's fights adding up to more than this is too long.
    static constexpr double kLongFightSeconds = 120.0;

    struct Attempt {
        std::string policy;
        std::uint64_t seed = 0;
        int level = 0;
        int displayLevel = 0;
        int levelIndex = 0;
        std::string scene;
        int attempt = 0;
        std::string result;  // won, lost, soft-lock
        std::vector<double> stageSeconds;
        std::int64_t coinsBefore = 0;
        std::int64_t coinsAfter = 0;
        std::int64_t price = 0;
        bool couldBuy = false;
        int emptyCells = -1;
        int purchases = 0;
        int best = -1;
        std::string bestName;
        int killed = 0;
        int zombies = 0;
        double health = 0.0;
        double maxHealth = 0.0;
        std::string softLock;

        double FightSeconds() const;
    };

    struct Finding {
        std::string kind;  // wall, soft-lock, unwinnable, stall, long fight
        std::string policy;
        int level = 0;
        std::uint64_t seed = 0;
        std::string detail;
    };

    // One line of --autoplay-log; false (with `error`) for a line that is not one.
    static bool ParseLine(const std::string& line, Attempt& attempt, std::string& error);

    void Add(Attempt attempt) { _attempts.push_back(std::move(attempt)); }
    // Policy order as given, then seed, level and attempt.
    void Sort(const std::vector<std::string>& policies);
    const std::vector<Attempt>& Attempts() const { return _attempts; }

    std::string Csv() const;
    std::vector<Finding> Findings() const;
    // `header` goes under the title (how the sweep ran).
    std::string Summary(const std::string& header) const;

private:
    std::vector<std::string> Policies() const;
    std::vector<int> Levels() const;
    void FindWalls(std::vector<Finding>& findings) const;
    void FindUnwinnable(std::vector<Finding>& findings) const;
    void FindStalls(std::vector<Finding>& findings) const;
    void FindSingles(std::vector<Finding>& findings) const;

    std::vector<Attempt> _attempts;
    std::vector<std::string> _policyOrder;
};

}  // namespace Tarnwick
