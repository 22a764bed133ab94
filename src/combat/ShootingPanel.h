#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/content/TemplateRef.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "screens/UICanvasPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tarnwick {

class DragToAimPanel;
class MoneyBar;

// The fight's screen: the aim marker (coloured while the view centre is on a zombie), the hit
// marker flashed by hits, damage numbers over hit zombies, the coin counter and the drag hint.
class ShootingPanel : public UICanvasPanel {
public:
    static constexpr float kNumberPop = 1.2f;
    static constexpr float kNumberPopDuration = 0.2f;
    static constexpr float kNumberFadeDelay = 0.1f;
    static constexpr float kNumberFadeDuration = 0.5f;
    static constexpr float kNumberRaise = 100.0f;

    ShootingPanel() = default;
    ShootingPanel(const ShootingPanel& original, engine::TemplateCopy);

    void Enable() override;
    void UpdateCoins(std::int32_t coins);
    // Moves the aim marker up by offset / 90 screen heights.
    void SetAimPosition(float offset);
    void SetAimInTarget(bool isInTarget);
    void SpawnDamageNumber(int damage, const glm::vec3& worldPosition);
    // Shows the hit marker until KillmarkTime of real time after the last call.
    void TriggerKillmark();
    void ShowDragTutorial(bool shown);

    bool IsKillmarkShown() const;
    bool IsDragTutorialShown() const;
    engine::Image* Aim() const;
    // Where the ring's centre shows, in screen pixels from the bottom-left, as the canvas lays it
    // out; none without a ring.
    std::optional<glm::vec2> AimScreenCentre() const;

    static void DeclareFields(engine::FieldList<ShootingPanel>& fields);

protected:
    // Registers the dump section `hud`.
    void LocalInit() override;

private:
    engine::Routine HideKillmark();
    void PlaceNumber(engine::Node& number, const glm::vec3& worldPosition) const;

    engine::TemplateRef _numberPrefab;
    engine::Handle<engine::Node> _aim;
    engine::Handle<engine::Node> _killmark;
    engine::Color _isInTargetColor{1.0f, 0.2f, 0.2f, 1.0f};
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::AnimationCurve _numberColorAlphaCurve;
    engine::Handle<engine::Node> _moneyBar;
    engine::Handle<engine::Node> _dragToAimPanel;
    engine::RoutineHandle _killmarkDeactivationRoutine;
    engine::Subscription _hudDump;
};

}  // namespace Tarnwick
