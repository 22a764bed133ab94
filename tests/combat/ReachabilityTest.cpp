// Every zombie that can hurt the character can be hit: on every stage of every shipped level, with
// the fight's queue limiter standing at the stage's end point, a zombie on any spot of the mesh at
// the stopping distance shows its head and its torso on a ray through the ring that the view's
// limits allow, and that ray does not pass through the character.
//
// The view is the fight's rig: a yaw pivot and a pitch pivot at the character's feet carrying the
// camera at CameraOffset, turned within the limits of the tuning record (the drag rules of
// ShotRules); the ring's direction in the camera comes from where the canvas draws it, on each
// screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootState.h"
#include "combat/ZombieView.h"
#include "core/GlobalStateMachine.h"
#include "core/LoadLevelState.h"
#include "core/LobbyState.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "persistence/LevelManager.h"
#include "support/LobbyFixture.h"

namespace Tarnwick {
namespace {

constexpr int kLevels = 10;
constexpr float kAngleStep = 5.0f;
// A part is hit when its centre lies this close to the ray.
constexpr float kOnRay = 0.03f;
// The character's body as a ray must miss it: a standing cylinder at its feet.
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.8f;

// The fight's view for a yaw (right of the stage's direction) and a pitch (up), in degrees.
struct View {
    glm::vec3 pivot;
    glm::quat stage;
    glm::vec3 offset;

