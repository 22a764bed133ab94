#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "combat/EdgeMarkers.h"
#include "combat/StageDots.h"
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
class Slider;
class Text;
}  // namespace engine

namespace Tarnwick {

class DragToAimPanel;
class MoneyBar;

// The fight's screen: the aim marker (coloured while the view centre is on a zombie), the hit
// marker flashed by hits, damage numbers over hit zombies, the coin counter, the drag hint, and what
// the character feels: its health, a red flash round the edges at every blow, markers pointing to
// attackers out of sight, and the level's stages as dots.
class ShootingPanel : public UICanvasPanel {
public:
    static constexpr float kNumberPop = 1.2f;
    static constexpr float kNumberPopDuration = 0.2f;
    static constexpr float kNumberFadeDelay = 0.1f;
    static constexpr float kNumberFadeDuration = 0.5f;
    static constexpr float kNumberRaise = 100.0f;
    // Canvas units a number may stray from its place, so the numbers of one burst do not stack.
    static constexpr float kNumberSpreadX = 40.0f;
    static constexpr float kNumberSpreadY = 20.0f;
    static constexpr float kLowHealth = 0.3f;
    // The health just lost shows as a pale stretch that follows the bar down after a moment.
    static constexpr float kTrailDelay = 0.35f;
    static constexpr float kTrailRate = 1.5f;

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
    EdgeMarkers* Markers() const { return _edgeMarkers.Get(); }
    StageDots* Dots() const { return _stageDots.Get(); }
    // The node damage numbers are made under: below the counters, so they never cover them.
    engine::Node* NumbersLayer() const;

    static void DeclareFields(engine::FieldList<ShootingPanel>& fields);

protected:
    // Registers the dump section `hud`.
    void LocalInit() override;
    void LateUpdate() override;

private:
    engine::Routine HideKillmark();
    void PlaceNumber(engine::Node& number, const glm::vec3& worldPosition, glm::vec2 spread) const;
    void ShowHealth();
    void ShowHealthTrail(float shown);
    void ShowHitFlash();
    void ShowMarkers();
    nlohmann::ordered_json DumpHud() const;

    engine::TemplateRef _numberPrefab;
    engine::Handle<engine::Node> _aim;
    engine::Handle<engine::Node> _killmark;
    engine::Color _isInTargetColor{1.0f, 0.2f, 0.2f, 1.0f};
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::AnimationCurve _numberColorAlphaCurve;
    engine::Handle<engine::Node> _moneyBar;
    engine::Handle<engine::Node> _dragToAimPanel;
    engine::Handle<engine::Node> _numbers;
    engine::Handle<engine::Slider> _health;
    engine::Handle<engine::Image> _healthFill;
    engine::Handle<engine::Slider> _healthTrail;
    float _trail = 1.0f;
    float _trailWait = 0.0f;
    float _lastShown = 1.0f;
    engine::Handle<engine::Text> _healthText;
    engine::Handle<engine::Image> _hitFlash;
    // The health fill's colour at or below kLowHealth; above it, the player's bar colour.
    engine::Color _lowHealthColor{1.0f, 0.23f, 0.19f, 1.0f};
    engine::Handle<EdgeMarkers> _edgeMarkers;
    engine::Handle<StageDots> _stageDots;
    engine::RoutineHandle _killmarkDeactivationRoutine;
    engine::Subscription _hudDump;
};

}  // namespace Tarnwick
