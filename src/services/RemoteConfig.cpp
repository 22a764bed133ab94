/*
 * Serves named configuration values and A/B decisions from the component that last ran Awake,
 * through static functions that find it in _current. A read looks up the item by name, then lets a
 * debug key of that name override the item's default value; the typed and split reads build on
 * that text. Debug keys are static and live apart from the component, so they can be set before it
 * wakes. An update, delivered here by the developer key, changes no values itself: it counts,
 * raises the event and runs the callback.
 */
#include "services/RemoteConfig.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/events/OneShot.h"
#include "engine/runtime/Engine.h"
#include "framework/log/A.h"
#include "services/Decision.h"

namespace Tarnwick {

namespace {

using Loom::A;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A decimal 32-bit integer with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus sign but no plus, so a plus is dropped first: "+5" reads as 5. In
    // "+-5" it is kept, which makes the parse fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end to be reached rejects "12x", and the error code rejects values that do not
    // fit an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Tells a key that is not listed from one that is listed but whose decision is null; FindDecision
// returns null for both, and only the first case may fall back to the default.
bool HasDecisionKey(const RemoteConfig::ConfigItem& item, std::string_view key) {
    for (const RemoteConfig::DecisionItem& decision : item.decisions) {
        if (decision.key == key) {
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Handle<RemoteConfig> RemoteConfig::_current;
// The transparent comparison lets FindDebugKey search by string_view without building a string.
std::map<std::string, std::string, std::less<>> RemoteConfig::_debugKeys;

void RemoteConfig::DecisionItem::DeclareFields(engine::FieldList<DecisionItem>& fields) {
    fields.Add("key", &DecisionItem::key);
    fields.Add("decision", &DecisionItem::decision);
}

void RemoteConfig::ConfigItem::DeclareFields(engine::FieldList<ConfigItem>& fields) {
    fields.Add("kind", &ConfigItem::kind);
    fields.Add("name", &ConfigItem::name).Required();
    fields.Add("defaultValue", &ConfigItem::defaultValue);
    fields.Add("comment", &ConfigItem::comment);
    fields.Add("isEditComment", &ConfigItem::isEditComment);
    fields.Add("isOpened", &ConfigItem::isOpened);
    fields.Add("decisions", &ConfigItem::decisions);
}

void RemoteConfig::DeclareFields(engine::FieldList<RemoteConfig>& fields) {
    fields.Add("configs", &RemoteConfig::configs);
}

RemoteConfig* RemoteConfig::Current() {
    RemoteConfig* current = _current.Get();
    // IsInitialized passes through this assertion as well. The static reads use _current directly,
    // so calling them before Awake does not reach it.
    A::Assert(current == nullptr, "Not initialized yet!", kSender, nullptr, true);
    return current;
}

bool RemoteConfig::IsInitialized() {
    return Current() != nullptr;
}

void RemoteConfig::OnConfigUpdate(RemoteConfigDelegate callback) {
    // Without a component the callback is dropped, not kept for later, so register after Awake. A
    // second registration replaces the first if that is still waiting.
    if (RemoteConfig* current = _current.Get()) {
        current->_configUpdateCallback = std::move(callback);
    }
}

void RemoteConfig::SetDebugKeyByName(std::string_view name, std::string value) {
    A::Verbose(fmt::format("Set debug key `{}` for `{}` test.", value, name), kSender);
    _debugKeys.insert_or_assign(std::string(name), std::move(value));
}

void RemoteConfig::ClearDebugKeys() {
    _debugKeys.clear();
}

const std::string* RemoteConfig::FindDebugKey(std::string_view name) {
    const auto found = _debugKeys.find(name);
    return found != _debugKeys.end() ? &found->second : nullptr;
}

// Returns a copy of the first item with that name. A missing item is logged as an error and gives
// a default-constructed one; a missing component gives the same without a log.
RemoteConfig::ConfigItem RemoteConfig::GetConfigItemByName(std::string_view name) {
    const RemoteConfig* current = _current.Get();
    if (current == nullptr) {
        return {};
    }
    for (const ConfigItem& item : current->configs) {
        if (item.name == name) {
            return item;
        }
    }
    A::Error(fmt::format("Can't find `{}` test! ({})", name, -1), kSender);
    return {};
}

std::string RemoteConfig::GetConfigByName(std::string_view name) {
    const ConfigItem item = GetConfigItemByName(name);
    // A wrong kind is only warned about; the value is still returned.
    if (item.kind != Kind::Config) {
        A::Warning(fmt::format("Requesting `{}` as config value but it's a `{}` value.", name,
                               engine::NameOf(item.kind)),
                   kSender);
    }
    // The debug key wins even when the item was not found.
    const std::string* debugKey = FindDebugKey(name);
    return debugKey != nullptr ? *debugKey : item.defaultValue;
}

// Reads the same value as GetConfigByName but without the kind check, so it also suits A/B test
// items.
std::string RemoteConfig::GetKeyByName(std::string_view name) {
    if (const std::string* debugKey = FindDebugKey(name)) {
        // The item is still looked up, so a missing one is reported as with every read.
        GetConfigItemByName(name);
        return *debugKey;
    }
    return GetConfigItemByName(name).defaultValue;
}

// Keeps empty parts, so the count is one more than the number of separators: "1/20" gives "1" and
// "20", "1/" gives "1" and "", and empty text gives one empty part.
std::vector<std::string> RemoteConfig::Split(const std::string& value, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = value.find(separator, start);
        // For the last part end is npos; the oversized length that results is cut by substr to the
        // end of the text.
        parts.push_back(value.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool RemoteConfig::HasExpectedParts(std::string_view name, const std::vector<std::string>& parts,
                                    std::size_t expected) {
    if (parts.size() == expected) {
        return true;
    }
    // The value is read again for the message, as the caller's read did: a kind warning repeats.
    A::Warning("Length of config values is not equals to server version! (value=" + GetConfigByName(name) + ")",
               kSender);
    return false;
}

void RemoteConfig::GetConfigByName(std::string_view name, char separator, std::span<std::string> result) {
    const std::vector<std::string> parts = Split(GetConfigByName(name), separator);
    // On a wrong count the span is left untouched, so values the caller put there beforehand act
    // as defaults.
    if (!HasExpectedParts(name, parts, result.size())) {
        return;
    }
    std::copy(parts.begin(), parts.end(), result.begin());
}

int RemoteConfig::GetConfigAsIntByName(std::string_view name) {
    // Text that is not an integer gives -1, which a caller cannot tell from a configured -1.
    return ParseInt(GetConfigByName(name)).value_or(-1);
}

void RemoteConfig::GetConfigAsIntByName(std::string_view name, char separator, std::span<int> result) {
    const std::vector<std::string> parts = Split(GetConfigByName(name), separator);
    if (!HasExpectedParts(name, parts, result.size())) {
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A part that does not parse leaves its element alone: "1/x" read into {0, 5} gives {1,
        // 5}.
        if (const std::optional<int> value = ParseInt(parts[i])) {
            result[i] = *value;
        }
    }
}

// No value means there is no component yet; an empty list means the item is missing or has no
// decisions.
std::optional<std::vector<std::string>> RemoteConfig::GetKeysByName(std::string_view name) {
    if (_current.Get() == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    // The loop binds to a member of the temporary item, which keeps the whole item alive until the
    // loop ends.
    for (const DecisionItem& decision : GetConfigItemByName(name).decisions) {
        keys.push_back(decision.key);
    }
    return keys;
}

Decision* RemoteConfig::FindDecision(const ConfigItem& item, std::string_view key) {
    for (const DecisionItem& decision : item.decisions) {
        if (decision.key == key) {
            return decision.decision.Get();
        }
    }
    return nullptr;
}

// Unlike the config reads, a wrong kind ends the lookup with null. Otherwise the chosen key is
// tried first and the default second: with decisions A and B, default A and debug key C, the
// lookup warns about C and returns A.
Decision* RemoteConfig::GetDecisionByName(std::string_view name) {
    if (_current.Get() == nullptr) {
        return nullptr;
    }
    const ConfigItem item = GetConfigItemByName(name);
    if (item.kind != Kind::ABTest) {
        A::Warning(fmt::format("Requesting `{}` as ABTest value but it's a `{}` value.", name,
                               engine::NameOf(item.kind)),
                   kSender);
        return nullptr;
    }
    const std::string* debugKey = FindDebugKey(name);
    const std::string key = debugKey != nullptr ? *debugKey : item.defaultValue;
    A::Verbose("Select decision `" + key + (debugKey != nullptr ? "` by debug key." : "`."), kSender);
    if (HasDecisionKey(item, key)) {
        return FindDecision(item, key);
    }
    A::Warning("Can't find `" + key + "` decision! Try to select default decision.", kSender);
    // Without a debug key this is the same key that has just failed, so the result is null.
    if (!HasDecisionKey(item, item.defaultValue)) {
        return nullptr;
    }
    A::Verbose("Selected default `" + item.defaultValue + "` decision.", kSender);
    return FindDecision(item, item.defaultValue);
}

void RemoteConfig::RemoteConfigUpdatedHandler() {
    A::Verbose("Config received from the analytics back-end's remote configuration.", kSender);
    // Counted first, so a state dump taken by an event handler already includes this update. The
    // event's handlers run before the registered callback.
    ++_updatesDelivered;
    EventConfigUpdate.Raise();
    engine::OneShot::RunOnce(_configUpdateCallback);
}

void RemoteConfig::Awake() {
    // A component that wakes later takes over all static reads from the one before it.
    _current = this;
    A::Verbose("Initialized.", kSender);
    // The lambda captures this, so the subscription is held in a member and must not outlive the
    // component.
    _dumpSection = GetEngine()->DumpSections().Register("remoteConfig", [this] {
        nlohmann::ordered_json items = nlohmann::ordered_json::object();
        for (const ConfigItem& item : configs) {
            // With duplicate names the first item is dumped, the same one GetConfigItemByName
            // returns.
            if (items.contains(item.name)) {
                continue;
            }
            const std::string* debugKey = FindDebugKey(item.name);
            items[item.name] = {{"value", debugKey != nullptr ? *debugKey : item.defaultValue},
                                {"overridden", debugKey != nullptr}};
        }
        return nlohmann::ordered_json{{"items", std::move(items)}, {"updates", _updatesDelivered}};
    });
}

void RemoteConfig::Update() {
    if (GetEngine()->GetInput().GetDeveloperKeyDown(kDeliverUpdateKey)) {
        A::Verbose("The developer key delivers the values held now as a remote update.", kSender);
        RemoteConfigUpdatedHandler();
    }
}

}  // namespace Tarnwick
