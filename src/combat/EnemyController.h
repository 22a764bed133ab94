#pragma once

#include "data/EnemyConfigs.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/content/TemplateRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

// One zombie, on the root of its template: its kind, its effects and where its health bar hangs.
// Every zombie of a level is placed in the level scene; the wave controller wakes them up stage by
// stage. The model below the root carries the bones found by name ("Head", "Spine").
class EnemyController : public engine::Component {
public:
    const engine::RecordRef<EnemyConfigs>& Configs() const { return _configs; }
    const engine::TemplateRef& HitParticle() const { return _hitParticle; }
    const engine::TemplateRef& HeadHitParticle() const { return _headHitParticle; }
    const engine::TemplateRef& AppearParticle() const { return _appearParticle; }
    const engine::Handle<engine::Node>& HealthbarPoint() const { return _healthbarPoint; }

    static void DeclareFields(engine::FieldList<EnemyController>& fields);

private:
    engine::RecordRef<EnemyConfigs> _configs;
    // Played at the hit point of ordinary hits.
    engine::TemplateRef _hitParticle;
    // Spawned where a killing head shot lands.
    engine::TemplateRef _headHitParticle;
    // Spawned where the zombie rises out of the ground.
    engine::TemplateRef _appearParticle;
    engine::Handle<engine::Node> _healthbarPoint;
};

}  // namespace Tarnwick
