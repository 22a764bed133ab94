#pragma once

#include <utility>

#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IUpdateState.h"
#include "engine/scene/Handle.h"

namespace engine {
class Component;
}

namespace Tarnwick {

class CellContainer;

// Nothing is dragged. The icons of the one or two cells just dropped on glide to their cell centres.
class MergeIdleState : public IPayloadState<std::pair<engine::Handle<CellContainer>, engine::Handle<CellContainer>>>,
                       public IUpdateState {
public:
    using Payload = std::pair<engine::Handle<CellContainer>, engine::Handle<CellContainer>>;
    // The share of the remaining way an icon glides in a second's worth of frames.
    static constexpr float kGlideRate = 20.0f;

    explicit MergeIdleState(engine::Component& game) : _game(game) {}

    void Enter(Payload cells) override;
    void Update() override;
    void Exit() override {}

private:
    void Glide(CellContainer* cell, float fraction) const;

    engine::Component& _game;
    engine::Handle<CellContainer> _lastCell0;
    engine::Handle<CellContainer> _lastCell1;
};

}  // namespace Tarnwick
