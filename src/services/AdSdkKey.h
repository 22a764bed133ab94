#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick {

// The ad mediation SDK's account key. It is a secret, so it never lives in the content: it comes
// from the environment variable ZM_AD_SDK_KEY or, without it, from "adSdkKey" in the user's
// settings file <data-dir>/settings.json, and must be 86 ASCII letters and digits. The class has no
// way to give the value out, so nothing can log, dump or show it; the SDK that would read it is
// not connected.
class AdSdkKey {
public:
    static constexpr std::string_view kEnvironmentVariable = "ZM_AD_SDK_KEY";
    static constexpr std::string_view kSettingsFile = "settings.json";
    static constexpr std::string_view kSettingsField = "adSdkKey";
    static constexpr std::size_t kLength = 86;

    // The key, or none with one line for the log that names the setting, never the value.
    struct Lookup;

    // From the program's environment and its data folder (which may be empty).
    static Lookup Find(const std::filesystem::path& dataFolder);
    // The same rule over given sources: the environment's value (none when unset), then the file.
    static Lookup Find(std::optional<std::string_view> environmentValue, const std::filesystem::path& settingsFile);

    static bool HasValidForm(std::string_view text);

    bool IsSet() const { return !_value.empty(); }

private:
    static Lookup FromFile(const std::filesystem::path& settingsFile);
    static Lookup Accept(std::string_view value, std::string_view setting);

    std::string _value;
};

struct AdSdkKey::Lookup {
    AdSdkKey key;
    std::string problem;
};

}  // namespace Tarnwick
