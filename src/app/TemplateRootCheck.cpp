/*
 * Looks up two config records and tests that the templates they reference carry the expected
 * component on their root node. Check picks the references and the component type for each, and
 * Expect does one test and adds at most one error of its own to the shared report. Nothing stops
 * at the first miss, so one run covers both records.
 */
#include "app/TemplateRootCheck.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "combat/HealthbarContainer.h"
#include "combat/PlayerCharacterContainer.h"
#include "data/PrefabsContainer.h"
#include "screens/Curtain.h"
#include "data/WeaponContainer.h"
#include "data/WeaponData.h"
#include "data/WeaponsDataContainer.h"
#include "engine/content/ContentReport.h"
#include "engine/content/RecordStore.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/platform/TypeName.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

// These paths serve twice: as the key for the record lookup and as the record name in the reported
// errors.
constexpr std::string_view kPrefabs = "configs/PrefabsContainer.json";
constexpr std::string_view kWeapons = "configs/WeaponsDataContainer.json";

template <class T>
void Expect(const engine::TemplateRef& ref, std::string_view record, std::string place,
            engine::TemplateLibrary& templates, engine::ContentReport& report) {
    // An empty reference names no template to test, so it passes here without an error.
    if (ref.IsEmpty()) {
        return;
    }
    const engine::Node* root = templates.Get(ref.Path, report).root;
    // A null root leaves nothing to judge and adds no error here. The component must sit on the
    // root itself; one on a child does not count.
    if (root != nullptr && root->GetComponent<T>() == nullptr) {
        report.Error(std::string(record), std::move(place),
                     fmt::format("`{}` has no {} on its root", ref.Path, engine::TypeName<T>()));
    }
}

}  // namespace

void TemplateRootCheck::Check(const engine::RecordStore& records, engine::TemplateLibrary& templates,
                              engine::ContentReport& report) {
    if (const auto* prefabs = records.Find<Tarnwick::PrefabsContainer>(kPrefabs)) {
        Expect<Tarnwick::PlayerCharacterContainer>(prefabs->CharacterContainer, kPrefabs, "CharacterContainer",
                                                   templates, report);
        Expect<Tarnwick::HealthbarContainer>(prefabs->HealthbarContainer, kPrefabs, "HealthbarContainer", templates,
                                             report);
        // Without it the first curtain covers the screen for good.
        Expect<Tarnwick::Curtain>(prefabs->CurtainPrefab, kPrefabs, "CurtainPrefab", templates, report);
    }
    // An absent record skips its block only; the other record is still checked.
    if (const auto* weapons = records.Find<Tarnwick::WeaponsDataContainer>(kWeapons)) {
        for (std::size_t i = 0; i < weapons->Weapons().size(); ++i) {
            // The index in the reported place counts from 0, so the third weapon appears as
            // `_weapons[2].WeaponPrefab`.
            Expect<Tarnwick::WeaponContainer>(weapons->Weapons()[i].WeaponPrefab, kWeapons,
                                              fmt::format("_weapons[{}].WeaponPrefab", i), templates, report);
        }
    }
}

}  // namespace app
