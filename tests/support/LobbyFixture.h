#pragma once

#include "support/BootedGameFixture.h"

namespace Tarnwick {
class LevelDesignController;
struct BetweenStatesData;
}  // namespace Tarnwick

namespace zm::test {

// The game booted and waiting in the lobby of the first level, whose controller and shared record
// the test reaches directly.
class LobbyFixture : public BootedGameFixture {
protected:
    void SetUp() override;

    Tarnwick::Game* game = nullptr;
    Tarnwick::BetweenStatesData* data = nullptr;
    Tarnwick::LevelDesignController* level = nullptr;
};

}  // namespace zm::test
