/*
 * Drives an animator through a fixed script of timed steps. Each frame the running time is wrapped
 * to the cycle's length and the step lengths are taken off it until the current step is found.
 * Parameters are set only when the step differs from the one remembered from the last frame; the
 * player's repeated shots are the exception.
 */
#include "app/gallery/GraphShowcase.h"

#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

// The zombie's script: idle, four walks, two attacks, four deaths; seconds each.
constexpr float kIdle = 1.5f;
constexpr float kWalk = 2.4f;
constexpr float kAttack = 1.4f;
constexpr float kDeath = 2.2f;
constexpr int kWalks = 4;
constexpr int kAttacks = 2;
constexpr int kDeaths = 4;
constexpr int kZombieSteps = 1 + kWalks + kAttacks + kDeaths;
constexpr float kShowcaseSpeed = 1.5f;  // a walking zombie's speed multiplier

// The player's: aim and fire, run, idle, die.
constexpr std::array<float, 4> kPlayerSteps{4.0f, 2.0f, 2.0f, 2.6f};
constexpr float kShotInterval = 0.22f;
constexpr float kAimRadius = 2.5f;
constexpr float kAimSpeed = 1.1f;  // radians a second around the circle

// Steps run 0 idle, 1 to 4 walks, 5 and 6 attacks, 7 to 10 deaths: 22.7 seconds in all.
float ZombieStepLength(int step) {
    if (step == 0) {
        return kIdle;
    }
    if (step <= kWalks) {
        return kWalk;
    }
    return step <= kWalks + kAttacks ? kAttack : kDeath;
}

}  // namespace

float GraphShowcase::ZombieCycle() {
    float total = 0.0f;
    for (int step = 0; step < kZombieSteps; ++step) {
        total += ZombieStepLength(step);
    }
    return total;
}

float GraphShowcase::PlayerCycle() {
    float total = 0.0f;
    for (const float length : kPlayerSteps) {
        total += length;
    }
    return total;
}

void GraphShowcase::Update() {
    if (animator == nullptr) {
        return;
    }
    _time += GetEngine()->GetTime().DeltaTime();
    const bool player = aimTarget != nullptr;
    float into = std::fmod(_time + offset, player ? PlayerCycle() : ZombieCycle());
    int step = 0;
    const int steps = player ? static_cast<int>(kPlayerSteps.size()) : kZombieSteps;
    // For a zombie 5 seconds in: 5 - 1.5 - 2.4 = 1.1, which is less than 2.4, so it is step 2. The
    // last step is never tested and takes whatever remains, rounding included.
    for (; step < steps - 1; ++step) {
        const float length = player ? kPlayerSteps[static_cast<std::size_t>(step)] : ZombieStepLength(step);
        if (into < length) {
            break;
        }
        into -= length;
    }
    if (player) {
        Player(step, into);
        // Takes the unwrapped time, so the target does not jump when the cycle starts over.
        Circle(_time);
    } else {
        Zombie(step, into);
    }
    // Stored last, because the calls above compare against the previous step. The initial -1 makes
    // the first frame count as a change.
    _step = step;
}

void GraphShowcase::Zombie(int step, float intoStep) {
    (void)intoStep;
    if (step == _step) {
        return;
    }
    if (step == 0) {
        animator->Rebind();  // back on its feet after the last death
        return;
    }
    if (step <= kWalks) {
        animator->SetBool("IsMoving", true);
        animator->SetFloat("WalkRandom", static_cast<float>(step - 1));
        animator->SetFloat("MovementSpeedMultiplier", kShowcaseSpeed);
        return;
    }
    if (step <= kWalks + kAttacks) {
        animator->SetBool("IsMoving", false);
        animator->SetFloat("AttackRandom", static_cast<float>(step - 1 - kWalks));
        animator->SetTrigger("AttackTrigger");
        return;
    }
    // The second and later deaths follow another death, so the animator must start over first;
    // step 7 follows an attack and need not.
    if (step > kWalks + kAttacks + 1) {
        animator->Rebind();
    }
    animator->SetFloat("DeathRandom", static_cast<float>(step - 1 - kWalks - kAttacks));
    animator->SetBool("IsDead", true);
}

void GraphShowcase::Player(int step, float intoStep) {
    if (step != _step) {
        if (step == 0) {
            animator->Rebind();
            _nextShot = 0.4f;
        }
        animator->SetBool("IsShooting", step == 0);
        animator->SetBool("IsRunning", step == 1);
        animator->SetBool("IsDead", step == 3);
    }
    // At most one shot a frame, at 0.4, 0.62, 0.84 seconds and so on; after a slow frame the
    // overdue shots follow one by one.
    if (step == 0 && intoStep >= _nextShot) {
        animator->SetTrigger("FiringTrigger");
        _nextShot += kShotInterval;
    }
}

void GraphShowcase::Circle(float time) {
    // The centre is read once, before the first move; read again later it would drift with the
    // target.
    if (!_centreKnown) {
        _aimCentre = aimTarget->LocalPosition();
        _centreKnown = true;
    }
    const float angle = time * kAimSpeed;
    aimTarget->SetLocalPosition(_aimCentre + glm::vec3(std::sin(angle) * kAimRadius,
                                                       std::cos(angle * 1.3f) * kAimRadius * 0.4f, 0.0f));
}

}  // namespace app
