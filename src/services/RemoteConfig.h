#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Tarnwick {

class Decision;

// The store of named configuration values and A/B test outcomes, on an object of the boot scene.
// Callers name an item by an enumerator of any enumeration; the item is found by the enumerator's
// name. Every value is text, typed reads parse it. Debug keys override values for the life of the
// process. A remote source that delivers new values calls RemoteConfigUpdatedHandler; none is
// connected, so every value is the authored one unless a debug key overrides it, and an update
// arrives only through the developer key (F5), which delivers the values held now.
class RemoteConfig : public engine::Component {
public:
    enum class Kind { ABTest = 0, Config = 1 };

    struct DecisionItem {
        std::string key;
        engine::Handle<Decision> decision;

        static void DeclareFields(engine::FieldList<DecisionItem>& fields);
    };

    // One authored item; every read copies it.
    struct ConfigItem {
        Kind kind = Kind::ABTest;
        std::string name;
        // The value of a Config item, or the key of the decision in force of an ABTest item.
        std::string defaultValue;
        std::string comment;
        bool isEditComment = false;
        bool isOpened = false;
        std::vector<DecisionItem> decisions;

        static void DeclareFields(engine::FieldList<ConfigItem>& fields);
    };

    using RemoteConfigDelegate = std::function<void()>;

    static constexpr std::string_view kSender = "[RemoteConfig]";
    // The developer's stand-in for a remote source: delivers an update with the values held now.
    static constexpr engine::Key kDeliverUpdateKey = engine::Key::F5;

    // --- settings (authored on the boot object) ---
    std::vector<ConfigItem> configs;

    // Raised when a remote source delivers values.
    engine::Event<> EventConfigUpdate;

    // The live component; asserts when there is none.
    static RemoteConfig* Current();
    static bool IsInitialized();
    // The one-shot update callback, replacing an earlier one; ignored while no component lives.
    static void OnConfigUpdate(RemoteConfigDelegate callback);

    template <engine::NamedEnum E>
    static void SetDebugKey(E id, std::string value) {
        SetDebugKeyByName(engine::NameOf(id), std::move(value));
    }
    template <engine::NamedEnum E>
    static ConfigItem GetConfigItem(E id) {
        return GetConfigItemByName(engine::NameOf(id));
    }
    template <engine::NamedEnum E>
    static std::string GetConfig(E id) {
        return GetConfigByName(engine::NameOf(id));
    }
    // Splits the value at every separator into `result`, whose length is the number of parts
    // expected and whose elements are the caller's defaults; another count leaves it untouched.
    template <engine::NamedEnum E>
    static void GetConfig(E id, char separator, std::span<std::string> result) {
        GetConfigByName(engine::NameOf(id), separator, result);
    }
    // -1 when the value does not parse.
    template <engine::NamedEnum E>
    static int GetConfigAsInt(E id) {
        return GetConfigAsIntByName(engine::NameOf(id));
    }
    // As the split form above; a part that does not parse leaves the caller's default.
    template <engine::NamedEnum E>
    static void GetConfigAsInt(E id, char separator, std::span<int> result) {
        GetConfigAsIntByName(engine::NameOf(id), separator, result);
    }
    template <engine::NamedEnum E>
    static std::string GetKey(E id) {
        return GetKeyByName(engine::NameOf(id));
    }
    template <engine::NamedEnum E>
    static std::optional<std::vector<std::string>> GetKeys(E id) {
        return GetKeysByName(engine::NameOf(id));
    }
    template <engine::NamedEnum E>
    static Decision* GetDecision(E id) {
        return GetDecisionByName(engine::NameOf(id));
    }

    // The same operations by the item's name.
    static void SetDebugKeyByName(std::string_view name, std::string value);
    static ConfigItem GetConfigItemByName(std::string_view name);
    static std::string GetConfigByName(std::string_view name);
    static void GetConfigByName(std::string_view name, char separator, std::span<std::string> result);
    static int GetConfigAsIntByName(std::string_view name);
    static void GetConfigAsIntByName(std::string_view name, char separator, std::span<int> result);
    static std::string GetKeyByName(std::string_view name);
    static std::optional<std::vector<std::string>> GetKeysByName(std::string_view name);
    static Decision* GetDecisionByName(std::string_view name);

    // What a remote source calls once it has delivered new values: every subscriber of
    // EventConfigUpdate, then the one-shot callback.
    void RemoteConfigUpdatedHandler();
    // Updates delivered since the component was created.
    int UpdatesDelivered() const { return _updatesDelivered; }

    // The debug overrides outlive every component; only a fresh program (or a test) drops them.
    static void ClearDebugKeys();

    static void DeclareFields(engine::FieldList<RemoteConfig>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    static const std::string* FindDebugKey(std::string_view name);
    static std::vector<std::string> Split(const std::string& value, char separator);
    // False, after the warning, when the value has another number of parts than expected.
    static bool HasExpectedParts(std::string_view name, const std::vector<std::string>& parts,
                                 std::size_t expected);
    static Decision* FindDecision(const ConfigItem& item, std::string_view key);

    static engine::Handle<RemoteConfig> _current;
    static std::map<std::string, std::string, std::less<>> _debugKeys;

    RemoteConfigDelegate _configUpdateCallback;
    int _updatesDelivered = 0;
    engine::Subscription _dumpSection;
};

inline constexpr std::array<engine::EnumName<RemoteConfig::Kind>, 2> kRemoteConfigKindNames{{
    {RemoteConfig::Kind::ABTest, "ABTest"},
    {RemoteConfig::Kind::Config, "Config"},
}};

constexpr engine::EnumNameTable<RemoteConfig::Kind> EnumNames(RemoteConfig::Kind) {
    return {"Kind", kRemoteConfigKindNames};
}

}  // namespace Tarnwick
