#pragma once

#include <string>

namespace engine {

// An image named by content path without extension ("sprites/weapons/Glock_17"), so that the art
// can change format without touching the records. Empty means no sprite.
struct SpriteRef {
    std::string Path;

    bool IsEmpty() const { return Path.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

}  // namespace engine
