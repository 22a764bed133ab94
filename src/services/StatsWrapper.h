#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "services/AdapterId.h"
#include "services/EventId.h"
#include "services/PendingItem.h"
#include "services/StatsSettings.h"
#include "services/TrackId.h"

namespace Tarnwick {

class IAdapter;
class ITracker;
class ICurrencyTracker;
class IUserProperty;

// The analytics facade, on an object of the boot scene; everything else is static. It fans every
// tracked event out to the registered adapters (here the publisher SDK's). Until every adapter is
// ready, events are queued; once they all are, the queue is replayed in order and events pass
// straight through.
class StatsWrapper : public engine::Component {
public:
    static constexpr std::string_view kSender = "[StatsWrapper]";
    // The persistent counter that tells a first launch from the others.
    static constexpr std::string_view kFirstLaunchKey = "first_launch";

    // Raised once, when the facade becomes ready.
    engine::Event<> EventReady;

    static bool IsReady() { return _isReady; }
    static std::string_view Version() { return "2.1"; }
    // The settings asset, loaded on first use; null when it cannot be loaded (logged).
    static const StatsSettings* Settings();
    static IAdapter* GetAdapter(AdapterId id);

    template <engine::NamedEnum E>
    static void Track(E id) {
        TrackEvent(EventId::Of(id));
    }
    template <engine::NamedEnum E, class V>
    static void Track(E id, std::string_view name, const V& value) {
        TrackEvent(EventId::Of(id), name, ValueText(value));
    }
    template <engine::NamedEnum E>
    static void Track(E id, const PropertyList& properties) {
        TrackEvent(EventId::Of(id), properties);
    }
    // Queue without any check or log.
    template <engine::NamedEnum E>
    static void Pending(E id) {
        _pendingList.push_back({EventId::Of(id), std::nullopt});
    }
    template <engine::NamedEnum E, class V>
    static void Pending(E id, std::string_view name, const V& value) {
        _pendingList.push_back({EventId::Of(id), PropertyList{{std::string(name), ValueText(value)}}});
    }
    template <engine::NamedEnum E>
    static void Pending(E id, const PropertyList& properties) {
        _pendingList.push_back({EventId::Of(id), properties});
    }

    // The game start, and the first-launch event once per installation.
    static void GameStarted();
    static void LevelStarted();
    static void LevelStarted(std::int32_t level);
    static void LevelCompleted();
    static void LevelCompleted(std::int32_t level);
    static void LevelCompleted(float score);
    static void LevelCompleted(std::int32_t level, float score);
    static void LevelFailed();
    static void LevelFailed(std::int32_t level);
    static void LevelFailed(float score);
    static void LevelFailed(std::int32_t level, float score);
    // Neither is queued: both act at once, ready or not.
    static void Spent(std::string_view itemName, std::int32_t cost, std::string_view currency);
    static void SetUserProperty(std::string_view key, std::string_view value);

    // Adds one adapter of type T (made with its constructor without arguments) under every role it
    // plays.
    template <std::derived_from<IAdapter> T>
    static void RegisterAdapter() {
        RegisterAdapter(std::make_unique<T>());
    }
    static void RegisterAdapter(std::unique_ptr<IAdapter> adapter);

    // Events waiting for the adapters.
    static const std::vector<PendingItem>& PendingItems() { return _pendingList; }

    // Back to the state before any facade existed: no adapters, not ready, nothing queued. For
    // tests and a fresh program.
    static void Reset();

    // How a value is written: integers in decimal, floats in their short form (12.5), text as is.
    template <class V>
    static std::string ValueText(const V& value) {
        if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::format("{}", value);
        }
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void TrackEvent(const EventId& id);
    static void TrackEvent(const EventId& id, std::string_view name, const std::string& value);
    static void TrackEvent(const EventId& id, const PropertyList& properties);
    static void ReplayPending();
    engine::Routine WaitForAdapters();

    static engine::Handle<StatsWrapper> _current;
    static std::unique_ptr<StatsSettings> _settings;
    static bool _isReady;
    static std::vector<std::unique_ptr<IAdapter>> _adapters;
    static std::vector<ITracker*> _trackers;
    static std::vector<ICurrencyTracker*> _currencyTrackers;
    static std::vector<IUserProperty*> _userProperties;
    static std::vector<PendingItem> _pendingList;

    engine::Subscription _dumpSection;
};

}  // namespace Tarnwick
