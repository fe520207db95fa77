// Tyre marks on the road: dark, soft at the strip's edges, fading out over _FadeTime seconds
// from when each end was laid (a_uv.y, on the world clock), darker where the tyre slid harder
// (vertex alpha). a_uv.x runs 0..1 across the strip.
#pragma queue 2910
#pragma property _DiffuseColor color 0.04 0.04 0.045 0.8
#pragma property _FadeTime float 20

uniform mat4 u_viewProj;
uniform float u_time;

#pragma pass Marks
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
out float v_alpha;
uniform float _FadeTime;
void main() {
  v_uv = a_uv;
  v_alpha = a_color.a * clamp(1.0 - (u_time - a_uv.y) / max(_FadeTime, 0.01), 0.0, 1.0);
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
#endif
#ifdef FRAGMENT
uniform vec4 _DiffuseColor;
in vec2 v_uv;
in float v_alpha;
out vec4 o_color;
void main() {
  float across = 1.0 - abs(v_uv.x * 2.0 - 1.0);
  float edge = smoothstep(0.0, 0.35, across);
  o_color = vec4(_DiffuseColor.rgb, _DiffuseColor.a * v_alpha * edge);
}
#endif
