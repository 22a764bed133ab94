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

    // Writes every cell's key; the save point around the call (a purchase, a merge, a drop) commits
    // them with the rest of that moment, so a weapon paid for and its price go to the file together.
    void ResaveField(engine::KeyValueStore& storage) const;
    // Fills the cells from the store in board order, silently: no save, no effect, no popup.
    void Recreate(const engine::KeyValueStore& storage) const;

private:
    const std::vector<CellContainer*>& _cells;
    Merger& _merger;
};

}  // namespace Tarnwick
