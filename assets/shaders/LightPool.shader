// A pool of lamp light on the road, added over what lies beneath (night streets fake their
// street lights with these instead of dynamic lights). Drawn on a flat Plane or Quad whose
// UVs run 0..1: _DiffuseColor x _Intensity at the centre, falling off smoothly to nothing at
// the rim, and fading out with the fog.
#pragma queue 2900
#pragma property _DiffuseColor color 1 0.78 0.45 1
#pragma property _Intensity float 0.6

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec4 u_fogColor;
uniform vec2 u_fogRange;

#pragma pass Pool
#pragma blend additive
#pragma zwrite off
#pragma cull off
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec3 v_worldPos;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  // A hair above the road so it never fights the surface it lies on.
  world.y += 0.015;
  v_worldPos = world.xyz;
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProj * world;
}
#endif
#ifdef FRAGMENT
uniform vec4 _DiffuseColor;
uniform float _Intensity;
in vec3 v_worldPos;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  float r = length(v_uv - vec2(0.5)) * 2.0;
  float pool = pow(clamp(1.0 - r, 0.0, 1.0), 1.6);
  float dist = length(u_cameraPos - v_worldPos);
  float fog = u_fogColor.a * clamp((dist - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
  o_color = vec4(_DiffuseColor.rgb * v_color.rgb * (_Intensity * pool * (1.0 - fog)), 1.0);
}
#endif
