#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The build list: every scene the game can load by name, in build order, with the content file it
// is read from. A scene's build index is its position in the list, so the boot scene comes first.
// The engine knows no level: the game hands it this list at start.
class SceneCatalog {
public:
    struct Entry {
        std::string Name;
        std::string ContentPath;
    };

    // Returns the scene's build index. A name already listed keeps its first place and path, so a
    // name always means one file.
    int Add(std::string name, std::string contentPath);
    void Clear() { _entries.clear(); }

    // -1 when no scene of that name is listed.
    int BuildIndexOf(std::string_view name) const;
    const Entry* Find(std::string_view name) const;
    const Entry* At(int buildIndex) const;
    std::size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
