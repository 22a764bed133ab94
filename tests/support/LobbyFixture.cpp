/*
 * Boots the game to LobbyState and fills the pointers tests use; a failed assertion leaves those
 * set after it null.
 */
#include "support/LobbyFixture.h"

#include "combat/LevelDesignController.h"
#include "core/GlobalStateMachine.h"

namespace zm::test {

void LobbyFixture::SetUp() {
    BootedGameFixture::SetUp();
    game = &Boot();
    ASSERT_TRUE(RunUntil("LobbyState"));
    data = &game->GetSM()->StatesData();
    level = data->LevelController.Get();
    ASSERT_NE(level, nullptr);
}

}  // namespace zm::test
