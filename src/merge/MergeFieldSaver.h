#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace Tarnwick {

class CellContainer;
class Merger;

// The board in the key-value store: one integer per cell under "<index>CELL_PREF", the weapon type's
// number or -1 for an empty cell.
class MergeFieldSaver {
public:
    static constexpr std::string_view CELL_PREF = "CELL_PREF";
    static constexpr int kEmptyCell = -1;

    MergeFieldSaver(const std::vector<CellContainer*>& cells, Merger& merger);

    static std::string CellKey(std::size_t index);

    // Writes every cell's key and flushes the store, so a weapon paid for survives a crash right
    // after its purchase (the coins and the purchase count are flushed by the purchase itself).
    void ResaveField(engine::KeyValueStore& storage) const;
    // Fills the cells from the store in board order, silently: no save, no effect, no popup.
    void Recreate(const engine::KeyValueStore& storage) const;

private:
    const std::vector<CellContainer*>& _cells;
    Merger& _merger;
};

}  // namespace Tarnwick
