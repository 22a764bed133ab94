#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentRoot.h"
#include "engine/content/FieldList.h"
#include "engine/content/JsonReader.h"

namespace engine {

// Settings assets that code asks for by name at run time ("Tarnwick/AdSettings"), through
// RuntimeContent::LoadSettings. An asset named NAME is the file settings/NAME.json of the content
// folder, read through the type's field list.
class ApplicationAssets {
public:
    static constexpr std::string_view kFolder = "settings/";

    explicit ApplicationAssets(const ContentRoot& root) : _root(root) {}

    static std::string ContentPathOf(std::string_view name) {
        return std::string(kFolder) + std::string(name) + ".json";
    }

    bool Exists(std::string_view name) const { return _root.Exists(ContentPathOf(name)); }

    // The asset, or nothing when the file is missing or unreadable; problems go into the report.
    template <DeclaresFields T>
    std::optional<T> Load(std::string_view name, ContentReport& report) const {
        const std::string path = ContentPathOf(name);
        std::optional<nlohmann::json> json = _root.ReadJson(path, report);
        if (!json) {
            return std::nullopt;
        }
        ReadContext context{report, path};
        T asset{};
        ContentValue<T>::Read(JsonReader(*json, context), asset);
        return asset;
    }

private:
    const ContentRoot& _root;
};

}  // namespace engine
