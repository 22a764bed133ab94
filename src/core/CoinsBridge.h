#pragma once

#include "data/ICoinCounters.h"
#include "data/ICoinsCollector.h"

namespace Tarnwick {

class UIRootCanvas;
struct BetweenStatesData;

// The coins' view of the flow: the screens whose counters show the balance, and where collected coins
// fly (what the camera rig follows: the character, or the stage's end point while there is none).
class CoinsBridge : public ICoinCounters, public ICoinsCollector {
public:
    CoinsBridge(UIRootCanvas& uiRoot, BetweenStatesData& statesData) : _uiRoot(uiRoot), _statesData(statesData) {}

    void UpdateCoins(CoinsScreen screen, std::int32_t balance) override;
    glm::vec3 CollectorPosition() const override;

private:
    UIRootCanvas& _uiRoot;
    BetweenStatesData& _statesData;
};

}  // namespace Tarnwick
