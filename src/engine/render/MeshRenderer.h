#pragma once

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws one generated mesh at its node's transform in a material colour. Models are node trees
// of these. Changing the colour at run time (hit flashes, fades) is what the game's effects do.
class MeshRenderer : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Color color{};
    bool castShadows = true;
    bool receiveShadows = true;

    static void DeclareFields(FieldList<MeshRenderer>& fields) {
        fields.Add("mesh", &MeshRenderer::mesh);
        fields.Add("color", &MeshRenderer::color);
        fields.Add("castShadows", &MeshRenderer::castShadows);
        fields.Add("receiveShadows", &MeshRenderer::receiveShadows);
    }
};

}  // namespace engine
