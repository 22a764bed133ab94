/*
 * Runs a grid of policies and seeds as separate game processes, or joins the logs of earlier
 * sweeps, and writes one balance report from them. Parse fills the settings and Run drives the
 * rest. Both ways meet in the runs/ folder under the output folder: campaigns log there or the
 * parts' logs are copied there, and CollectLines then reads them into a BalanceReport. Campaigns
 * that fail do not stop the sweep; they gather in _failures, which goes into the summary's header
 * and decides the exit status.
 */
#include "tools/BalanceSweep.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "app/AutoplayPolicy.h"
#include "tools/BalanceReport.h"

// POSIX leaves this declaration to the program. Both spawns pass it on so that the children
// inherit the tool's environment.
extern char** environ;

namespace Tarnwick {

namespace {

constexpr int kOk = 0;
// Returned where Run gives up early: no output folder, no game program, a log line that does not
// parse, or a report file that cannot be written.
constexpr int kBadInput = 2;
// Some campaign failed, or the plots could not be drawn: the report is written but incomplete.
constexpr int kIncomplete = 1;

// The whole text has to be a number: "12x", " 12" and "" are refused, and so is a value below
// least. The value may already be overwritten when this returns false, so callers have to stop on
// failure.
bool ParseInt(const std::string& text, int& value, int least) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && value >= least;
}

// Empty text gives an empty list, and a comma at the end adds nothing. An empty name between two
// commas is kept, and is left to Parse's check of the names.
std::vector<std::string> SplitPolicies(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream stream(text);
    for (std::string name; std::getline(stream, name, ',');) {
        names.push_back(name);
    }
    return names;
}

// Takes the first three fields of Linux's load file; where it cannot be read, the report says so
// instead of failing.
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen)) {
        return "unknown";
    }
    return fmt::format("{} {} {}", one, five, fifteen);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Ties a child's process id to its campaign, since waitpid gives back only the id.
struct Running {
    BalanceSweep::Campaign campaign;
    pid_t pid = 0;
};

}  // namespace

// The name is shared by the campaign's data folder, its .jsonl log and its .out file. Policy and
// seed together make it unique within a sweep, which keeps parallel runs out of each other's
// files.
std::string BalanceSweep::Campaign::Name() const {
    return fmt::format("{}-seed{}", policy, seed);
}

std::string BalanceSweep::Usage() {
    return "balance --out DIR [--levels N] [--seeds N] [--policies A,B,...] [--jobs N] [--shard K/M]\n"
           "        [--attempts N] [--content DIR] [--game PROGRAM] [--no-plots]\n"
           "balance --merge DIR... --out DIR [--no-plots]";
}

