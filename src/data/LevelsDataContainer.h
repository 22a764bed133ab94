#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/LevelData.h"
#include "data/WeaponType.h"
#include "engine/content/FieldList.h"

namespace Tarnwick {

// The expected weapon of every level; entry i belongs to the level displayed as i + 1.
class LevelsDataContainer {
public:
    LevelsDataContainer() = default;
    explicit LevelsDataContainer(std::vector<LevelData> levelsData) : _levelsData(std::move(levelsData)) {}

    const std::vector<LevelData>& LevelsData() const { return _levelsData; }

    // Entry min(id, count - 1): levels past the end of the list reuse the last entry. Callers pass
    // the displayed level number minus one. A negative id reads the first entry and an empty list
    // gives None; loading reports an empty list, so neither happens with valid content.
    WeaponType GetExpectedWeaponByLevelID(std::int32_t id) const;

    static void DeclareFields(engine::FieldList<LevelsDataContainer>& fields);

private:
    std::vector<LevelData> _levelsData;
};

}  // namespace Tarnwick
