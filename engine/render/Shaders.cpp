// The renderer's shaders. Lighting is deliberately simple (one sun, Lambert, ambient, emission,
// linear fog) so Mesa's software rasteriser keeps a playable frame rate.
#include "engine/render/Shaders.h"

namespace eng::Shaders {

// Each string is one complete GLSL ES 3.00 stage, and a vertex stage links with a fragment stage
// through `out` and `in` variables of the same name and type, so a change to one must be made in
// its partner. The mesh stages take a model matrix from attributes 4 to 7, which lets one call
// draw many instances, and the shadow pass reads the same locations. `#version` has to open the
// source, so not even a newline may precede it. Here normals use the inverse transpose to stay
// perpendicular under uneven scale: with scale (2,1,1), normal (1,1,0) becomes (0.5,1,0).
const char* const kStandardVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 aM0;
layout(location = 5) in vec4 aM1;
layout(location = 6) in vec4 aM2;
layout(location = 7) in vec4 aM3;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec2 uUVScale;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out vec4 vLight;
void main() {
    mat4 model = mat4(aM0, aM1, aM2, aM3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
    vUV = aUV * uUVScale;
    vLight = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Shadow() treats points outside the map as lit and averages four depth comparisons: with strength
// 0.7 and two of four lit, it returns 0.65. The depth bias grows from 0.0008 facing the sun to
// 0.0033 at grazing angles, to stop surfaces shadowing themselves. Back faces flip the normal so
// both sides can be lit. Burn darkens to at most 15% before emission and damage are added, so
// those still glow on a burnt surface. Fog comes last and covers them too: uFog holds start, end
// and switch, so start 50, end 150 and distance 75 keep 75% of the colour.
const char* const kStandardFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in vec4 vLight;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec4 uDamage;
uniform float uBurn;
uniform float uVisibility;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uShadowOn;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uCamPos;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;

float Shadow(vec3 n) {
    if (uShadowOn == 0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
    float ref = p.z - (0.0008 + 0.0025 * slope);
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.6, -0.6) * uShadowTexel, ref));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.6, -0.6) * uShadowTexel, ref));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.6, 0.6) * uShadowTexel, ref));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.6, 0.6) * uShadowTexel, ref));
    return mix(1.0 - uShadowStrength, 1.0, lit * 0.25);
}

void main() {
    vec4 base = uColor * vColor * texture(uTex, vUV);
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float ndl = max(dot(n, -uSunDir), 0.0);
        float shadow = ndl > 0.0 ? Shadow(n) : 1.0;
        rgb *= uAmbient + uSunColor * ndl * shadow;
    }
    rgb *= 1.0 - 0.85 * clamp(uBurn, 0.0, 1.0);
    rgb += uEmission + uDamage.rgb * clamp(uDamage.a, 0.0, 1.0);
    if (uFog.z > 0.5) {
        float d = length(vWorld - uCamPos);
        float keep = clamp((uFog.y - d) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        rgb = mix(uFogColor, rgb, keep);
    }
    fragColor = vec4(rgb, base.a * uVisibility);
}
)";

// Multiplies in the same light space as vLight in the standard vertex stage; the two must agree,
// or the depths compared there would belong to different points.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aM0;
layout(location = 5) in vec4 aM1;
layout(location = 6) in vec4 aM2;
layout(location = 7) in vec4 aM3;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * (mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0));
}
)";

// The empty body is enough because depth is written without any colour output. Nothing is
// discarded, so a mesh casts its full outline whatever its texture's alpha.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex buffer: IDs 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the whole screen. Its depth equals a buffer cleared to 1, so the depth test must accept equal
// values.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn after the opaque world, only where it left the clear
}
)";

// The view ray runs between the unprojected near and far points, which suits perspective and
// orthographic cameras alike. In the gradient, exponents below 1 make the colour change fastest
// near the horizon: at d.y = 0.25 it is already about 47% of the way to uTop. In the other branch
// uSeed shifts the hash and tilts the band, so equal seeds repeat the same sky. Stars() allows at
// most one star per cell, kept in the cell's middle half, and `share` is the fraction of cells
// that get one; it rises inside the band.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform int uKind;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSeed;
uniform vec3 uTint;
out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.1, 0.2, 0.3) + uSeed * 0.0137);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

float Stars(vec3 d, float scale, float share) {
    vec3 p = d * scale;
    vec3 cell = floor(p);
    float h = Hash(cell);
    if (h > share) return 0.0;
    vec3 at = vec3(Hash(cell + 1.7), Hash(cell + 3.1), Hash(cell + 5.3)) * 0.5 + 0.25;
    float dist = length(fract(p) - at);
    float bright = 0.5 + 0.5 * Hash(cell + 7.7);
    return bright * smoothstep(0.14, 0.0, dist);
}

void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c;
    if (uKind == 0) {
        c = d.y >= 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.55)) : mix(uHorizon, uBottom, pow(-d.y, 0.4));
        float s = max(dot(d, -uSunDir), 0.0);
        c += uSunColor * (pow(s, 900.0) * 3.0 + pow(s, 24.0) * 0.3);
    } else {
        vec3 bandNormal = normalize(vec3(0.35 + fract(uSeed * 0.113) - 0.5, 1.0, 0.25));
        float band = exp(-pow(dot(d, bandNormal) * 3.5, 2.0));
        float cloud = Noise(d * 3.0) * 0.6 + Noise(d * 7.0) * 0.3 + Noise(d * 17.0) * 0.1;
        c = vec3(0.006, 0.008, 0.02) + uTint * (band * cloud * 0.55 + cloud * cloud * 0.08);
        float stars = Stars(d, 90.0, 0.35 + 0.4 * band) + Stars(d, 190.0, 0.25 + 0.4 * band) * 0.7 + Stars(d, 40.0, 0.12) * 1.5;
        c += vec3(stars) * mix(vec3(1.0), uTint * 0.5 + 0.6, 0.3);
    }
    fragColor = vec4(c, 1.0);
}
)";

// Converts pixels with y down to clip space with y up: on a 1280x720 uScreen, (320,180) becomes
// (-0.5,0.5).
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Alpha is multiplied along with colour, so texture alpha 0.5 under vertex alpha 0.5 gives 0.25.
const char* const kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

// Untextured quads (plain panels, gradient backdrops): no texture read per pixel.
const char* const kQuadPlainFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The corners of a quad share aCenter and are pushed apart along uRight and uUp in world space, so
// the quad lies in the plane of those two vectors whatever its position. Size has no uniform and
// must already be in aCorner.
const char* const kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aCenter + uRight * aCorner.x + uUp * aCorner.y, 1.0);
}
)";

// Draws a soft disc without a texture: alpha is full at the centre, half at vUV (0.75,0.5) and
// zero from the edge midpoints outwards. The clamp keeps the corners, where r is about 1.41, from
// going negative.
const char* const kBillboardFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUV - 0.5) * 2.0;
    float a = clamp(1.0 - r, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * a * a * (3.0 - 2.0 * a));
}
)";

}  // namespace eng::Shaders