// Returns an empty string on success and otherwise the message to show. Settings are filled as the
// words are read, so after an error they may be half changed.
std::string BalanceSweep::Parse(const std::vector<std::string>& arguments, Settings& settings) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--no-plots") {
            settings.plots = false;
            continue;
        }
        if (name == "--merge") {
            // Takes words up to the next one that starts with two dashes. A second --merge adds to
            // the list.
            while (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) {
                settings.merge.emplace_back(arguments[++i]);
            }
            if (settings.merge.empty()) {
                return "balance: --merge takes one or more DIR";
            }
            continue;
        }
        // This set and the chain of names below have to stay in step: the last branch takes
        // whatever is left as --shard, so a name added only here would be read as K/M.
        static const std::set<std::string> kValued = {"--levels", "--seeds",   "--jobs",     "--attempts", "--out",
                                                      "--game",   "--content", "--policies", "--shard"};
        if (!kValued.contains(name)) {
            return fmt::format("balance: unknown option \"{}\"\nusage: {}", name, Usage());
        }
        if (i + 1 >= arguments.size()) {
            return fmt::format("balance: {} needs a value", name);
        }
        const std::string& value = arguments[++i];
        bool good = true;
        if (name == "--levels") {
            good = ParseInt(value, settings.levels, 1);
        } else if (name == "--seeds") {
            good = ParseInt(value, settings.seeds, 1);
        } else if (name == "--jobs") {
            good = ParseInt(value, settings.jobs, 1);
        } else if (name == "--attempts") {
            good = ParseInt(value, settings.attempts, 1);
        } else if (name == "--out") {
            settings.out = value;
        } else if (name == "--game") {
            settings.game = value;
        } else if (name == "--content") {
            settings.content = value;
        } else if (name == "--policies") {
            settings.policies = SplitPolicies(value);
            good = !settings.policies.empty() &&
                   std::all_of(settings.policies.begin(), settings.policies.end(),
                               [](const std::string& p) { return app::AutoplayPolicy::Find(p) != nullptr; });
            // Answers here, ahead of the general message, so that the user sees which names are
            // allowed.
            if (!good) {
                return fmt::format("balance: --policies takes names from {}, got \"{}\"", app::AutoplayPolicy::Names(),
                                   value);
            }
        } else {  // --shard
            // For "2/4" the parts are 2 and 4. "0/4" fails the lower limit, "5/4" fails the last
            // comparison, and a value without a slash fails before substr is used.
            const std::size_t slash = value.find('/');
            good = slash != std::string::npos && ParseInt(value.substr(0, slash), settings.shard, 1) &&
                   ParseInt(value.substr(slash + 1), settings.shards, 1) && settings.shard <= settings.shards;
        }
        if (!good) {
            return fmt::format("balance: {} does not take \"{}\"", name, value);
        }
    }
    if (settings.out.empty()) {
        return fmt::format("balance: --out DIR is required\nusage: {}", Usage());
    }
    // The report's folder gets a fresh runs/ folder, which must not be one of the parts' own.
    for (const std::filesystem::path& part : settings.merge) {
        // Run empties the output's runs/ before it copies, so a part that is also the output would
        // lose its logs. Comparing the folders on disk catches two spellings of one path; an
        // output folder that does not exist yet compares as different.
        std::error_code error;
        if (std::filesystem::equivalent(part, settings.out, error)) {
            return fmt::format("balance: --out {} is one of the folders --merge joins", settings.out.string());
        }
    }
    return {};
}

// The index counts over the whole grid, so shards take turns campaign by campaign. With policies A
// and B, 3 seeds and shard 2/2, indices 1, 3 and 5 are kept: A with seed 2, B with seeds 1 and 3.
// Shards cover the grid without overlap only if each is started with the same policies and seeds.
std::vector<BalanceSweep::Campaign> BalanceSweep::Campaigns(const Settings& settings) {
    std::vector<Campaign> campaigns;
    int index = 0;
    for (const std::string& policy : settings.policies) {
        for (int seed = 1; seed <= settings.seeds; ++seed, ++index) {
            if (index % settings.shards == settings.shard - 1) {
                campaigns.push_back({policy, static_cast<std::uint64_t>(seed)});
            }
        }
    }
    return campaigns;
}

