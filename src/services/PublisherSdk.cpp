/*
 * Builds a JSON object for a progression call and passes it to Append, which counts it and writes
 * it to the outbox when one is set. SetOutbox chooses the file and restarts both the count and the
 * failure report, so calls made earlier are not carried over.
 */
#include "services/PublisherSdk.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/log/A.h"

namespace Tarnwick {

namespace {

nlohmann::ordered_json LevelName(const std::optional<std::string>& levelName) {
    return levelName ? nlohmann::ordered_json(*levelName) : nlohmann::ordered_json(nullptr);
}

// The score as its short decimal form reads (12.5, 0.1), a whole score as an integer (0).
nlohmann::ordered_json Score(float score) {
    // Going through the text avoids the float's widening error: 0.1f converted directly to double
    // would print as 0.10000000149011612.
    const double shortest = std::stod(fmt::format("{}", score));
    if (shortest == static_cast<double>(static_cast<long long>(shortest))) {
        return static_cast<long long>(shortest);
    }
    return shortest;
}

}  // namespace

PublisherSdk& PublisherSdk::Shared() {
    static PublisherSdk sdk;
    return sdk;
}

void PublisherSdk::SetOutbox(std::filesystem::path file) {
    _file.close();
    // Closing a stream that has no open file sets its fail bit, and an old write error may remain
    // too; both are cleared before the next open.
    _file.clear();
    _outbox = std::move(file);
    _reportedFailure = false;
    _lines = 0;
    if (!_outbox.empty()) {
        _file.open(_outbox, std::ios::app);
    }
}

void PublisherSdk::GameStarted(const std::optional<std::string>& levelName) {
    Append({{"op", "game_started"}, {"level", LevelName(levelName)}});
}

void PublisherSdk::GameFinished(bool completed, float score, const std::optional<std::string>& levelName) {
    Append({{"op", "game_finished"}, {"completed", completed}, {"score", Score(score)}, {"level", LevelName(levelName)}});
}

void PublisherSdk::Append(const nlohmann::ordered_json& line) {
    // Counted before the outbox check, so calls without an outbox and failed writes are included.
    ++_lines;
    if (_outbox.empty()) {
        return;
    }
    _file << line.dump() << '\n';
    _file.flush();
    // Warns once per outbox; SetOutbox arms the warning again.
    if (!_file && !_reportedFailure) {
        _reportedFailure = true;
        Loom::A::Warning(fmt::format("Can't write the analytics outbox {}; later calls are lost.", _outbox.string()),
                         "[PublisherSdk]");
    }
}

}  // namespace Tarnwick
