#include "persistence/SaveBox.h"

#include <array>

namespace Tarnwick {

namespace {

// "leadboardPlace" keeps the spelling that saves already on players' devices use. A negative level
// loads no level at all and negative coins can never be earned back; level numbers start at 1 (the
// difficulty steps divide the number below it) and a negative purchase count has no price, so those
// have a minimum; every other value is kept as stored.
constexpr std::array<SaveBox::Field, 10> kFields = {{
    {"enableSounds", &SaveBox::enableSounds},
    {"enableVibro", &SaveBox::enableVibro},
    {"levelIndex", &SaveBox::levelIndex, 0},
    {"lastLevelID", &SaveBox::lastLevelID, 0},
    {"displayLevelIndex", &SaveBox::displayLevelIndex, 1},
    {"coins", &SaveBox::coins, 0},
    {"boughtWeapons", &SaveBox::boughtWeapons, 0},
    {"isLoseOnLastLevel", &SaveBox::isLoseOnLastLevel},
    {"isPassedTutorial", &SaveBox::isPassedTutorial},
    {"leadboardPlace", &SaveBox::leadboardPlace},
}};

}  // namespace

std::span<const SaveBox::Field> SaveBox::Fields() {
    return kFields;
}

SaveBox::FieldKind SaveBox::Field::Kind() const {
    return std::holds_alternative<bool SaveBox::*>(_member) ? FieldKind::Bool : FieldKind::Int;
}

std::int32_t SaveBox::Field::GetInt(const SaveBox& box) const {
    // get_if gives a pointer to the held member pointer, so box.**flag reads as box.*(*flag).
    if (const auto* flag = std::get_if<bool SaveBox::*>(&_member))
        return box.**flag ? 1 : 0;
    return box.*std::get<int SaveBox::*>(_member);
}

void SaveBox::Field::SetStored(SaveBox& box, std::int32_t stored) const {
    if (const auto* flag = std::get_if<bool SaveBox::*>(&_member)) {
        // A stored 2 becomes true and is written back as 1; 0 and -1 become false.
        box.** flag = stored > 0;
        return;
    }
    box.*std::get<int SaveBox::*>(_member) = stored;
}

}  // namespace Tarnwick
