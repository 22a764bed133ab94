#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick {

// `zombie-merge-tool balance`: runs one headless autoplay campaign per policy and seed as its own
// process of the game, a number at a time, and writes the report of their lines into a folder
// (BalanceReport, then the plots by tools/balance_plots.py). A shard runs every M-th campaign, and
// --merge joins the folders of shards into one report.
class BalanceSweep {
public:
    struct Settings {
        int levels = 30;
        int seeds = 30;
        std::vector<std::string> policies{"novice", "average", "skilled"};
        int jobs = 0;  // 0: the machine's cores
        int shard = 1;
        int shards = 1;
        int attempts = 6;
        std::filesystem::path out;
        std::filesystem::path game;     // the game program
        std::string content;            // empty: the game's own
        std::vector<std::filesystem::path> merge;  // folders to join instead of running
        bool plots = true;
        std::filesystem::path plotScript;
    };
    struct Campaign {
        std::string policy;
        std::uint64_t seed = 0;
        std::string Name() const;
    };

    // The command line after "balance"; an error text, or empty.
    static std::string Parse(const std::vector<std::string>& arguments, Settings& settings);
    static std::string Usage();
    // The campaigns of the shard, in policy, then seed order.
    static std::vector<Campaign> Campaigns(const Settings& settings);

    explicit BalanceSweep(Settings settings) : _settings(std::move(settings)) {}
    // Runs (or joins) and writes the report; the exit status for the command.
    int Run();

private:
    bool RunCampaigns(const std::vector<Campaign>& campaigns);
    bool CollectLines(const std::filesystem::path& runs, class BalanceReport& report) const;
    bool WriteReport(const class BalanceReport& report, const std::string& header) const;
    bool DrawPlots() const;

    Settings _settings;
    std::vector<std::string> _failures;
};

}  // namespace Tarnwick
