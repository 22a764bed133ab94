#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick {

class EnemyController;
class UIRootCanvas;
struct BetweenStatesData;

// The level's zombies as a player sees them: where their head and torso show on the screen (none
// when off screen or behind the camera), whether they hit the character and how far they stand. The
// dump's `enemies` shows it, and the script's fight hand aims from nothing else.
class ZombieView {
public:
    struct Zombie {
        std::size_t index = 0;  // in BetweenStatesData::EnemiesOnScene
        std::string_view kind;
        bool awake = false;  // activated and not killed
        bool killed = false;
        bool explodes = false;
        bool attacking = false;
        float health = 0.0f;
        float distance = 0.0f;  // to the character, heights ignored
        std::optional<glm::vec2> head;
        std::optional<glm::vec2> torso;
    };

    // Head and torso centres of the zombie's hit zones, in world space (its root when it has none).
    static glm::vec3 HeadCentre(const EnemyController& zombie);
    static glm::vec3 TorsoCentre(const EnemyController& zombie);
    // Screen pixels from the bottom-left through the world camera, or none off the screen.
    static std::optional<glm::vec2> OnScreen(const BetweenStatesData& data, const glm::vec3& world);
    static Zombie Of(const BetweenStatesData& data, std::size_t index);
    static std::vector<Zombie> All(const BetweenStatesData& data);
    // The ring's centre on the screen while the fight screen shows it.
    static std::optional<glm::vec2> Ring(const UIRootCanvas& uiRoot);
};

}  // namespace Tarnwick
