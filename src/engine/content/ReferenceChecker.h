#pragma once

#include <string_view>

#include "engine/content/ContentRoot.h"

namespace engine {

// Tells whether the files that template and sprite references name exist, so a dangling reference
// is reported where it is written. Without a checker the references keep their paths unchecked.
class ReferenceChecker {
public:
    explicit ReferenceChecker(const ContentRoot& root) : _root(root) {}

    // A template reference names the template file itself ("templates/Zombie.json").
    bool TemplateExists(std::string_view path) const { return _root.Exists(path); }
    // A sprite reference names its definition without the extension ("sprites/weapons/Glock_17").
    bool SpriteExists(std::string_view path) const { return _root.Exists(std::string(path) + ".json"); }

private:
    const ContentRoot& _root;
};

}  // namespace engine
