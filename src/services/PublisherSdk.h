#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tarnwick {

// Stands in for the publisher's analytics SDK, which lives outside the game: it receives the two
// progression calls and appends each as one JSON line to its outbox file, flushed per line, so a
// test or a person can read what a real SDK would have received:
//     {"op":"game_started","level":"3"}
//     {"op":"game_finished","completed":true,"score":0,"level":"3"}
// A missing level name is null. Without an outbox the calls are counted and go nowhere.
class PublisherSdk {
public:
    static constexpr std::string_view kOutboxFile = "analytics.jsonl";

    static PublisherSdk& Shared();

    // Where the following calls go; an empty path sends them nowhere. The file is appended to.
    void SetOutbox(std::filesystem::path file);
    const std::filesystem::path& Outbox() const { return _outbox; }

    void GameStarted(const std::optional<std::string>& levelName);
    void GameFinished(bool completed, float score, const std::optional<std::string>& levelName);

    // Calls received since the outbox was set.
    int LinesWritten() const { return _lines; }

private:
    void Append(const nlohmann::ordered_json& line);

    std::filesystem::path _outbox;
    std::ofstream _file;
    bool _reportedFailure = false;
    int _lines = 0;
};

}  // namespace Tarnwick
