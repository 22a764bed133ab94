/*
 * Keeps a list of constraints for each rig layer and runs them when Evaluate is called. Build
 * collects them from the layers' subtrees, and Evaluate first undoes earlier writes, then applies
 * the active layers in order, so later layers work on the result of earlier ones. Enabling and
 * disabling add the builder to the engine's animation system and remove it again.
 */
#include "engine/anim/RigBuilder.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/RigConstraint.h"
#include "engine/runtime/Engine.h"

namespace engine {

void RigBuilder::Layer::DeclareFields(FieldList<Layer>& fields) {
    fields.Add("rig", &Layer::rig).Required();
    fields.Add("active", &Layer::active);
    fields.Add("weight", &Layer::weight);
}

void RigBuilder::DeclareFields(FieldList<RigBuilder>& fields) {
    fields.Add("layers", &RigBuilder::layers);
}

RigBuilder::RigBuilder(const RigBuilder& original, TemplateCopy) : Component(original) {
    // Only the declared fields are copied. The constraint lists and both flags start at their
    // defaults, so the copy builds and registers for itself.
    FieldsOf<RigBuilder>().Copy(original, *this);
}

void RigBuilder::Awake() {
    Build();
}

void RigBuilder::OnEnable() {
    if (Engine* engine = GetEngine()) {
        engine->Animation().Add(*this);
        _registered = true;
    }
}

void RigBuilder::OnDisable() {
    // The flag pairs each Remove with an earlier Add, as OnEnable may have found no engine.
    if (_registered) {
        if (Engine* engine = GetEngine()) {
            engine->Animation().Remove(*this);
        }
        _registered = false;
    }
}

void RigBuilder::Build() {
    // Put the bones back before the lists change, so a constraint that leaves leaves no pose.
    RestoreAll();
    // One list per layer, even where the rig node is gone, keeps the indices in step with
    // `layers`.
    _constraints.assign(layers.size(), {});
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (const Node* rig = layers[i].rig.Get()) {
            _found.clear();
            rig->GetComponentsInChildren(_found, /*includeInactive=*/false);
            // The lists hold handles rather than the raw pointers found, so a constraint destroyed
            // later is skipped as null.
            _constraints[i].assign(_found.begin(), _found.end());
        }
    }
    _built = true;
}

// Backwards, so that two constraints on one bone unwind in the order they were applied.
void RigBuilder::RestoreAll() {
    for (auto layer = _constraints.rbegin(); layer != _constraints.rend(); ++layer) {
        for (auto constraint = layer->rbegin(); constraint != layer->rend(); ++constraint) {
            if (RigConstraint* alive = constraint->Get()) {
                alive->Restore();
            }
        }
    }
}

void RigBuilder::SetLayerActive(std::size_t layer, bool active) {
    if (layer < layers.size()) {
        layers[layer].active = active;
    }
}

std::size_t RigBuilder::ConstraintCount(std::size_t layer) const {
    return layer < _constraints.size() ? _constraints[layer].size() : 0;
}

void RigBuilder::Evaluate() {
    // Catches a change in the number of layers. Pointing a layer at another node keeps the count
    // the same and needs an explicit Build.
    if (!_built || _constraints.size() != layers.size()) {
        Build();
    }
    // Covers inactive layers and disabled constraints too, so switching one off also takes back
    // its last write. Without this, a bone that no animator poses would be turned further from its
    // own result each frame.
    RestoreAll();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].active || layers[i].weight <= 0.0f) {
            continue;
        }
        for (const Handle<RigConstraint>& handle : _constraints[i]) {
            RigConstraint* constraint = handle.Get();
            if (constraint != nullptr && constraint->IsActiveAndEnabled()) {
                constraint->Apply(layers[i].weight);
            }
        }
    }
}

}  // namespace engine
