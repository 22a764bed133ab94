/*
 * Writes the merge board to the key-value store and rebuilds it from there. Keys come from a
 * cell's index, so both directions rely on the cell list keeping its order between runs.
 */
#include "merge/MergeFieldSaver.h"

#include <fmt/format.h>

#include "engine/storage/KeyValueStore.h"
#include "framework/log/A.h"
#include "merge/CellContainer.h"
#include "merge/Merger.h"

namespace Tarnwick {

MergeFieldSaver::MergeFieldSaver(const std::vector<CellContainer*>& cells, Merger& merger)
    : _cells(cells), _merger(merger) {}

std::string MergeFieldSaver::CellKey(std::size_t index) {
    return fmt::format("{}{}", index, CELL_PREF);
}

void MergeFieldSaver::ResaveField(engine::KeyValueStore& storage) const {
    // Only warns; the values are still set below.
    if (!storage.InBatch()) {
        Loom::A::Warning("The board was written outside a save point; it waits for the next one.",
                         "[MergeFieldSaver]");
    }
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const WeaponType type = _cells[i]->WeaponType;
        // Empty cells are written too, so a cell emptied since the last save overwrites the weapon
        // stored there.
        storage.SetInt(CellKey(i), type == WeaponType::None ? kEmptyCell : static_cast<int>(type));
    }
}

void MergeFieldSaver::Recreate(const engine::KeyValueStore& storage) const {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const std::string key = CellKey(i);
        if (!storage.HasKey(key)) {
            continue;
        }
        const int stored = storage.GetInt(key);
        if (stored == kEmptyCell) {
            continue;
        }
        // Checked before the cast below, so a number that names no weapon never reaches the cell
        // as a WeaponType.
        if (!_merger.IsKnownWeapon(stored)) {
            Loom::A::Warning(fmt::format("Saved cell {} holds {}, which names no weapon; the cell stays empty.",
                                         key, stored),
                             "[MergeFieldSaver]");
            continue;
        }
        _merger.AddWeaponExactToCell(*_cells[i], static_cast<WeaponType>(stored), false);
    }
}

}  // namespace Tarnwick
