/*
 * Folds the enabled groups from a node upwards into one effect: nested alphas of 0.5 and 0.5 give
 * 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const Node& node) {
    Effect effect;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) {
            // A disabled group's ignoreParentGroups does not stop the walk either.
            continue;
        }
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) {
            break;
        }
    }
    return effect;
}

}  // namespace engine
