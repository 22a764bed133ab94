#pragma once

#include <string>

namespace engine {

// A template file named by content path ("templates/Zombie.json"). Loading keeps the path and
// checks that the file exists; game code copies it with RuntimeContent::Instantiate. Empty means no
// template.
struct TemplateRef {
    std::string Path;

    bool IsEmpty() const { return Path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace engine
