#pragma once

#include <optional>
#include <string>

#include "services/IAdapter.h"
#include "services/ITracker.h"

namespace Tarnwick {

// The publisher SDK's adapter: turns the three level events into the SDK's game-started and
// game-finished calls and drops every other event.
class PublisherSdkAdapter final : public IAdapter, public ITracker {
public:
    AdapterId Id() const override { return AdapterId::PublisherSdk; }
    bool IsReady() const override { return _isReady; }
    // Drawn anew on every read, from 1000 to 9998.
    std::int64_t SessionId() const override;
    std::string DeviceId() const override { return "<Undefined>"; }
    void Initialize() override { _isReady = true; }

    void Track(const EventId& id) override;
    void Track(const EventId& id, std::string_view name, std::string_view value) override;
    void Track(const EventId& id, const PropertyList& properties) override;

private:
    void Dispatch(const EventId& id, const std::optional<std::string>& level, std::optional<float> score);

    bool _isReady = false;
};

}  // namespace Tarnwick
