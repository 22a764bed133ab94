#pragma once

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {


// A box (in its node's space) that no agent may walk into while the component is enabled: the
// level's mesh is built again without it at the next navigation step after it comes or goes.
class NavMeshObstacle : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& original, TemplateCopy);

    static void DeclareFields(FieldList<NavMeshObstacle>& fields);
    void Validate(const JsonReader& source) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
