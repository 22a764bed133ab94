#pragma once

#include <string>

#include "engine/content/ContentReport.h"

namespace engine {

class LayerNames;
class NodeResolver;
class RecordStore;
class ReferenceChecker;

// What every reader of one file shares: where problems go and under which file, and the tables
// that turn names into values. Without a record store, record references keep their path only.
struct ReadContext {
    ContentReport& Report;
    std::string File;
    const LayerNames* Layers = nullptr;
    RecordStore* Records = nullptr;
    // Scenes and templates resolve node references through this; records have none.
    const NodeResolver* Nodes = nullptr;
    const ReferenceChecker* References = nullptr;
};

}  // namespace engine