    glm::quat Rotation(float yaw, float pitch) const {
        return stage * engine::Quaternions::AngleAxis(yaw, engine::Vectors::kUp) *
               engine::Quaternions::AngleAxis(-pitch, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    glm::vec3 Camera(float yaw, float pitch) const { return pivot + Rotation(yaw, pitch) * offset; }
};

// How far the point lies from the ray, and how far along it; the distance is infinite behind.
float MissDistance(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& point) {
    const float along = glm::dot(point - origin, direction);
    return along <= 0.0f ? INFINITY : glm::length(point - origin - direction * along);
}

// Whether the segment from a to b comes within the body's cylinder.
bool ThroughBody(const glm::vec3& a, const glm::vec3& b, const glm::vec3& feet) {
    for (int i = 0; i <= 200; ++i) {
        const glm::vec3 p = glm::mix(a, b, static_cast<float>(i) / 200.0f);
        const glm::vec2 across(p.x - feet.x, p.z - feet.z);
        if (p.y >= feet.y && p.y <= feet.y + kBodyHeight && glm::length(across) < kBodyRadius) {
            return true;
        }
    }
    return false;
}

class ReachabilityTest : public zm::test::LobbyFixture {
protected:
    // The ring's direction in the camera's frame on each screen shape, from where the canvas
    // lays it out.
    std::vector<glm::vec3> RingDirections() {
        std::vector<glm::vec3> directions;
        const glm::ivec2 shapes[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {1440, 3200}, {768, 1024}};
        for (const glm::ivec2& shape : shapes) {
            engine.GetInput().SetScreenSize(shape);
            game->GetSM()->Enter<LobbyState>();
            game->GetSM()->Enter<ShootState>(true);
            Frames(2);
            const std::optional<glm::vec2> ring = ZombieView::Ring(*game->GetUIRoot());
            EXPECT_TRUE(ring.has_value());
            const engine::Camera& camera = *data->CameraMover->Camera;
            const glm::vec3 through = camera.ScreenToWorldPoint(glm::vec3(*ring, 10.0f)) - camera.GetNode().Position();
            directions.push_back(glm::normalize(camera.GetNode().InverseTransformDirection(through)));
        }
        engine.GetInput().SetScreenSize({540, 960});
        game->GetSM()->Enter<LobbyState>();
        return directions;
    }

    // The best ray through the point within the limits: the view's yaw puts the point on the
    // camera's vertical plane of sight, then the pitch that brings the ring's ray closest.
    struct Aim {
        float yaw = 0.0f;
        float pitch = 0.0f;
        float miss = INFINITY;
    };
    Aim BestAim(const View& view, const glm::vec3& ring, const glm::vec3& point) const {
        const float h = game->gameConfigs->HorizontalRotationYAngle * 0.5f;
        const float v = game->gameConfigs->VerticalRotationYAngle * 0.5f;
        // The ring sits on the screen's vertical middle line, so only the yaw moves the point across
        // the view, and the pitch along that line.
        auto across = [&](float yaw) {
            const glm::quat turn = view.Rotation(yaw, 0.0f);
            return glm::dot(point - view.Camera(yaw, 0.0f), turn * glm::vec3(1.0f, 0.0f, 0.0f));
        };
        std::optional<float> yaw;
        for (float low = -h; low < h - 20.0f && !yaw; low += 1.0f) {
            float a = low;
            float b = std::min(low + 1.0f, h - 20.0f);
            if ((across(a) > 0.0f) == (across(b) > 0.0f)) {
                continue;
            }
            for (int i = 0; i < 30; ++i) {
                const float middle = 0.5f * (a + b);
                ((across(a) > 0.0f) == (across(middle) > 0.0f) ? a : b) = middle;
            }
            const glm::quat turn = view.Rotation(a, 0.0f);
            if (glm::dot(point - view.Camera(a, 0.0f), turn * glm::vec3(0.0f, 0.0f, 1.0f)) > 0.0f) {
                yaw = a;
            }
        }
        Aim best;
        if (!yaw) {
            return best;
        }
        auto miss = [&](float pitch) {
            return MissDistance(view.Camera(*yaw, pitch), view.Rotation(*yaw, pitch) * ring, point);
        };
        for (float pitch = -v; pitch <= v - 20.0f; pitch += 0.5f) {
            if (const float m = miss(pitch); m < best.miss) {
                best = {*yaw, pitch, m};
            }
        }
        for (float step = 0.25f; step > 0.001f; step *= 0.5f) {
            for (const float pitch : {best.pitch - step, best.pitch + step}) {
                const float clamped = std::clamp(pitch, -v, v - 20.0f);
                if (const float m = miss(clamped); m < best.miss) {
                    best = {*yaw, clamped, m};
                }
            }
        }
        return best;
    }
};

TEST_F(ReachabilityTest, EveryZombieAtTheStoppingDistanceCanBeHitInHeadAndTorso) {
    const std::vector<glm::vec3> rings = RingDirections();
    const GameConfigs& configs = *game->gameConfigs;
    std::vector<std::string> unreachable;
    int spots = 0;
    for (int levelIndex = 0; levelIndex < kLevels; ++levelIndex) {
        game->mainSB.levelIndex = levelIndex;
        game->mainSB.displayLevelIndex = levelIndex + 1;
        game->GetSM()->Enter<LoadLevelState>(LevelLoadingType::Next);
        ASSERT_TRUE(RunUntil("LobbyState"));
        level = data->LevelController.Get();
        ASSERT_NE(level, nullptr);
        // The head and torso centres of a zombie of each kind, in its own frame.
        std::vector<std::pair<std::string, std::pair<glm::vec3, glm::vec3>>> kinds;
        for (const auto& zombie : data->EnemiesOnScene) {
            const std::string kind(zombie->Kind());
            if (std::none_of(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; })) {
                const engine::Node& root = zombie->GetNode();
                kinds.push_back({kind, {root.InverseTransformPoint(ZombieView::HeadCentre(*zombie)),
                                        root.InverseTransformPoint(ZombieView::TorsoCentre(*zombie))}});
            }
        }
        for (std::size_t stage = 0; stage < level->Stages.size(); ++stage) {
            const engine::Node& end = *level->Stages[stage].EndRunPoint;
            auto limiter = engine.Content()->Instantiate(configs.PrefabsContainer->EnemiesQueueLimiter,
                                                         end.Position(), end.Rotation());
            ASSERT_TRUE(static_cast<bool>(limiter));
            Frames(1);  // the mesh is built again around it
            const View view{end.Position(), engine::Quaternions::LookRotation(end.Forward()), configs.CameraOffset};
            for (float angle = 0.0f; angle < 360.0f; angle += kAngleStep) {
                const glm::vec3 away = engine::Quaternions::AngleAxis(angle, engine::Vectors::kUp) * end.Forward();
                const glm::vec3 spot = end.Position() + away * configs.StoppingDistance;
                if (!engine.Navigation().IsOnMesh(spot)) {
                    continue;
                }
                ++spots;
                const glm::quat facing = engine::Quaternions::LookRotation(-away);
                for (const auto& [kind, parts] : kinds) {
                    for (const glm::vec3& local : {parts.first, parts.second}) {
                        const glm::vec3 target = spot + facing * local;
                        for (std::size_t shape = 0; shape < rings.size(); ++shape) {
                            const Aim aim = BestAim(view, rings[shape], target);
                            const bool hidden = ThroughBody(view.Camera(aim.yaw, aim.pitch), target, end.Position());
                            if (aim.miss > kOnRay || hidden) {
                                unreachable.push_back(fmt::format(
                                    "level {} stage {} {} at {} deg: {} {}, shape {} (miss {:.2f} m at yaw {:.1f}, "
                                    "pitch {:.1f})",
                                    levelIndex + 1, stage, kind, angle, &local == &parts.first ? "head" : "torso",
                                    hidden ? "behind the character" : "off every ray", shape, aim.miss, aim.yaw,
                                    aim.pitch));
                            }
                        }
                    }
                }
            }
            limiter->Destroy();
            Frames(1);
        }
    }
    EXPECT_GT(spots, 0);
    EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " unreachable, the first:\n"
                                     << (unreachable.empty() ? "" : unreachable.front()) << "\n"
                                     << (unreachable.size() > 1 ? unreachable[1] : "") << "\n"
                                     << (unreachable.size() > 2 ? unreachable.back() : "");
}

}  // namespace
}  // namespace Tarnwick
