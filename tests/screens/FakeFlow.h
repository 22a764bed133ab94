#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"

namespace zm::test {

// Stand-ins for the flow's states: the flow tells states apart by their names without namespaces,
// so these answer for the game's MergeState and ShootState.
namespace flowstandin {

class MergeState : public Tarnwick::IState {
public:
    void Enter() override { entries.push_back("MergeState"); }
    void Exit() override {}
    std::vector<std::string> entries;
};

class ShootState : public Tarnwick::IPayloadState<bool> {
public:
    void Enter(bool isInstantlySetCameraPos) override {
        entries.push_back(isInstantlySetCameraPos ? "ShootState(true)" : "ShootState(false)");
    }
    void Exit() override {}
    std::vector<std::string> entries;
};

}  // namespace flowstandin

// A flow with the two states the lobby leads to, recording what was entered.
class FakeFlow : public Tarnwick::IGlobalFlow {
public:
    FakeFlow() {
        _states["MergeState"] = &merge;
        _states["ShootState"] = &shoot;
    }

    Tarnwick::BetweenStatesData& StatesData() override { return data; }

    std::vector<std::string> Entered() const {
        std::vector<std::string> all = merge.entries;
        all.insert(all.end(), shoot.entries.begin(), shoot.entries.end());
        return all;
    }

    Tarnwick::BetweenStatesData data;
    flowstandin::MergeState merge;
    flowstandin::ShootState shoot;

protected:
    Tarnwick::IExitableState* FlowState(std::string_view typeName) const override {
        const auto found = _states.find(std::string(typeName));
        return found == _states.end() ? nullptr : found->second;
    }
    Tarnwick::IExitableState* ActiveFlowState() const override { return _active; }
    Tarnwick::IExitableState* SwitchTo(std::string_view typeName) override {
        Tarnwick::IExitableState* state = FlowState(typeName);
        if (state == nullptr) {
            return nullptr;
        }
        if (_active != nullptr) {
            _active->Exit();
        }
        _active = state;
        return state;
    }

private:
    std::map<std::string, Tarnwick::IExitableState*> _states;
    Tarnwick::IExitableState* _active = nullptr;
};

}  // namespace zm::test
