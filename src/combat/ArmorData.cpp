/*
 * Lets a zombie's helmet and body armour absorb hits until the piece on the struck part breaks.
 * CreateArmor has to run before the first hit: it finds the model nodes and fills the health, and
 * until then both healths are zero and DealDamage turns hits down. The hit that uses up a piece's
 * health clears its worn flag, hides the model node and throws a loose copy in its place, which a
 * delayed call later destroys.
 */
#include "combat/ArmorData.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/EnemyController.h"
#include "engine/content/RuntimeContent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "framework/core/LoomDelayed.h"
#include "framework/log/A.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kUpPush = 16.0f;
constexpr float kBackPush = -20.0f;
constexpr float kScatterPush = 3.0f;
constexpr float kSpin = 10.0f;
}  // namespace

void ArmorData::DeclareFields(engine::FieldList<ArmorData>& fields) {
    fields.Add("IsArmoredHead", &ArmorData::IsArmoredHead);
    fields.Add("IsArmoredTorso", &ArmorData::IsArmoredTorso);
    fields.Add("_armorSet", &ArmorData::_armorSet).Required();
}

void ArmorData::CreateArmor(EnemyController& owner) {
    _oldTorsoArmor = EnemyController::FindChildWithName(owner.GetNode(), "Armor");
    if (_oldTorsoArmor) {
        // The flag is applied both ways, so a piece the zombie does not wear is hidden even if the
        // model shows it.
        _oldTorsoArmor->SetActive(IsArmoredTorso);
    }
    _oldHeadArmor = EnemyController::FindChildWithName(owner.GetNode(), "Helmet");
    if (_oldHeadArmor) {
        _oldHeadArmor->SetActive(IsArmoredHead);
    }
    // Without a set the healths keep their initial zero, so a visible piece would absorb nothing.
    if (const ArmorSet* set = _armorSet.Get()) {
        _headArmorHealth = set->HeadArmorHealth;
        _torsoArmorHealth = set->TorsoArmorHealth;
    }
}

bool ArmorData::DealDamage(float damage, BodyPart bodyPart) {
    if (bodyPart == BodyPart::Other) {
        return false;
    }
    const bool torso = bodyPart == BodyPart::Torso;
    // References, so that the code below writes back to the members of the part that was hit.
    bool& worn = torso ? IsArmoredTorso : IsArmoredHead;
    float& health = torso ? _torsoArmorHealth : _headArmorHealth;
    if (!worn || health <= 0.0f) {
        return false;
    }
    health -= damage;
    // A piece with 10 health hit for 25 drops to -15 and breaks; the call still returns true, and
    // the 15 left over is not reported to the caller.
    if (health > 0.0f) {
        return true;
    }
    worn = false;
    GameSound::PlayAt(SoundIds::ArmorClank, GetNode().Position());
    const ArmorSet* set = _armorSet.Get();
    if (set != nullptr) {
        BreakPiece(torso ? _oldTorsoArmor.Get() : _oldHeadArmor.Get(),
                   torso ? set->TorsoPhysics : set->HeadPhysics);
    }
    return true;
}

// The piece flies up and backwards, spinning, and is gone after a few seconds.
void ArmorData::BreakPiece(engine::Node* worn, const engine::TemplateRef& loose) {
    const engine::RuntimeContent* content = GetEngine() != nullptr ? GetEngine()->Content() : nullptr;
    if (worn == nullptr) {
        return;
    }
    // Hidden before the template is checked, so a broken piece disappears even when no loose copy
    // can be made.
    worn->SetActive(false);
    if (content == nullptr || loose.Path.empty()) {
        return;
    }
    auto piece = content->Instantiate(loose, worn->Position(), worn->Rotation());
    if (!piece) {
        Loom::A::Error(piece.Error(), "[ArmorData]");
        return;
    }
    engine::Random& random = engine::Random::Shared();
    if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
        const float r = random.Range(0.5f, 1.5f);
        // kBackPush is negative, which turns the forward vector backwards: r between 0.5 and 1.5
        // gives a push of 10 to 30 back against a fixed 16 up, before the scatter.
        body->AddForce(
            kUp * kUpPush + GetNode().Forward() * r * kBackPush + random.InsideUnitSphere() * kScatterPush,
            engine::ForceMode::Impulse);
        body->AddTorque(random.InsideUnitSphere() * kSpin, engine::ForceMode::Impulse);
    }
    // The callback holds a handle and tests it, because the piece may be gone before the delay
    // ends.
    engine::Handle<engine::Node> handle(&*piece);
    Loom::LoomDelayed::Call(kLooseLifetime, [handle] {
        if (handle) {
            handle->Destroy();
        }
    });
}

}  // namespace Tarnwick
