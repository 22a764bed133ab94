#pragma once

#include <optional>

#include "data/WeaponData.h"

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/events/Subscription.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnwick {

class WeaponData;

// The popup that presents a weapon the player has just merged for the first time: its picture, its
// name, number, damage (with the pellet count of a shotgun beside it) and speed. It scales in with
// an overshoot, blocks the board while it is involved, and either close button closes it.
class NewWeaponPanel : public engine::Component {
public:
    static constexpr float kOpenDuration = 1.0f;
    static constexpr float kCloseDuration = 0.4f;
    static constexpr float kCloseWait = 0.5f;
    // The speed shown is this over the time between shots.
    static constexpr float kSpeedScale = 5.0f;

    void ActivatePanel(const WeaponData& weaponData, float startDelay);
    void DeactivatePanel();

    // The popup body is showing (opening, open or closing).
    bool IsOpen() const;
    bool IsBlocking() const;
    // The weapon the popup shows or last showed.
    const WeaponData* Shown() const { return _shown ? &*_shown : nullptr; }

    static void DeclareFields(engine::FieldList<NewWeaponPanel>& fields);

protected:
    void Awake() override;

private:
    void FillTexts(const WeaponData& weaponData);
    void ShowPellets(int pellets);
    engine::Routine Opening(float startDelay);
    engine::Routine Closing();
    void SetActive(const engine::Handle<engine::Node>& node, bool active) const;

    std::optional<WeaponData> _shown;
    engine::Handle<engine::Node> _touchBlocker;
    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Node> _panelTouchBlocker;
    engine::Handle<engine::Text> _weaponID;
    engine::Handle<engine::Text> _weaponLevel;
    engine::Handle<engine::Text> _weaponDamage;
    engine::Handle<engine::Text> _weaponSpeed;
    engine::Handle<engine::Image> _weaponIcon;
    // Optional: the name a player reads, the "×6" of a shotgun, and the damage captions shown
    // without and with it.
    engine::Handle<engine::Text> _weaponName;
    engine::Handle<engine::Text> _weaponPellets;
    engine::Handle<engine::Node> _damageCaption;
    engine::Handle<engine::Node> _pelletDamageCaption;
    // The damage box's authored right edge (its anchor), kept while the pellets take the row's right.
    float _damageAnchorRight = 0.0f;
    engine::Handle<engine::Button> _closeButton0;
    engine::Handle<engine::Button> _closeButton1;

    engine::Subscription _close0;
    engine::Subscription _close1;
    engine::RoutineHandle _routine;
    engine::TweenHandle _scaleTween;
};

}  // namespace Tarnwick
