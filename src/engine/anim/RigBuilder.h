#pragma once

#include <vector>

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {

class RigConstraint;

// Evaluates an animation rig after the animators: each layer names a node whose subtree holds
// constraints (MultiAimConstraint, TwoBoneIKConstraint), applied in hierarchy order at the
// layer's weight while the layer is active. Constraints read their sources and targets every
// frame, so Build is needed only when constraints are added to or removed from a layer's subtree
// (or a layer's node changes); it costs one walk of the subtrees.
class RigBuilder : public Component {
public:
    struct Layer {
        Handle<Node> rig;
        bool active = true;
        float weight = 1.0f;

        static void DeclareFields(FieldList<Layer>& fields);
    };

    std::vector<Layer> layers;

    static void DeclareFields(FieldList<RigBuilder>& fields);

    RigBuilder() = default;
    RigBuilder(const RigBuilder& original, TemplateCopy);
    RigBuilder(const RigBuilder&) = delete;
    RigBuilder& operator=(const RigBuilder&) = delete;

    void Build();
    void SetLayerActive(std::size_t layer, bool active);
    // Puts back what the constraints wrote where nothing posed the bones since, then applies the
    // active layers' constraints. The engine's animation phase calls it after the animators.
    void Evaluate();
    std::size_t ConstraintCount(std::size_t layer) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RestoreAll();

    std::vector<std::vector<Handle<RigConstraint>>> _constraints;
    std::vector<RigConstraint*> _found;
    bool _built = false;
    bool _registered = false;
};

}  // namespace engine
