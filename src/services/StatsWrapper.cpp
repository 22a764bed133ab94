/*
 * Sends analytics calls on to the adapters by role. RegisterAdapter files an adapter under the
 * interfaces it implements; Awake registers the SDK's adapter, starts the wait and initializes
 * what is registered. The public Track calls end in a TrackEvent form, which either queues the
 * event or sends it, and WaitForAdapters opens the way and replays the queue. Queue, adapters and
 * ready flag are static, so events can be tracked before a component exists.
 */
#include "services/StatsWrapper.h"

#include <nlohmann/json.hpp>

#include "engine/content/RuntimeContent.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/log/A.h"
#include "persistence/SavePoint.h"
#include "services/ICurrencyTracker.h"
#include "services/IUserProperty.h"
#include "services/ITracker.h"
#include "services/PublisherSdk.h"
#include "services/PublisherSdkAdapter.h"

namespace Tarnwick {

using Loom::A;

engine::Handle<StatsWrapper> StatsWrapper::_current;
std::unique_ptr<StatsSettings> StatsWrapper::_settings;
bool StatsWrapper::_isReady = false;
// Owns the adapters. The three role lists below hold plain pointers to the same objects, so an
// adapter must not be dropped here while it is still listed there.
std::vector<std::unique_ptr<IAdapter>> StatsWrapper::_adapters;
std::vector<ITracker*> StatsWrapper::_trackers;
std::vector<ICurrencyTracker*> StatsWrapper::_currencyTrackers;
std::vector<IUserProperty*> StatsWrapper::_userProperties;
std::vector<PendingItem> StatsWrapper::_pendingList;

void StatsWrapper::Awake() {
    _current = this;
    engine::Engine& engine = *GetEngine();
    // The SDK's outbox sits beside the save; without a data folder its calls go nowhere.
    PublisherSdk::Shared().SetOutbox(engine.DataFolder().empty()
                                         ? std::filesystem::path()
                                         : engine.DataFolder() / PublisherSdk::kOutboxFile);
    // Registration comes before the wait because an empty adapter list counts as ready.
    RegisterAdapter<PublisherSdkAdapter>();
    StartRoutine(WaitForAdapters());
    for (const std::unique_ptr<IAdapter>& adapter : _adapters) {
        adapter->Initialize();
    }
    _dumpSection = engine.DumpSections().Register("analytics", [] {
        return nlohmann::ordered_json{{"ready", _isReady},
                                      {"pending", _pendingList.size()},
                                      {"lines", PublisherSdk::Shared().LinesWritten()}};
    });
}

void StatsWrapper::OnDestroy() {
    // If a newer component has already taken over, the older one's destruction must leave it in
    // place.
    if (_current.Get() == this) {
        _current = nullptr;
    }
}

void StatsWrapper::RegisterAdapter(std::unique_ptr<IAdapter> adapter) {
    IAdapter& registered = *_adapters.emplace_back(std::move(adapter));
    // The roles are tested independently, so one adapter can land in several lists. One without a
    // role still has to become ready before events flow.
    if (auto* tracker = dynamic_cast<ITracker*>(&registered)) {
        _trackers.push_back(tracker);
    }
    if (auto* currencyTracker = dynamic_cast<ICurrencyTracker*>(&registered)) {
        _currencyTrackers.push_back(currencyTracker);
    }
    if (auto* userProperty = dynamic_cast<IUserProperty*>(&registered)) {
        _userProperties.push_back(userProperty);
    }
}

void StatsWrapper::Reset() {
    _current = nullptr;
    _settings.reset();
    _isReady = false;
    // The role lists are emptied before the adapters are destroyed, so they are not left pointing
    // at dead objects.
    _trackers.clear();
    _currencyTrackers.clear();
    _userProperties.clear();
    _adapters.clear();
    _pendingList.clear();
}

engine::Routine StatsWrapper::WaitForAdapters() {
    // The index and the size are read afresh after each suspended frame, so an adapter registered
    // during the wait is waited for too, and a reallocated vector does no harm.
    for (std::size_t i = 0; i < _adapters.size(); ++i) {
        while (!_adapters[i]->IsReady()) {
            co_await engine::WaitFrame{};
        }
    }
    // The flag has to be set before the replay, which would otherwise return at once. EventReady
    // comes last, so its subscribers run after the queued events have been sent.
    _isReady = true;
    ReplayPending();
    EventReady.Raise();
}

void StatsWrapper::ReplayPending() {
    if (!_isReady || _pendingList.empty()) {
        return;
    }
    // The queue is moved into a local list first, so a call that queues an event during the replay
    // cannot disturb the loop.
    const std::vector<PendingItem> queued = std::move(_pendingList);
    _pendingList.clear();
    for (const PendingItem& item : queued) {
        // An event queued with one property was stored as a one-entry list, so it reaches the
        // trackers through the list form: LevelStarted(3) made before readiness arrives as the
        // list level=3.
        if (item.properties) {
            TrackEvent(item.id, *item.properties);
        } else {
            TrackEvent(item.id);
        }
    }
}

// A successful load is kept until Reset, even after the component is gone. A failure is not
// remembered: the next call tries, logs and asserts again. With no live component there is no
// content to load from, which counts as a failure.
const StatsSettings* StatsWrapper::Settings() {
    if (!_settings) {
        const engine::Engine* engine = _current ? _current->GetEngine() : nullptr;
        const engine::RuntimeContent* content = engine != nullptr ? engine->Content() : nullptr;
        engine::ContentResult<StatsSettings> loaded =
            content != nullptr ? content->LoadSettings<StatsSettings>(StatsSettings::kAssetName)
                               : engine::ContentResult<StatsSettings>::Failed("no content is loaded");
        if (loaded) {
            _settings = std::make_unique<StatsSettings>(std::move(*loaded));
        } else {
            A::Error(fmt::format("Error getting Settings: {}", loaded.Error()), kSender);
        }
    }
    A::Assert(!_settings, "Can't load StatsSettings!", kSender, nullptr, true);
    return _settings.get();
}

// The first adapter registered with this id wins; null when there is none. The facade keeps
// ownership, and Reset ends the pointer's life.
IAdapter* StatsWrapper::GetAdapter(AdapterId id) {
    for (const std::unique_ptr<IAdapter>& adapter : _adapters) {
        if (adapter->Id() == id) {
            return adapter.get();
        }
    }
    return nullptr;
}

// Queueing logs nothing; the replay comes back through here, so the line appears when the event is
// sent.
void StatsWrapper::TrackEvent(const EventId& id) {
    if (!_isReady) {
        _pendingList.push_back({id, std::nullopt});
        return;
    }
    for (ITracker* tracker : _trackers) {
        tracker->Track(id);
    }
    A::Verbose(fmt::format("Sent <b>{}</b>.", id.name), kSender);
}

void StatsWrapper::TrackEvent(const EventId& id, std::string_view name, const std::string& value) {
    if (!_isReady) {
        _pendingList.push_back({id, PropertyList{{std::string(name), value}}});
        return;
    }
    for (ITracker* tracker : _trackers) {
        tracker->Track(id, name, value);
    }
    A::Verbose(fmt::format("Sent <b>{}</b> ({}={})", id.name, name, value), kSender);
}

void StatsWrapper::TrackEvent(const EventId& id, const PropertyList& properties) {
    if (!_isReady) {
        _pendingList.push_back({id, properties});
        return;
    }
    for (ITracker* tracker : _trackers) {
        tracker->Track(id, properties);
    }
    // Built only when verbose lines are written at all.
    if (A::verbosity == Loom::Verbosity::Verbose) {
        std::string joined;
        // LevelCompleted(3, 12.5f) is logged as level=3,score=12.5, with a comma before each pair
        // but the first.
        for (const auto& [key, value] : properties) {
            joined += (joined.empty() ? "" : ",") + key + "=" + value;
        }
        A::Verbose(fmt::format("Sent <b>{}</b> ({})", id.name, joined), kSender);
    }
}

void StatsWrapper::GameStarted() {
    Track(TrackId::GameStarted);
    engine::KeyValueStore* storage = _current ? _current->GetEngine()->Storage() : nullptr;
    // A nonzero counter means the first launch was already reported. Without storage nothing can
    // be remembered, so each call reports it again.
    if (storage != nullptr && storage->GetInt(kFirstLaunchKey, 0) != 0) {
        return;
    }
    if (storage != nullptr) {
        const SavePoint save(storage, SavePoint::Kind::FirstLaunch);
        // Written before the event is tracked, so a later call finds the counter set.
        storage->SetInt(kFirstLaunchKey, 1);
    }
    Track(TrackId::FirstLaunch);
}

void StatsWrapper::LevelStarted() {
    Track(TrackId::LevelStarted);
}

void StatsWrapper::LevelStarted(std::int32_t level) {
    Track(TrackId::LevelStarted, "level", level);
}

void StatsWrapper::LevelCompleted() {
    Track(TrackId::LevelCompleted);
}

void StatsWrapper::LevelCompleted(std::int32_t level) {
    Track(TrackId::LevelCompleted, "level", level);
}

// The argument's type picks the property: 3 is sent as level, 12.5f as score. A plain double such
// as 12.5 is ambiguous between the two and does not compile.
void StatsWrapper::LevelCompleted(float score) {
    Track(TrackId::LevelCompleted, "score", score);
}

void StatsWrapper::LevelCompleted(std::int32_t level, float score) {
    Track(TrackId::LevelCompleted, PropertyList{{"level", ValueText(level)}, {"score", ValueText(score)}});
}

void StatsWrapper::LevelFailed() {
    Track(TrackId::LevelFailed);
}

void StatsWrapper::LevelFailed(std::int32_t level) {
    Track(TrackId::LevelFailed, "level", level);
}

void StatsWrapper::LevelFailed(float score) {
    Track(TrackId::LevelFailed, "score", score);
}

void StatsWrapper::LevelFailed(std::int32_t level, float score) {
    Track(TrackId::LevelFailed, PropertyList{{"level", ValueText(level)}, {"score", ValueText(score)}});
}

// The line is logged even when no registered adapter tracks currency.
void StatsWrapper::Spent(std::string_view itemName, std::int32_t cost, std::string_view currency) {
    for (ICurrencyTracker* tracker : _currencyTrackers) {
        tracker->Spent(itemName, cost, currency);
    }
    A::Verbose(fmt::format("Spent: {} ({}) on <b>{}</b>.", cost, currency, itemName), kSender);
}

void StatsWrapper::SetUserProperty(std::string_view key, std::string_view value) {
    for (IUserProperty* target : _userProperties) {
        target->SetUserProperty(key, value);
    }
    A::Verbose(fmt::format("SetUserProperty: `{}`=`{}`", key, value), kSender);
}

}  // namespace Tarnwick
