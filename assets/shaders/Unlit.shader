// Unlit colour: _DiffuseColor x _MainTexture x vertex colour, with distance fog when _Fog is 1.
#pragma queue Opaque
#pragma property _DiffuseColor color 1 1 1 1
#pragma property _MainTexture tex2d white
#pragma property _MainTexture_ST vector 1 1 0 0
#pragma property _Fog float 1

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec4 u_fogColor;
uniform vec2 u_fogRange;

#pragma pass Forward
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec4 _MainTexture_ST;
out vec3 v_worldPos;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_uv = a_uv * _MainTexture_ST.xy + _MainTexture_ST.zw;
  v_color = a_color;
  gl_Position = u_viewProj * world;
}
#endif
#ifdef FRAGMENT
uniform vec4 _DiffuseColor;
uniform sampler2D _MainTexture;
uniform float _Fog;
in vec3 v_worldPos;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 c = _DiffuseColor * texture(_MainTexture, v_uv) * v_color;
  float dist = length(u_cameraPos - v_worldPos);
  float fog = _Fog * u_fogColor.a *
              clamp((dist - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
  o_color = vec4(mix(c.rgb, u_fogColor.rgb, fog), c.a);
}
#endif
