#pragma once

#include <string_view>

#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Tarnwick {

struct GameConfigs;
class LoomCameraShake;

// The camera rig: a node of the boot scene that carries the world and interface cameras and lives
// through every level. It never moves by itself; the flow places it (a pose at level start, eased
// between stages, parented to the fight's pivots). Shakes go to the shake component beside it.
class CameraMover : public engine::Component {
public:
    static constexpr std::string_view kDumpSection = "camera";

    // --- authored ---
    // Shot rays, health bars and damage numbers use this camera.
    engine::Handle<engine::Camera> Camera;
    // Draws the screen panels; handed to the screen root at start-up.
    engine::Handle<engine::Camera> UICamera;

    static void DeclareFields(engine::FieldList<CameraMover>& fields);

    void Init(const GameConfigs& gameConfigs);
    // Puts the rig on the node at once: its forward first, then its position.
    void SetTarget(engine::Node& node, bool isFollowByPlayer);
    void Shake(std::string_view presetName);

    engine::Node* GetTarget() const { return _target.Get(); }
    bool IsFollowByPlayer() const { return _isFollowByPlayer; }
    const GameConfigs* GetGameConfigs() const { return _gameConfigs; }
    LoomCameraShake* GetCameraShake() const { return _cameraShake.Get(); }

protected:
    void Awake() override;

private:
    void FindCameraShake();

    const GameConfigs* _gameConfigs = nullptr;
    engine::Handle<engine::Node> _target;
    bool _isFollowByPlayer = false;
    engine::Handle<LoomCameraShake> _cameraShake;
    engine::Subscription _dumpSection;
};

}  // namespace Tarnwick
