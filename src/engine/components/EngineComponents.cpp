/*
 * Fills a ComponentRegistry with the component types the engine itself provides, so that content
 * can name them. Each call appends one entry holding the functions that add the component to a
 * node, read its authored fields and find it on a node. A type absent from this list is unknown to
 * the registry's Find unless other code registers it.
 */
#include "engine/components/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// Meant to run once per registry: Register appends without looking for an existing entry, so a
// second run would double the list while Find kept returning the first match. Find compares names,
// so the order of these calls shows only to code that walks Entries().
void EngineComponents::Register(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<Rigidbody>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<RenderSettings>();
    registry.Register<ParticleSystem>();
    registry.Register<LineRenderer>();
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasGroup>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<Slider>();
    registry.Register<Button>();
    registry.Register<PointerEvents>();

    registry.Register<Animator>();
    registry.Register<RigBuilder>();
    registry.Register<MultiAimConstraint>();
    registry.Register<TwoBoneIKConstraint>();
    registry.Register<NavMeshSurface>();
    registry.Register<NavMeshAgent>();
    registry.Register<NavMeshObstacle>();
}

}  // namespace engine
