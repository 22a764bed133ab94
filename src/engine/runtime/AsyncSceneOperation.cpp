/*
 * Takes over the name; progress and outcome start from the defaults in the class.
 */
#include "engine/runtime/AsyncSceneOperation.h"

#include <utility>

namespace engine {

AsyncSceneOperation::AsyncSceneOperation(Kind kind, std::string sceneName, int buildIndex)
    : _kind(kind), _sceneName(std::move(sceneName)), _buildIndex(buildIndex) {}

}  // namespace engine
