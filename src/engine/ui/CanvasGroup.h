#pragma once

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

// Fades and locks a whole subtree of UI at once: the alphas of nested groups multiply, and every
// element below is drawn with that alpha. A group that is not interactable keeps its buttons from
// clicking (they still take the pointer, so nothing behind them gets it); one that does not block
// raycasts lets the pointer through to whatever lies behind its subtree.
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

    // What the enabled groups on a node and above it (up to one that ignores its parents) say.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const Node& node);
};

}  // namespace engine
