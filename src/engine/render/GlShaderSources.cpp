/*
 * Holds the GLSL text for the four vertex and fragment pairs that the renderer draws with. The
 * shadow pair fills a depth map, which the mesh pair later samples, so the map must be drawn
 * before the meshes that read it, and with the same matrix the mesh pair receives as
 * uShadowViewProjection. The sky pair needs no vertex data, and the quad pair takes corners
 * already placed in the space its matrix expects. Instance attributes keep the same locations in
 * the mesh and shadow pairs.
 */
#include "engine/render/GlShaderSources.h"

namespace engine {

// Locations 0 and 1 are the vertex itself, 2 to 5 the columns of the model matrix, 6 to 8 those of
// the normal matrix. The spare w of aNormal0 carries the shadow-receiving flag, so it must be
// filled even though the normal ignores it.
const char* const GlShaderSources::kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aNormal0;
layout(location = 7) in vec4 aNormal1;
layout(location = 8) in vec4 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform float uShadowNormalOffset;
uniform vec3 uEye;
// The distance to the eye varies nearly linearly over a surface seen from afar, so it is
// interpolated rather than measured per pixel: fog and the shadows' fade read it.
out float vDistance;
out vec3 vNormal;
// Per renderer, so not interpolated at all.
flat out vec4 vColor;
// The sun's projection is orthographic: w is always 1, and carries whether the renderer receives
// shadows instead.
out vec4 vShadow;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(aNormal0.xyz, aNormal1.xyz, aNormal2.xyz) * aNormal);
    vDistance = distance(world.xyz, uEye);
    vNormal = normal;
    vColor = aColor;
    // Looking the shadow up a little off the surface keeps it from shadowing itself.
    vShadow = vec4((uShadowViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0)).xyz, aNormal0.w);
    gl_Position = uViewProjection * world;
}
)";

// The shadow lookup is skipped for surfaces turned away from the light, which have no direct light
// to lose. Outside the map a point counts as lit. With a fade from 30 to 45, a fully shadowed
// point at distance 36 has lightness 0.4, and a strength of 0.65 then leaves 0.61 of the direct
// light. Both ranges must end beyond their start, since their length is a divisor. Back faces flip
// the normal, so thin meshes are lit from either side.
const char* const GlShaderSources::kMeshFragment = R"(#version 330 core
in float vDistance;
in vec3 vNormal;
flat in vec4 vColor;
in vec4 vShadow;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
uniform float uShadowsOn;
uniform float uShadowStrength;
uniform vec2 uShadowFade;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
float Lightness(float distanceToEye) {
    vec3 p = vShadow.xyz * 0.5 + 0.5;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    // Shadows thin out before the shadow map ends, so its edge never shows as a line.
    float fade = clamp((distanceToEye - uShadowFade.x) / (uShadowFade.y - uShadowFade.x), 0.0, 1.0);
    return mix(texture(uShadowMap, vec3(p.xy, p.z - 0.0005)), 1.0, fade);
}
void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float distanceToEye = vDistance;
    float direct = max(dot(normal, -uLightDirection), 0.0);
    if (direct > 0.0 && uShadowsOn > 0.5 && vShadow.w > 0.5 && distanceToEye < uShadowFade.y) {
        direct *= mix(1.0, Lightness(distanceToEye), uShadowStrength);
    }
    // Surfaces facing up catch a little more of the sky than those facing down.
    vec3 ambient = uAmbient * (0.85 + 0.15 * normal.y);
    vec3 color = vColor.rgb * (ambient + uLightColor * direct);
    float fog = clamp((distanceToEye - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * uFogOn), vColor.a);
}
)";

// Reads the position and model columns from the same locations as kMeshVertex and skips location
// 1, since depth needs no normal.
const char* const GlShaderSources::kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The body is empty because depth is written without a colour output.
const char* const GlShaderSources::kShadowFragment = R"(#version 330 core
void main() {}
)";

// The far-plane point is a projective function of the corner: interpolated before the divide it is
// exact per pixel, so the matrix work stays with the three vertices.
const char* const GlShaderSources::kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The divide by w has to happen here, per pixel, since vFar is interpolated undivided. Height runs
// from -1 straight down to 1 straight up. The square root makes the sky colour rise quickly:
// height 0.25 is already halfway to it. Below the horizon the ground colour is complete at -0.08.
const char* const GlShaderSources::kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uEye;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w - uEye);
    float height = direction.y;
    vec3 color = height >= 0.0 ? mix(uHorizonColor, uSkyColor, sqrt(height))
                               : mix(uHorizonColor, uGroundColor, smoothstep(0.0, 0.08, -height));
    fragColor = vec4(color, 1.0);
}
)";

// There is no model matrix, so a batch can mix quads of many objects in one draw.
const char* const GlShaderSources::kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Texel and tint multiply per channel, alpha included: 0.5 times 0.5 gives 0.25. White leaves the
// texel as it is.
const char* const GlShaderSources::kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = texture(uAtlas, vUv) * vColor;
}
)";

}  // namespace engine
