/*
 * Fills, opens and closes the popup that presents a weapon. ActivatePanel writes the texts and
 * starts the Opening routine; either close button leads through DeactivatePanel to Closing. Both
 * routines share _routine and _scaleTween, so a new one stops the routine before it and cancels
 * the old tween once it scales the body itself. Awake has to run before the first ActivatePanel,
 * because it records the anchor that ShowPellets restores.
 */
#include "merge/NewWeaponPanel.h"

#include <fmt/format.h>

#include "data/IntExtension.h"
#include "data/WeaponData.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

void NewWeaponPanel::DeclareFields(engine::FieldList<NewWeaponPanel>& fields) {
    fields.Add("_touchBlocker", &NewWeaponPanel::_touchBlocker).Required();
    fields.Add("_panel", &NewWeaponPanel::_panel).Required();
    fields.Add("_panelTouchBlocker", &NewWeaponPanel::_panelTouchBlocker).Required();
    fields.Add("_weaponID", &NewWeaponPanel::_weaponID).Required();
    fields.Add("_weaponLevel", &NewWeaponPanel::_weaponLevel).Required();
    fields.Add("_weaponDamage", &NewWeaponPanel::_weaponDamage).Required();
    fields.Add("_weaponSpeed", &NewWeaponPanel::_weaponSpeed).Required();
    fields.Add("_weaponIcon", &NewWeaponPanel::_weaponIcon).Required();
    fields.Add("_closeButton0", &NewWeaponPanel::_closeButton0).Required();
    fields.Add("_closeButton1", &NewWeaponPanel::_closeButton1).Required();
    // These four are not Required: each use tests its handle first, and without them the popup
    // shows the plain damage figure.
    fields.Add("_weaponName", &NewWeaponPanel::_weaponName);
    fields.Add("_weaponPellets", &NewWeaponPanel::_weaponPellets);
    fields.Add("_damageCaption", &NewWeaponPanel::_damageCaption);
    fields.Add("_pelletDamageCaption", &NewWeaponPanel::_pelletDamageCaption);
}

void NewWeaponPanel::Awake() {
    // Read before ShowPellets can move the anchor, so the value kept is the authored one.
    if (const auto* rect = _weaponDamage ? _weaponDamage->GetNode().GetComponent<engine::RectTransform>() : nullptr) {
        _damageAnchorRight = rect->AnchorMax().x;
    }
    if (_closeButton0) {
        _close0 = _closeButton0->onClick.SubscribeScoped([this] { DeactivatePanel(); });
    }
    if (_closeButton1) {
        _close1 = _closeButton1->onClick.SubscribeScoped([this] { DeactivatePanel(); });
    }
}

void NewWeaponPanel::ActivatePanel(const WeaponData& weaponData, float startDelay) {
    _shown = weaponData;
    FillTexts(weaponData);
    GameSound::Play(SoundIds::RevealFanfare);
    // Closing ends by switching both blockers off; left running, it would do so in the middle of
    // the new opening.
    _routine.Stop();
    _routine = StartRoutine(Opening(startDelay));
}

void NewWeaponPanel::DeactivatePanel() {
    _routine.Stop();
    _routine = StartRoutine(Closing());
}

bool NewWeaponPanel::IsOpen() const {
    return _panel && _panel->ActiveSelf();
}

bool NewWeaponPanel::IsBlocking() const {
    return _touchBlocker && _touchBlocker->ActiveSelf();
}

void NewWeaponPanel::FillTexts(const WeaponData& weaponData) {
    const int number = static_cast<int>(weaponData.Type);
    const char separator = IntExtension::DecimalSeparator();
    if (_weaponID) {
        _weaponID->text = fmt::format("Weapon {0}", number);
    }
    if (_weaponLevel) {
        _weaponLevel->text = fmt::format("level\n{0}", number);
    }
    if (_weaponDamage) {
        _weaponDamage->text = IntExtension::General(weaponData.Damage, separator);
    }
    if (_weaponSpeed) {
        // A shorter time between shots gives a higher figure: 0.5 s shows 10, 0.25 s shows 20.
        // ShootingRate must be non-zero for a finite one.
        _weaponSpeed->text = IntExtension::General(kSpeedScale / weaponData.ShootingRate, separator);
    }
    if (_weaponIcon) {
        _weaponIcon->sprite = weaponData.Sprite;
    }
    if (_weaponName) {
        _weaponName->text = weaponData.DisplayName;
    }
    ShowPellets(weaponData.ShotFractionAmount);
}

