/*
 * Reduces the three Track forms to one Dispatch call, which picks the SDK call by the event's name
 * and ignores its type. Properties other than level and score are dropped on the way. Calls go to
 * the shared PublisherSdk, and tracking does not check whether Initialize has run.
 */
#include "services/PublisherSdkAdapter.h"

#include <random>

#include "services/PublisherSdk.h"

namespace Tarnwick {

namespace {

std::optional<float> ParseScore(const std::string& text) {
    try {
        std::size_t used = 0;
        const float value = std::stof(text, &used);
        // The whole text must be a number: "12abc" uses 2 of 5 characters and is rejected. Text
        // with no number or one out of range makes stof throw, which also gives no score.
        return used == text.size() ? std::optional<float>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::int64_t PublisherSdkAdapter::SessionId() const {
    // Its own generator: reading the id must not move the game's seeded random sequence.
    static std::mt19937 generator(20240601u);
    return std::uniform_int_distribution<std::int64_t>(1000, 9998)(generator);
}

void PublisherSdkAdapter::Track(const EventId& id) {
    Dispatch(id, std::nullopt, std::nullopt);
}

void PublisherSdkAdapter::Track(const EventId& id, std::string_view name, std::string_view value) {
    Track(id, PropertyList{{std::string(name), std::string(value)}});
}

void PublisherSdkAdapter::Track(const EventId& id, const PropertyList& properties) {
    std::optional<std::string> level;
    std::optional<float> score;
    // The last of several equal keys wins, so a later score that does not parse discards an
    // earlier good one.
    for (const auto& [key, value] : properties) {
        if (key == "level") {
            level = value;
        } else if (key == "score") {
            score = ParseScore(value);
        }
    }
    Dispatch(id, level, score);
}

void PublisherSdkAdapter::Dispatch(const EventId& id, const std::optional<std::string>& level,
                                   std::optional<float> score) {
    PublisherSdk& sdk = PublisherSdk::Shared();
    if (id.name == "LevelStarted") {
        sdk.GameStarted(level);
    } else if (id.name == "LevelCompleted" || id.name == "LevelFailed") {
        // A missing or unreadable score is sent as 0.
        sdk.GameFinished(id.name == "LevelCompleted", score.value_or(0.0f), level);
    }
}

}  // namespace Tarnwick
