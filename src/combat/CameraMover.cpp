/*
 * Places the camera rig on a given node, hands shake requests to a component found among its
 * children, and reports the camera's pose to the engine's dump. Awake looks up the shake component
 * and registers the dump section; Init stores the configs and repeats the lookup. SetTarget copies
 * the node's pose once and remembers the node, but nothing here follows it afterwards.
 */
#include "combat/CameraMover.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "combat/LoomCameraShake.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "framework/log/A.h"

namespace Tarnwick {

namespace {

// Four decimals: enough to see a shake or a turn, without float noise in the dump.
nlohmann::ordered_json Rounded(const glm::vec3& value) {
    // Scales, rounds and scales back in double: 0.123456 becomes 1235 and then 0.1235.
    auto round = [](float component) { return std::round(static_cast<double>(component) * 1e4) / 1e4; };
    return nlohmann::ordered_json::array({round(value.x), round(value.y), round(value.z)});
}

}  // namespace

void CameraMover::DeclareFields(engine::FieldList<CameraMover>& fields) {
    fields.Add("Camera", &CameraMover::Camera).Required();
    fields.Add("UICamera", &CameraMover::UICamera).Required();
}

void CameraMover::Awake() {
    FindCameraShake();
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) {
        return;
    }
    // The lambda reads the handles when it runs, so the section shows the state at that moment and
    // not the one at Awake.
    _dumpSection = engine->DumpSections().Register(std::string(kDumpSection), [this] {
        nlohmann::ordered_json section;
        if (Camera) {
            section["position"] = Rounded(Camera->GetNode().Position());
            section["forward"] = Rounded(Camera->GetNode().Forward());
        } else {
            // Explicit nulls keep both keys in the section when there is no camera.
            section["position"] = nullptr;
            section["forward"] = nullptr;
        }
        section["shaking"] = _cameraShake && _cameraShake->IsShaking();
        return section;
    });
}

void CameraMover::Init(const GameConfigs& gameConfigs) {
    // Only the address is kept, so the configs must outlive every use of GetGameConfigs.
    _gameConfigs = &gameConfigs;
    FindCameraShake();
}

void CameraMover::FindCameraShake() {
    _cameraShake = engine::Handle<LoomCameraShake>(GetNode().GetComponentInChildren<LoomCameraShake>(true));
}

void CameraMover::SetTarget(engine::Node& node, bool isFollowByPlayer) {
    _target = engine::Handle<engine::Node>(&node);
    _isFollowByPlayer = isFollowByPlayer;
    GetNode().SetForward(node.Forward());
    GetNode().SetPosition(node.Position());
}

void CameraMover::Shake(std::string_view presetName) {
    if (!_cameraShake) {
        Loom::A::Warning("No camera shake under the rig", "[CameraMover]", this);
        return;
    }
    _cameraShake->Shake(presetName);
}

}  // namespace Tarnwick
