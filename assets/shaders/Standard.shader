// Lit surface: one directional light, hemisphere ambient, a Blinn-Phong highlight, a
// reflection from "_ReflectionMap" (car windows), paint and glow from "_EmissionColor",
// linear distance fog, and the sun's shadow (u_shadowParams.x: strength, 0 for none).
// Surface colour = _MainTexture x vertex colour x a colour that is _DiffuseColor painted
// over by _EmissionColor as far as its alpha says: car paint (alpha 1) is the body's colour
// whatever _DiffuseColor holds; the default alpha 0 leaves _DiffuseColor. _Glow of the paint
// is added unlit, so paint stays vivid in shade; a _Glow of 1 or more reads as a light.
#pragma queue Opaque
#pragma property _DiffuseColor color 1 1 1 1
#pragma property _EmissionColor color 0 0 0 0
#pragma property _Glow float 0.15
#pragma property _MainTexture tex2d white
#pragma property _MainTexture_ST vector 1 1 0 0
#pragma property _ReflectionMap cube gray
#pragma property _Reflectivity float 0
#pragma property _Glossiness float 0.25

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec4 u_fogColor;  // rgb, a = 1 when fog is on
uniform vec2 u_fogRange;  // start, end (metres)
uniform mat4 u_shadowMatrix;
uniform vec4 u_shadowParams;  // strength, texel size, depth bias, normal offset (m)

#pragma pass Forward
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec4 _MainTexture_ST;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * _MainTexture_ST.xy + _MainTexture_ST.zw;
  v_color = a_color;
  gl_Position = u_viewProj * world;
}
#endif
#ifdef FRAGMENT
uniform vec4 _DiffuseColor;
uniform vec4 _EmissionColor;
uniform float _Glow;
uniform sampler2D _MainTexture;
uniform samplerCube _ReflectionMap;
uniform float _Reflectivity;
uniform float _Glossiness;
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2DShadow u_shadowMap;

// 1 lit .. 0 in shadow: nine hardware-filtered taps two texels apart (soft, stable edges),
// fading out towards the edge of the shadow box.
float SunLight(vec3 worldPos, vec3 n, float ndl) {
  if (u_shadowParams.x <= 0.0 || ndl <= 0.0) return 1.0;
  vec4 sc = u_shadowMatrix * vec4(worldPos + n * u_shadowParams.w, 1.0);
  vec3 p = sc.xyz / sc.w;
  vec2 edge = min(p.xy, 1.0 - p.xy);
  float inside = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
  if (inside <= 0.0 || p.z >= 1.0) return 1.0;
  float t = u_shadowParams.y * 2.0;
  float z = p.z - u_shadowParams.z;
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) lit += texture(u_shadowMap, vec3(p.xy + vec2(x, y) * t, z));
  lit /= 9.0;
  return 1.0 - u_shadowParams.x * inside * (1.0 - lit);
}

void main() {
  vec3 n = normalize(v_normal);
  vec3 toEye = u_cameraPos - v_worldPos;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 1e-4);
  vec4 tex = texture(_MainTexture, v_uv);
  float paint = clamp(_EmissionColor.a, 0.0, 1.0);
  vec3 base = mix(_DiffuseColor.rgb, _EmissionColor.rgb, paint) * tex.rgb * v_color.rgb;
  float alpha = _DiffuseColor.a * tex.a * v_color.a;

  vec3 l = -u_lightDir;
  float ndl = max(dot(n, l), 0.0);
  float sun = SunLight(v_worldPos, n, ndl);
  vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
  vec3 color = base * (ambient + u_lightColor * (ndl * sun));
  vec3 h = normalize(l + v);
  float shininess = mix(8.0, 160.0, _Glossiness);
  color += u_lightColor * (_Glossiness * pow(max(dot(n, h), 0.0), shininess) * step(0.0, ndl) * sun);
  color += base * paint * _Glow;

  float fresnel = 0.25 + 0.75 * pow(1.0 - max(dot(n, v), 0.0), 3.0);
  vec3 reflected = texture(_ReflectionMap, reflect(-v, n)).rgb;
  color = mix(color, reflected, clamp(_Reflectivity * fresnel, 0.0, 1.0));

  float fog = u_fogColor.a * clamp((dist - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
  o_color = vec4(mix(color, u_fogColor.rgb, fog), alpha);
}
#endif
