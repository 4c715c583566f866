/*
 * Holds the GLSL of the three programs as plain data, which Program::Use compiles in variants. The
 * linking code puts the version, the defines, the vertex attributes and the output `pixel` in
 * front, so the texts use `position`, `normal`, `uv`, `color` and `pixel` without declaring them.
 * Each `features` list must keep the order of the bits in Shaders.h: DECAL stands third because
 * kDecal is 4.
 */
#include "engine/render/gl/Shaders.h"

// All textures and all results are premultiplied.
namespace nuvo::gl {

// The outline offset is scaled by clip w, which the perspective divide cancels, so its width on
// screen does not shrink with distance. Texels are divided by their alpha to be lit as straight
// colours, with a floor of .002 against division by zero, and multiplied by opacity at the end.
// With `covering` 0, a base of .8 at opacity .5 gives .4 with alpha 0, which blending purely adds.
// Vertex alpha is opacity when UNLIT; otherwise it says how far the tint and print colour that
// vertex.
const ProgramSource kSurfaceShader{
    .vertex = R"(
uniform mat4 toClip;
uniform mat3 normalToView;
uniform vec4 tiling;
uniform float outline;  // In the mesh's units for each unit of distance.
out vec3 viewNormal;
out vec2 meshUv, tiledUv;
out vec4 vertexColor;
void main() {
  gl_Position = toClip * vec4(position, 1.);
#ifdef OUTLINE
  gl_Position += toClip * vec4(normal * outline * gl_Position.w, 0.);
#endif
  viewNormal = normalToView * normal;
  meshUv = uv;
  tiledUv = uv * tiling.xy + tiling.zw;
  vertexColor = color;
})",
    .fragment = R"(
uniform sampler2D mainMap, printMap, decalMap, paintMap;
uniform vec4 tint;     // Straight alpha.
uniform vec4 finish;   // Shade, gloss and rim.
uniform float solid;     // 1 ignores all alpha.
uniform float covering;  // 0 only adds light.
in vec3 viewNormal;
in vec2 meshUv, tiledUv;
in vec4 vertexColor;

vec3 Over(vec4 top, vec3 bottom) { return top.rgb + bottom * (1. - top.a); }

// The light goes with the camera, so a doll looks her best from every side. Shadows are a tint, never grey.
vec3 Shade(vec3 base) {
  vec3 n = normalize(gl_FrontFacing ? viewNormal : -viewNormal);
  float lit = smoothstep(.18, .6, dot(n, normalize(vec3(-.5, .45, .75))));
  vec3 shaded = mix(base, base * mix(base, vec3(1.), .55) * vec3(.88, .78, .90), (1. - lit) * finish.x);
  shaded += finish.z * .16 * smoothstep(.62, .95, 1. - n.z) * smoothstep(-.1, .1, n.x) * vec3(1., .92, .95);
#ifdef GLOSSY
  shaded += finish.y * .20 * (1. - smoothstep(.02, .10, abs(n.y - .52))) * smoothstep(.2, .7, n.z);
#endif
  return shaded;
}

void main() {
  vec4 texel = vec4(1.);
#ifdef TEXTURED
  texel = texture(mainMap, tiledUv, -.5);
#endif
#ifdef CUTOUT
  if (texel.a < .5) discard;
#endif
  vec3 base = texel.rgb / max(texel.a, .002) * vertexColor.rgb;
  float opacity = texel.a * tint.a;

#ifdef UNLIT
  base *= tint.rgb;
  opacity *= vertexColor.a;
#else
  vec3 cloth = tint.rgb;
#ifdef PRINTED
  cloth = Over(texture(printMap, tiledUv), cloth);
#endif
  base *= mix(vec3(1.), cloth, vertexColor.a);
#ifdef DECAL
  base = Over(texture(decalMap, meshUv), base);
#endif
#ifdef PAINTED
  base = Over(texture(paintMap, meshUv), base);
#endif
#ifdef OUTLINE
  base = base * (base + .2) * vec3(.52, .40, .48) + vec3(.09, .03, .08);
#else
  base = min(Shade(base), 1.);
#endif
#endif

  pixel = vec4(base, covering) * max(opacity, solid);
})",
    .features = {"TEXTURED", "PRINTED", "DECAL", "PAINTED", "CUTOUT", "UNLIT", "OUTLINE", "GLOSSY"},
};

// Scaling z by 0 would put everything at the middle of the depth range. A picture shrunk to half
// its size would sample level 1; the bias of -.7 makes that .3, mostly the full-size level. The
// vertex colour must be premultiplied too, or the product would not be.
const ProgramSource kFlatShader{
    .vertex = R"(
uniform mat4 toClip;
uniform float depthScale;
out vec2 mapUv;
out vec4 vertexColor;
void main() {
  gl_Position = toClip * vec4(position, 1.);
  gl_Position.z *= depthScale;
  mapUv = uv;
  vertexColor = color;
})",
    // Pictures are baked at twice their size, and look sharper shrunk from that than from the next level.
    .fragment = R"(
uniform sampler2D map;
in vec2 mapUv;
in vec4 vertexColor;
void main() {
#ifdef UNTEXTURED
  pixel = vertexColor;
#else
  pixel = texture(map, mapUv, -.7) * vertexColor;
#endif
})",
    .features = {"UNTEXTURED"},
};

// Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), a strip that fills the
// viewport without any vertex data. A window of (0, 0, .5, .25) makes the last corner sample (.5,
// .25).
const ProgramSource kScreenShader{
    .vertex = R"(
uniform vec4 window;  // The part of the pictures that fills the viewport.
out vec2 mapUv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(corner * 2. - 1., -1., 1.);
  mapUv = window.xy + corner * window.zw;
})",
    .fragment = R"(
uniform sampler2D map, otherMap;
uniform float share;
in vec2 mapUv;
void main() {
  pixel = texture(map, mapUv);
#ifdef MIXED
  pixel = mix(texture(otherMap, mapUv), pixel, share);
#endif
})",
    .features = {"MIXED"},
};

}  // namespace nuvo::gl
