/*
 * Looks for the key in the environment first and in the settings file second, and returns either a
 * key of the right form or a line saying why there is none. Both sources end in Accept, where the
 * key's value is filled. The first source that is present decides: a malformed environment value
 * is reported and the file is not tried.
 */
#include "services/AdSdkKey.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Tarnwick {

namespace {

// Plain ranges give the same answer in every locale and take negative char values, which
// std::isalnum does not allow.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The settings file is the user's: it may be large or hold anything, and only one field is ours.
constexpr std::uintmax_t kLargestSettingsFile = 1u << 20;

}  // namespace

bool AdSdkKey::HasValidForm(std::string_view text) {
    // Nothing is trimmed: 86 good characters followed by a line break make 87 and are refused.
    if (text.size() != kLength) {
        return false;
    }
    for (char c : text) {
        if (!IsAsciiLetterOrDigit(c)) {
            return false;
        }
    }
    return true;
}

AdSdkKey::Lookup AdSdkKey::Find(const std::filesystem::path& dataFolder) {
    // getenv needs a terminated string, which a string_view does not promise, hence the temporary
    // std::string.
    const char* environment = std::getenv(std::string(kEnvironmentVariable).c_str());
    // An empty folder stays an empty path; joined with the file name it would become a relative
    // path and be looked up in the working directory.
    return Find(environment != nullptr ? std::optional<std::string_view>(environment) : std::nullopt,
                dataFolder.empty() ? std::filesystem::path() : dataFolder / kSettingsFile);
}

AdSdkKey::Lookup AdSdkKey::Find(std::optional<std::string_view> environmentValue,
                                const std::filesystem::path& settingsFile) {
    // A variable that is set but empty counts as unset, so the search goes on to the file.
    if (environmentValue && !environmentValue->empty()) {
        return Accept(*environmentValue, fmt::format("${}", kEnvironmentVariable));
    }
    if (!settingsFile.empty()) {
        std::error_code error;
        // With the error code this check does not throw on a file system error; a failed check
        // counts as no file.
        if (std::filesystem::exists(settingsFile, error)) {
            return FromFile(settingsFile);
        }
    }
    return {{},
            fmt::format("No ad SDK key is set (${}, or \"{}\" in {}); the ad units stay offline.",
                        kEnvironmentVariable, kSettingsField,
                        settingsFile.empty() ? std::string("<data-dir>/settings.json") : settingsFile.string())};
}

AdSdkKey::Lookup AdSdkKey::FromFile(const std::filesystem::path& settingsFile) {
    const std::string setting = fmt::format("\"{}\" in {}", kSettingsField, settingsFile.string());
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(settingsFile, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(settingsFile, error) : 0;
    std::ifstream file(settingsFile, std::ios::binary);
    // The limit is inclusive: a file of 1048576 bytes is still parsed, one byte more is refused
    // before parsing.
    if (!regular || error || size > kLargestSettingsFile || !file) {
        return {{}, fmt::format("The settings file {} cannot be read; no ad SDK key is set.", settingsFile.string())};
    }
    // Parse errors are not passed on: their text could quote part of the file, the key included.
    const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
    // With exceptions turned off, malformed JSON arrives here as a discarded value.
    if (settings.is_discarded() || !settings.is_object()) {
        return {{}, fmt::format("The settings file {} is not a JSON object; no ad SDK key is set.",
                                settingsFile.string())};
    }
    const auto field = settings.find(kSettingsField);
    if (field == settings.end()) {
        return {{}, fmt::format("No ad SDK key is set ({} is missing); the ad units stay offline.", setting)};
    }
    if (!field->is_string()) {
        return {{}, fmt::format("The ad SDK key {} is not text; it is ignored.", setting)};
    }
    return Accept(field->get_ref<const std::string&>(), setting);
}

AdSdkKey::Lookup AdSdkKey::Accept(std::string_view value, std::string_view setting) {
    if (!HasValidForm(value)) {
        return {{}, fmt::format("The ad SDK key in {} is not {} ASCII letters and digits; it is ignored.", setting,
                                kLength)};
    }
    // The problem text stays empty on success, which tells the caller there is nothing to log.
    Lookup found;
    found.key._value = std::string(value);
    return found;
}

}  // namespace Tarnwick