int BalanceSweep::Run() {
    namespace fs = std::filesystem;
    std::error_code error;
    // Lines left from an earlier sweep into the same folder would join this report.
    fs::remove_all(_settings.out / "runs", error);
    // A successful call clears the error code, so what the test below sees is whether the folder
    // could be made, not how the removal went.
    fs::create_directories(_settings.out / "runs", error);
    if (error) {
        fmt::print(stderr, "zombie-merge-tool: balance: cannot make {}: {}\n", (_settings.out / "runs").string(),
                   error.message());
        return kBadInput;
    }
    const auto started = std::chrono::steady_clock::now();
    // Read before any child starts, so it shows the load the machine already had.
    const std::string loadBefore = LoadAverage();
    std::string header;
    if (_settings.merge.empty()) {
        const std::vector<Campaign> campaigns = Campaigns(_settings);
        // False means that the sweep could not begin at all; single campaigns that fail are in
        // _failures instead.
        if (!RunCampaigns(campaigns)) {
            return kBadInput;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string policies;
        for (const std::string& policy : _settings.policies) {
            policies += policies.empty() ? policy : "," + policy;
        }
        // Built after RunCampaigns, which may have replaced the number of jobs, so the header
        // shows the number really used.
        header = fmt::format(
            "Sweep: {} levels x {} seeds x {} (shard {}/{}: {} campaigns), at most {} attempts a level; {} jobs, "
            "{:.0f} s wall time on {} cores; load average {} before, {} after.\n",
            _settings.levels, _settings.seeds, policies, _settings.shard, _settings.shards, campaigns.size(),
            _settings.attempts, _settings.jobs, seconds, std::thread::hardware_concurrency(), loadBefore,
            LoadAverage());
    } else {
        header = "Joined from:";
        for (const fs::path& part : _settings.merge) {
            header += " " + part.string();
            for (const fs::directory_entry& entry : fs::directory_iterator(part / "runs", error)) {
                if (entry.path().extension() == ".jsonl") {
                    // The folder was emptied above, so an existing file can only come from an
                    // earlier part. When two parts hold the same campaign, the one named later
                    // wins and its attempts count once.
                    fs::copy_file(entry.path(), _settings.out / "runs" / entry.path().filename(),
                                  fs::copy_options::overwrite_existing, error);
                }
            }
            if (error) {
                fmt::print(stderr, "zombie-merge-tool: balance: {}: {}\n", part.string(), error.message());
                return kBadInput;
            }
        }
        header += ".\n";
    }
    BalanceReport report;
    if (!CollectLines(_settings.out / "runs", report)) {
        return kBadInput;
    }
    // The files were read in name order; this restores the order of the policies in the settings.
    report.Sort(_settings.policies);
    for (const std::string& failure : _failures) {
        // Has to come before WriteReport, which puts the header into summary.md.
        header += "\nFailed: " + failure + "\n";
    }
    if (!WriteReport(report, header)) {
        return kBadInput;
    }
    // The report is written first because the script is given only the output folder to work from.
    // With plots turned off this counts as success.
    const bool plotted = !_settings.plots || DrawPlots();
    fmt::print("balance: {} attempts, {} findings; report in {}\n", report.Attempts().size(), report.Findings().size(),
               _settings.out.string());
    return _failures.empty() && plotted ? kOk : kIncomplete;
}

// Each campaign is its own game process with its own data folder, so the runs share nothing and
// every one is the same as it would be alone.
bool BalanceSweep::RunCampaigns(const std::vector<Campaign>& campaigns) {
    namespace fs = std::filesystem;
    // Parse accepts no number below 1, so this is the case where --jobs did not set one.
    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
    if (_settings.jobs <= 0) {
        _settings.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    // Checked once up front, so a wrong path gives one message and not a failure for each
    // campaign.
    if (!fs::is_regular_file(_settings.game)) {
        fmt::print(stderr, "zombie-merge-tool: balance: no game program at {} (see --game)\n", _settings.game.string());
        return false;
    }
    std::vector<Running> running;
    std::size_t next = 0;
    std::size_t done = 0;
    // Starts one child without waiting for it. It ends up either in running or, if the spawn
    // fails, in _failures.
    auto start = [&](const Campaign& campaign) {
        const fs::path runs = _settings.out / "runs";
        const fs::path data = runs / campaign.Name();
        std::error_code ignored;
        // Clears what an interrupted run may have left, so the game starts from an empty data
        // folder.
        fs::remove_all(data, ignored);
        fs::create_directories(data, ignored);
        std::vector<std::string> words = {_settings.game.string(),
                                          "--headless",
                                          "--verbosity",
                                          "Errors",
                                          "--data-dir",
                                          data.string(),
                                          "--autoplay",
                                          campaign.policy,
                                          "--seed",
                                          std::to_string(campaign.seed),
                                          "--levels",
                                          std::to_string(_settings.levels),
                                          "--autoplay-attempts",
                                          std::to_string(_settings.attempts),
                                          "--autoplay-log",
                                          (runs / (campaign.Name() + ".jsonl")).string()};
        if (!_settings.content.empty()) {
            words.insert(words.end(), {"--content", _settings.content});
        }
        // The pointers lead into the strings of words, so the list must be complete before this
        // loop: a later insert could move the strings and leave the pointers dangling. The spawn
        // also needs the null at the end.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const std::string output = (runs / (campaign.Name() + ".out")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The order matters: stderr becomes a copy of stdout as it is at that moment. Done before
        // the open, it would go to the tool's own stdout and not to the .out file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = 0;
        // The program is taken as a path, without a search through PATH, and an error comes back
        // as the return value.
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            _failures.push_back(fmt::format("{}: could not start {}", campaign.Name(), argv[0]));
            return;
        }
        running.push_back({campaign, pid});
    };
    // Fills the free slots, then blocks until one child ends, so no more than _settings.jobs run
    // at a time.
    while (next < campaigns.size() || !running.empty()) {
        while (next < campaigns.size() && static_cast<int>(running.size()) < _settings.jobs) {
            start(campaigns[next++]);
        }
        // With at least one job allowed, this is reached only when the last campaigns all failed
        // to start. There is no child to wait for, and the outer condition then ends the loop.
        if (running.empty()) {
            continue;
        }
        int status = 0;
        // Waits for whichever child ends first. This would also collect children started elsewhere
        // in the process, so none should be running now; an unknown id, or -1 from an interrupted
        // wait, is passed over below.
        const pid_t ended = ::waitpid(-1, &status, 0);
        const auto it = std::find_if(running.begin(), running.end(), [&](const Running& r) { return r.pid == ended; });
        if (it == running.end()) {
            continue;
        }
        ++done;
        // Follows the shell's habit of 128 plus the signal, so a child killed by signal 9 shows as
        // 137 and can never pass for 0.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (code != 0) {
            _failures.push_back(fmt::format("{}: exit status {} (runs/{}.out)", it->campaign.Name(), code,
                                            it->campaign.Name()));
        }
        fmt::print("balance: {}/{} {}{}\n", done, campaigns.size(), it->campaign.Name(),
                   code == 0 ? "" : fmt::format(" failed ({})", code));
        // Without the flush, progress would sit in the buffer when stdout is a pipe or a file.
        std::fflush(stdout);
        std::error_code ignored;
        // Only the data folder goes; the log and the .out file lie beside it and are still needed.
        // This uses the entry's name, so it has to come before the erase.
        fs::remove_all(_settings.out / "runs" / it->campaign.Name(), ignored);
        running.erase(it);
    }
    return true;
}

