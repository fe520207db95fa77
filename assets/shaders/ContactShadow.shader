// The soft dark patch under a car where the sky's light cannot reach (contact shadow).
// Drawn on a flat Plane or Quad under the car whose UVs run 0..1: darkest in the middle,
// fading out towards a rounded rectangle's rim; _Strength is the darkness at the centre.
#pragma queue 2950
#pragma property _Strength float 0.65
#pragma property _Softness float 0.35

uniform mat4 u_model;
uniform mat4 u_viewProj;

#pragma pass Shadow
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
out float v_alpha;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_alpha = a_color.a;
  gl_Position = u_viewProj * world;
}
#endif
#ifdef FRAGMENT
uniform float _Strength;
uniform float _Softness;
in vec2 v_uv;
in float v_alpha;
out vec4 o_color;
void main() {
  vec2 q = abs(v_uv - vec2(0.5)) * 2.0;
  float d = length(max(q - vec2(1.0 - _Softness), 0.0)) / max(_Softness, 1e-3);
  float a = _Strength * v_alpha * (1.0 - smoothstep(0.0, 1.0, d));
  o_color = vec4(0.0, 0.0, 0.0, a);
}
#endif
