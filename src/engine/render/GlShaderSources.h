#pragma once

namespace engine {

// The GLSL 3.30 programs of the renderer. Attribute locations are fixed in the sources and match
// GlMeshSet and GlQuadBatch.
struct GlShaderSources {
    // Lit, shadowed, fogged meshes, one instance per renderer.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    // Depth only, from the light.
    static const char* const kShadowVertex;
    static const char* const kShadowFragment;
    // A full-screen triangle behind everything: the sky's gradient, the ground's colour below it.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    // Tinted quads from the texture atlas: UI, text, particles, lines.
    static const char* const kQuadVertex;
    static const char* const kQuadFragment;
};

}  // namespace engine
