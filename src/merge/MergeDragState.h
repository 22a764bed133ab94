#pragma once

#include <glm/vec3.hpp>

#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IUpdateState.h"
#include "engine/scene/Handle.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace Tarnwick {

class CellContainer;
class IGlobalFlow;
class MergePanel;
class MergeStateMachine;
class Merger;
struct GameConfigs;

// One icon follows the finger, lifted above the board; its release is resolved into a merge, a
// swap, a move, a destroy or a return home, against the last cell the finger entered.
class MergeDragState : public IPayloadState<engine::Handle<CellContainer>>, public IUpdateState {
public:
    static constexpr int kDraggedSortingOrder = 10000;
    static constexpr int kRestingSortingOrder = 100;
    static constexpr float kDraggedScale = 1.5f;
    static constexpr float kScaleDuration = 0.05f;
    // Over the bin the icon shrinks inside the lit bin, so the player sees where it goes.
    static constexpr float kOverBinScale = 0.8f;

    MergeDragState(IGlobalFlow& globalSM, Merger& merger, MergeStateMachine& mergeSM, MergePanel& panel,
                   const GameConfigs& gameConfigs, engine::Component& game);

    void Enter(engine::Handle<CellContainer> cell) override;
    void Update() override;
    void Exit() override;

    // Exchanges the two cells' icons and types; both icons glide into place.
    void SwapIcons(CellContainer& cell0, CellContainer& cell1);

    // Places the icon at its draw order: lifted above everything of the board, or at rest.
    static void SetSortingOrder(engine::Node& icon, int order);

private:
    void Drop();
    void UpdateBinHover(engine::Node* icon);
    void DropOnCell(CellContainer& cell, CellContainer& target, engine::Node& icon);
    void ReturnHome(CellContainer& cell, engine::Node& icon);
    glm::vec3 PointerWorld() const;

    engine::Handle<CellContainer> _cell;
    engine::Handle<engine::Node> _currentDragginIcon;
    IGlobalFlow& _globalSM;
    Merger& _merger;
    MergeStateMachine& _mergeSM;
    MergePanel& _uiRoot;
    const GameConfigs& _gameConfigs;
    engine::Component& _game;
    glm::vec3 _dragOffset{0.0f};
    bool _isDestroyingExit = false;
};

}  // namespace Tarnwick
