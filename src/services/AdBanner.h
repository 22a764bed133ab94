#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Handle.h"

namespace Tarnwick {

class AdWrapper;

// The banner unit. No ad network is connected: it logs its calls and never shows anything.
class AdBanner {
public:
    static constexpr std::string_view _selfName = "[AdBanner]";

    explicit AdBanner(engine::Handle<AdWrapper> wrapper);

    bool IsBackground() const { return _isBackgroundExists; }
    AdBanner& Request();
    // Says nothing while the facade's hideRewarded switch is on.
    AdBanner& Show();
    AdBanner& Hide();
    AdBanner& Destroy();

    // For the state dump: whether the last Show or Hide left it shown, and the last call made.
    bool IsShown() const { return _isShown; }
    const std::string& LastCall() const { return _lastCall; }

private:
    engine::Handle<AdWrapper> _wrapper;
    int _retryAttempt = 0;
    bool _isBackgroundExists = false;
    bool _isShown = false;
    std::string _lastCall;
};

}  // namespace Tarnwick
