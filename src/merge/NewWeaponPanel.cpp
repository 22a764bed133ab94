#include "merge/NewWeaponPanel.h"

#include <fmt/format.h>

#include "data/IntExtension.h"
#include "data/WeaponData.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
}

void NewWeaponPanel::Awake() {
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
        _weaponSpeed->text = IntExtension::General(kSpeedScale / weaponData.ShootingRate, separator);
    }
    if (_weaponIcon) {
        _weaponIcon->sprite = weaponData.Sprite;
    }
}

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
