/*
 * Lists the shake preset's members for content loading, each under a key spelled like the member;
 * none is marked required, and each starts from the value given in its declaration.
 */
#include "data/LoomCameraShakePreset.h"

namespace Tarnwick {

void LoomCameraShakePreset::DeclareFields(engine::FieldList<LoomCameraShakePreset>& fields) {
    fields.Add("shakeType", &LoomCameraShakePreset::shakeType);
    fields.Add("numShakes", &LoomCameraShakePreset::numShakes);
    fields.Add("shakeAmount", &LoomCameraShakePreset::shakeAmount);
    fields.Add("rotationAmount", &LoomCameraShakePreset::rotationAmount);
    fields.Add("distance", &LoomCameraShakePreset::distance);
    fields.Add("speed", &LoomCameraShakePreset::speed);
    fields.Add("decay", &LoomCameraShakePreset::decay);
    fields.Add("ignoreTimeScale", &LoomCameraShakePreset::ignoreTimeScale);
}

}  // namespace Tarnwick
