#pragma once

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

// Fades and locks a whole subtree of UI at once: the alphas of nested groups multiply, and every
// element below is drawn with that alpha. Interactable and blocksRaycasts are for the UI's events.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The groups above this one no longer fade or lock the subtree.
    bool ignoreParentGroups = false;

    static void DeclareFields(FieldList<CanvasGroup>& fields) {
        fields.Add("alpha", &CanvasGroup::alpha);
        fields.Add("interactable", &CanvasGroup::interactable);
        fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        fields.Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

}  // namespace engine
