/*
 * Reports a box obstacle to the navigation world when it is enabled and withdraws it when
 * disabled; either change only marks the mesh for rebuilding, and the work happens in the world's
 * next update.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/content/JsonReader.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& original, TemplateCopy) : Component(original) {
    FieldsOf<NavMeshObstacle>().Copy(original, *this);
}

void NavMeshObstacle::DeclareFields(FieldList<NavMeshObstacle>& fields) {
    fields.Add("center", &NavMeshObstacle::center);
    fields.Add("size", &NavMeshObstacle::size);
}

void NavMeshObstacle::Validate(const JsonReader& source) const {
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) {
        source.Field("size").Error("every side must be above 0");
    }
}

void NavMeshObstacle::OnEnable() {
    // With no engine there is no navigation to tell, and the call does nothing.
    if (Engine* engine = GetEngine()) {
        engine->Navigation().AddObstacle(*this);
    }
}

void NavMeshObstacle::OnDisable() {
    if (Engine* engine = GetEngine()) {
        engine->Navigation().RemoveObstacle(*this);
    }
}

}  // namespace engine