// A shotgun's damage is per pellet: "7" reads as weaker than a pistol's 22 unless "×6" stands
// beside it. The pellet count's box is authored in the right part of the damage's; while it shows,
// the damage ends where it begins, right-aligned against it.
void NewWeaponPanel::ShowPellets(int pellets) {
    const bool shown = pellets > 1 && _weaponPellets;
    if (_weaponPellets) {
        _weaponPellets->text = fmt::format("\u00d7{0}", pellets);
        _weaponPellets->GetNode().SetActive(shown);
    }
    // One caption at a time: with 6 pellets the pellet caption replaces the plain one, but where
    // there is no pellet caption the plain one stays.
    SetActive(_damageCaption, !shown || !_pelletDamageCaption);
    SetActive(_pelletDamageCaption, shown);
    auto* damage = _weaponDamage ? _weaponDamage->GetNode().GetComponent<engine::RectTransform>() : nullptr;
    if (damage == nullptr) {
        return;
    }
    _weaponDamage->alignment = shown ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter;
    // Starts from the authored edge on each call, so nothing carries over between weapons. With an
    // authored edge of 0.9 and a pellet box beginning at 0.6, a shotgun's damage ends at 0.6 and
    // the next pistol's at 0.9 again.
    float right = _damageAnchorRight;
    if (const auto* beside = shown ? _weaponPellets->GetNode().GetComponent<engine::RectTransform>() : nullptr) {
        right = beside->AnchorMin().x;
    }
    damage->SetAnchors(damage->AnchorMin(), {right, damage->AnchorMax().y});
}

// _touchBlocker goes on before startDelay and the body only after it, so IsBlocking can be true
// while IsOpen is still false. _panelTouchBlocker stays on for the second the body takes to scale
// in.
engine::Routine NewWeaponPanel::Opening(float startDelay) {
    SetActive(_touchBlocker, true);
    co_await engine::WaitSeconds{startDelay};
    SetActive(_panel, true);
    if (_panel) {
        _panel->SetLocalScale(glm::vec3(0.0f));
        _scaleTween.Cancel();
        _scaleTween = GetEngine()->Tweens().Scale(*this, _panel, glm::vec3(1.0f), kOpenDuration).SetEase(engine::Ease::OutBack);
    }
    SetActive(_panelTouchBlocker, true);
    co_await engine::WaitSeconds{kOpenDuration};
    SetActive(_panelTouchBlocker, false);
}

engine::Routine NewWeaponPanel::Closing() {
    SetActive(_panelTouchBlocker, true);
    if (_panel) {
        // A copy for the callback, which tests it again because the node may be gone when the
        // tween ends.
        engine::Handle<engine::Node> panel = _panel;
        _scaleTween.Cancel();
        _scaleTween = GetEngine()
            ->Tweens()
            .Scale(*this, panel, glm::vec3(0.0f), kCloseDuration)
            .SetEase(engine::Ease::InBack)
            .OnComplete([panel] {
                if (panel) {
                    panel->SetActive(false);
                }
            });
    }
    // Longer than the 0.4 s tween, so the body is hidden before the blockers lift at 0.5 s.
    co_await engine::WaitSeconds{kCloseWait};
    SetActive(_touchBlocker, false);
    SetActive(_panelTouchBlocker, false);
}

void NewWeaponPanel::SetActive(const engine::Handle<engine::Node>& node, bool active) const {
    if (node) {
        node->SetActive(active);
    }
}

}  // namespace Tarnwick
