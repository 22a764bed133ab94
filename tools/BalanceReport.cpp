/*
 * Turns the logged level attempts of autoplay campaigns into a CSV table, a Markdown summary and a
 * list of findings. Attempts come in one at a time through ParseLine and Add, and Sort has to run
 * before the reports are read, because the row order, the policy order and the seed that a wall
 * names all follow from it. The reports walk the stored attempts afresh and cache nothing, so the
 * findings are worked out again on each call. Summary ends with those findings, each with a
 * command line to replay it.
 */
#include "tools/BalanceReport.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tarnwick {

namespace {

// Sorts its own copy, so the caller's samples keep their order. An even count takes the mean of
// the two middle values: {9, 1, 4, 2} sorts to {1, 2, 4, 9}, middle is 2, and (2 + 4) / 2 gives 3.
// The empty case has to leave first, since middle - 1 would wrap below zero.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// A CSV field: quoted when it holds a comma or a quote.
std::string Field(const std::string& text) {
    // A line break forces quotes too, since a bare one would end the row.
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        // CSV escapes a quote inside a quoted field by doubling it.
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// The finding's own level goes into --levels, the option that the sweep fills with a campaign's
// length, so a finding at level 7 is replayed with 7 and not with the sweep's full count.
std::string Replay(const std::string& policy, std::uint64_t seed, int level) {
    return fmt::format("`zombie-merge --headless --data-dir /tmp/replay --autoplay {} --seed {} --levels {}`", policy,
                       seed, level);
}

using Campaign = std::pair<std::string, std::uint64_t>;

}  // namespace

// The 0.0 makes the sum a double; an integer 0 would cut off the fraction at each addition. No
// stages gives 0.
double BalanceReport::Attempt::FightSeconds() const {
    return std::accumulate(stageSeconds.begin(), stageSeconds.end(), 0.0);
}

// Each key is required: at() throws on a missing one and get() on a value of the wrong type, and
// the one catch takes both as well as text that is not JSON, such as an empty line. Fields read
// before the failure keep their new values, so the attempt is usable only when this returns true.
bool BalanceReport::ParseLine(const std::string& line, Attempt& attempt, std::string& error) {
    try {
        const nlohmann::json json = nlohmann::json::parse(line);
        attempt.policy = json.at("policy").get<std::string>();
        attempt.seed = json.at("seed").get<std::uint64_t>();
        attempt.level = json.at("level").get<int>();
        attempt.displayLevel = json.at("displayLevel").get<int>();
        attempt.levelIndex = json.at("levelIndex").get<int>();
        attempt.scene = json.at("scene").get<std::string>();
        attempt.attempt = json.at("attempt").get<int>();
        attempt.result = json.at("result").get<std::string>();
        attempt.stageSeconds = json.at("stageSeconds").get<std::vector<double>>();
        attempt.coinsBefore = json.at("coinsBefore").get<std::int64_t>();
        attempt.coinsAfter = json.at("coinsAfter").get<std::int64_t>();
        attempt.price = json.at("price").get<std::int64_t>();
        attempt.couldBuy = json.at("couldBuy").get<bool>();
        attempt.emptyCells = json.at("emptyCells").get<int>();
        attempt.purchases = json.at("purchases").get<int>();
        attempt.best = json.at("best").get<int>();
        attempt.bestName = json.at("bestName").get<std::string>();
        attempt.killed = json.at("killed").get<int>();
        attempt.zombies = json.at("zombies").get<int>();
        attempt.health = json.at("health").get<double>();
        attempt.maxHealth = json.at("maxHealth").get<double>();
        attempt.softLock = json.at("softLock").get<std::string>();
    } catch (const nlohmann::json::exception& problem) {
        error = problem.what();
        return false;
    }
    return true;
}

void BalanceReport::Sort(const std::vector<std::string>& policies) {
    _policyOrder = policies;
    // A policy's rank is its place in the given order. One that is not listed gets the list's
    // size, so with two names given it ranks 2, behind both.
    auto rank = [&](const std::string& policy) {
        const auto found = std::find(_policyOrder.begin(), _policyOrder.end(), policy);
        return found - _policyOrder.begin();
    };
    // The name follows the rank in the key because unlisted policies share one rank; without it
    // their rows would be mixed by seed.
    std::stable_sort(_attempts.begin(), _attempts.end(), [&](const Attempt& a, const Attempt& b) {
        return std::tuple(rank(a.policy), a.policy, a.seed, a.level, a.attempt) <
               std::tuple(rank(b.policy), b.policy, b.seed, b.level, b.attempt);
    });
}

// Names come in the order of their first attempt, which after Sort is the policy order.
std::vector<std::string> BalanceReport::Policies() const {
    std::vector<std::string> policies;
    for (const Attempt& attempt : _attempts) {
        if (std::find(policies.begin(), policies.end(), attempt.policy) == policies.end()) {
            policies.push_back(attempt.policy);
        }
    }
    return policies;
}

// The set drops repeats and gives the levels in ascending order, over all policies together.
std::vector<int> BalanceReport::Levels() const {
    std::set<int> levels;
    for (const Attempt& attempt : _attempts) {
        levels.insert(attempt.level);
    }
    return {levels.begin(), levels.end()};
}

std::string BalanceReport::Csv() const {
    std::string csv =
        "policy,seed,level,display_level,level_index,scene,attempt,result,fight_seconds,stage_seconds,"
        "coins_before,coins_after,price,could_buy,empty_cells,purchases,best_weapon,best_weapon_name,"
        "zombies_killed,zombies,health_left,max_health,soft_lock\n";
    for (const Attempt& a : _attempts) {
        // Stage times share one column, so they are joined by semicolons: 12.5 and 30 become
        // 12.50;30.00.
        std::string stages;
        for (const double seconds : a.stageSeconds) {
            if (!stages.empty()) {
                stages += ';';
            }
            stages += fmt::format("{:.2f}", seconds);
        }
        csv += fmt::format("{},{},{},{},{},{},{},{},{:.2f},{},{},{},{},{},{},{},{},{},{},{},{:.1f},{:.1f},{}\n",
                           Field(a.policy), a.seed, a.level, a.displayLevel, a.levelIndex, Field(a.scene), a.attempt,
                           a.result, a.FightSeconds(), stages, a.coinsBefore, a.coinsAfter, a.price,
                           a.couldBuy ? 1 : 0, a.emptyCells, a.purchases, a.best, Field(a.bestName), a.killed,
                           a.zombies, a.health, a.maxHealth, Field(a.softLock));
    }
    return csv;
}

// Per policy: the first-attempt win rate of each level over the seeds that reached it; a fall of
// more than kWallPoints from one level to the next is a wall at the second, replayed on a seed
// that lost it at the first attempt.
void BalanceReport::FindWalls(std::vector<Finding>& findings) const {
    for (const std::string& policy : Policies()) {
        std::map<int, std::pair<int, int>> firsts;  // level -> (wins, tries)
        // Holds the first seed in attempt order that lost the level, which after Sort is the
        // lowest one.
        std::map<int, std::uint64_t> lostOn;
        for (const Attempt& a : _attempts) {
            if (a.policy != policy || a.attempt != 1) {
                continue;
            }
            // A new level starts at zero wins and zero tries. Any result but "won" counts as a
            // loss here, a soft-lock included.
            auto& [wins, tries] = firsts[a.level];
            ++tries;
            if (a.result == "won") {
                ++wins;
            } else if (!lostOn.contains(a.level)) {
                lostOn[a.level] = a.seed;
            }
        }
        for (auto it = firsts.begin(); it != firsts.end(); ++it) {
            const auto next = std::next(it);
            // The map is ordered by level, so next is the closest higher level with data; across a
            // gap the two rates are not compared.
            if (next == firsts.end() || next->first != it->first + 1) {
                continue;
            }
            // An entry exists only after a try was counted, so neither division is by zero. With 9
            // wins of 10 at level 4 and 5 of 10 at level 5, the fall is 40 points and level 5 is a
            // wall; a fall of exactly kWallPoints is not.
            const double before = 100.0 * it->second.first / it->second.second;
            const double after = 100.0 * next->second.first / next->second.second;
            if (before - after > kWallPoints) {
                // A fall means the second level's rate is below 100%, so lostOn already has a seed
                // for it.
                findings.push_back({"wall", policy, next->first, lostOn[next->first],
                                    fmt::format("first-attempt win rate {:.0f}% at level {}, {:.0f}% at level {}",
                                                before, it->first, after, next->first)});
            }
        }
    }
}

// A level and seed that every policy reaching it played without a win in its first attempts.
void BalanceReport::FindUnwinnable(std::vector<Finding>& findings) const {
    std::map<std::pair<int, std::uint64_t>, std::map<std::string, bool>> won;  // (level, seed) -> policy -> won
    for (const Attempt& a : _attempts) {
        // The entry is made, as false, by any attempt, so a policy that reached the level without
        // winning still counts, while one that never got there is absent. A win after attempt
        // kWinnableWithin leaves it false.
        bool& wins = won[{a.level, a.seed}][a.policy];
        wins = wins || (a.result == "won" && a.attempt <= kWinnableWithin);
    }
    for (const auto& [where, policies] : won) {
        if (std::none_of(policies.begin(), policies.end(), [](const auto& entry) { return entry.second; })) {
            std::string who;
            for (const auto& [policy, wins] : policies) {
                who += who.empty() ? policy : ", " + policy;
            }
            // The policy stays empty because the finding belongs to all those listed in the
            // detail; Summary then picks one for the replay.
            findings.push_back({"unwinnable", "", where.first, where.second,
                                fmt::format("no win within {} attempts by {}", kWinnableWithin, who)});
        }
    }
}

// Per campaign: kStallLevels levels in a row whose first attempts bought nothing while a cell was
// free and the coins fell short of the price.
void BalanceReport::FindStalls(std::vector<Finding>& findings) const {
    std::map<Campaign, std::map<int, bool>> stalled;  // campaign -> level -> stalled
    for (const Attempt& a : _attempts) {
        // try_emplace starts a level at true and leaves an existing value alone, so the conditions
        // are joined over all logged attempts of the level: one purchase in a retry clears it.
        bool& level = stalled[{a.policy, a.seed}].try_emplace(a.level, true).first->second;
        level = level && a.purchases == 0 && a.emptyCells > 0 && !a.couldBuy;
    }
    for (const auto& [campaign, levels] : stalled) {
        int run = 0;
        int previous = 0;
        for (const auto& [level, stall] : levels) {
            // A level that is not stalled resets the run to 0, and a stalled one after a gap
            // starts again at 1.
            run = stall ? (level == previous + 1 ? run + 1 : 1) : 0;
            previous = level;
            // Testing for equality reports a run once: with levels 4 to 7 stalled and a limit of
            // 3, level 6 reports 4 to 6 and level 7, at a run of 4, adds nothing.
            if (run == kStallLevels) {
                findings.push_back({"stall", campaign.first, level - kStallLevels + 1, campaign.second,
                                    fmt::format("levels {} to {}: no purchase with a free cell and the coins short "
                                                "of the price",
                                                level - kStallLevels + 1, level)});
            }
        }
    }
}

// The two tests are independent, so one attempt can give both findings.
void BalanceReport::FindSingles(std::vector<Finding>& findings) const {
    for (const Attempt& a : _attempts) {
        if (a.result == "soft-lock") {
            findings.push_back({"soft-lock", a.policy, a.level, a.seed,
                                fmt::format("attempt {}: {}", a.attempt, a.softLock)});
        }
        if (a.FightSeconds() > kLongFightSeconds) {
            findings.push_back({"long fight", a.policy, a.level, a.seed,
                                fmt::format("attempt {}: {:.0f} s of fighting", a.attempt, a.FightSeconds())});
        }
    }
}

std::vector<BalanceReport::Finding> BalanceReport::Findings() const {
    std::vector<Finding> findings;
    FindWalls(findings);
    FindSingles(findings);
    FindUnwinnable(findings);
    FindStalls(findings);
    return findings;
}

std::string BalanceReport::Summary(const std::string& header) const {
    std::string text = "# Balance report\n\n" + header + "\n";
    for (const std::string& policy : Policies()) {
        text += fmt::format("\n## {}\n\n", policy);
        text += "| level | seeds | first-attempt win rate | attempts to a win (median) | not won | median fight s | "
                "median coins before | median price | median best weapon |\n";
        text += "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
        for (const int level : Levels()) {
            std::set<std::uint64_t> seeds;
            int firstWins = 0;
            // Keyed by seed, so a seed counts as won once; if it won more than once, the last win
            // in attempt order stays.
            std::map<std::uint64_t, int> winAttempt;
            std::vector<double> fight, coins, price, best;
            for (const Attempt& a : _attempts) {
                if (a.policy != policy || a.level != level) {
                    continue;
                }
                seeds.insert(a.seed);
                fight.push_back(a.FightSeconds());
                // Coins, price and best weapon are sampled at the first attempt only, so seeds
                // with many retries do not weigh more. Fight time above takes in every attempt.
                if (a.attempt == 1) {
                    firstWins += a.result == "won" ? 1 : 0;
                    coins.push_back(static_cast<double>(a.coinsBefore));
                    price.push_back(static_cast<double>(a.price));
                    best.push_back(a.best);
                }
                if (a.result == "won") {
                    winAttempt[a.seed] = a.attempt;
                }
            }
            // Levels covers all policies, so this one may not have reached the level. Skipping it
            // also keeps the win rate below from dividing by zero.
            if (seeds.empty()) {
                continue;
            }
            std::vector<double> attempts;
            for (const auto& [seed, attempt] : winAttempt) {
                attempts.push_back(attempt);
            }
            // The win rate is over seeds, so 3 first wins on 4 seeds give 75%. Each winning seed
            // is also in seeds, so the unsigned subtraction for "not won" cannot wrap.
            text += fmt::format("| {} | {} | {:.0f}% | {} | {} | {:.1f} | {:.0f} | {:.0f} | {:.0f} |\n", level,
                                seeds.size(), 100.0 * firstWins / static_cast<double>(seeds.size()),
                                attempts.empty() ? std::string("-") : fmt::format("{:g}", Median(attempts)),
                                seeds.size() - winAttempt.size(), Median(fight), Median(coins), Median(price),
                                Median(best));
        }
    }
    text += "\n## Findings\n\n";
    const std::vector<Finding> findings = Findings();
    if (findings.empty()) {
        // The 120 repeats kLongFightSeconds by hand, so the two have to change together.
        text += "None: no wall, soft-lock, unwinnable level, stall or fight over 120 s.\n";
    }
    for (const Finding& f : findings) {
        const std::string who = f.policy.empty() ? std::string() : f.policy + ", ";
        // A finding without a policy is replayed with the last one given to Sort, or "skilled" if
        // that list was empty. The whole expression yields a temporary string, which the reference
        // keeps alive.
        const std::string& replayAs = f.policy.empty() ? _policyOrder.empty() ? std::string("skilled")
                                                                             : _policyOrder.back()
                                                       : f.policy;
        text += fmt::format("- **{}**: {}level {}, seed {}: {}. Replay: {}\n", f.kind, who, f.level, f.seed, f.detail,
                            Replay(replayAs, f.seed, f.level));
    }
    return text;
}

}  // namespace Tarnwick
