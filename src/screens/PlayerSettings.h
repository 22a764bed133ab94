#pragma once

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace Tarnwick {

struct SaveBox;

// The player's two settings, sound and vibration, as the saved state holds them: applied to the
// game's sound and haptics at start and whenever the player changes one, and saved at once.
class PlayerSettings {
public:
    PlayerSettings() = delete;

    static void Apply(const SaveBox& saveBox);
    // Changes the setting, applies it and saves the state (a save point); without storage (tests) it
    // is only applied.
    static void SetSound(SaveBox& saveBox, bool enabled, engine::KeyValueStore* storage);
    static void SetVibration(SaveBox& saveBox, bool enabled, engine::KeyValueStore* storage);

private:
    static void Save(const SaveBox& saveBox, engine::KeyValueStore* storage);
};

}  // namespace Tarnwick
