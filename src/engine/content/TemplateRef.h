#pragma once

#include <string>

namespace engine {

// A template file named by content path ("templates/Zombie.json"). Loading keeps the path; the
// scene loader instantiates and validates it when a scene needs it. Empty means no template.
struct TemplateRef {
    std::string Path;

    bool IsEmpty() const { return Path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace engine