bool BalanceSweep::CollectLines(const std::filesystem::path& runs, BalanceReport& report) const {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(runs, error)) {
        if (entry.path().extension() == ".jsonl") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting makes the reading order, and the first bad line
    // reported, the same each time.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::istringstream lines(ReadAll(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            BalanceReport::Attempt attempt;
            std::string problem;
            // One bad line ends the whole collection, a blank or cut-off line included; the
            // message gives its file and its number, counted from 1.
            if (!BalanceReport::ParseLine(line, attempt, problem)) {
                fmt::print(stderr, "zombie-merge-tool: balance: {}:{}: {}\n", file.string(), number, problem);
                return false;
            }
            report.Add(std::move(attempt));
        }
    }
    return true;
}

bool BalanceSweep::WriteReport(const BalanceReport& report, const std::string& header) const {
    // Both texts are built before the first file is opened.
    for (const auto& [name, text] : {std::pair{"attempts.csv", report.Csv()},
                                     std::pair{"summary.md", report.Summary(header)}}) {
        const std::filesystem::path path = _settings.out / name;
        std::ofstream file(path, std::ios::trunc);
        file << text;
        // A file that did not open fails at the write as well, so one test covers both.
        if (!file) {
            fmt::print(stderr, "zombie-merge-tool: balance: cannot write {}\n", path.string());
            return false;
        }
    }
    return true;
}

// Debian's matplotlib is seen by the system's interpreter only.
bool BalanceSweep::DrawPlots() const {
    std::vector<std::string> words = {"/usr/bin/python3", _settings.plotScript.string(), _settings.out.string()};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // No file actions are given, so the script's own messages go straight to the tool's output.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        fmt::print(stderr, "zombie-merge-tool: balance: cannot run /usr/bin/python3 for the plots\n");
        return false;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The exit status has a meaning only after a normal exit, so that is tested first; a script
    // killed by a signal counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fmt::print(stderr, "zombie-merge-tool: balance: the plots failed ({})\n", _settings.plotScript.string());
        return false;
    }
    return true;
}

}  // namespace Tarnwick
