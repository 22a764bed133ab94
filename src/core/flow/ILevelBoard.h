#pragma once

namespace Tarnwick {

// The merge board as the level set-up restores it. The merge board implements it.
class ILevelBoard {
public:
    virtual ~ILevelBoard() = default;

    // Rebuilds the cells from storage.
    virtual void RecreateSavedField() = 0;
    virtual bool IsFirstCellEmpty() const = 0;
    // The tutorial's weapon: the first weapon type, on the board.
    virtual void AddTutorialWeapon() = 0;
};

}  // namespace Tarnwick
