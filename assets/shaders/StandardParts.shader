// The Standard surface for up to 16 parts drawn in one go (PartBatch): each vertex names its
// part in a_uv.x (merged parts carry no texture); u_parts[i] moves part i from the batch's
// bind space to the world (rigid, so its upper 3x3 also turns the normals), and the part's
// material values come from u_partDiffuse / u_partEmission / u_partParams (glow,
// reflectivity, glossiness, and which map the part reflects: 0 _ReflectionMap,
// 1 _ReflectionMap2, 2 Standard's flat grey). Lighting, reflection, fog and shadow as in
// Standard.
#pragma queue Opaque
#pragma property _ReflectionMap cube gray
#pragma property _ReflectionMap2 cube gray

uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec4 u_fogColor;  // rgb, a = 1 when fog is on
uniform vec2 u_fogRange;  // start, end (metres)
uniform mat4 u_shadowMatrix;
uniform vec4 u_shadowParams;  // strength, texel size, depth bias, normal offset (m)
uniform mat4 u_parts[16];
uniform vec4 u_partDiffuse[16];
uniform vec4 u_partEmission[16];
uniform vec4 u_partParams[16];

#pragma pass Forward
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec3 v_worldPos;
out vec3 v_normal;
out vec4 v_color;
flat out int v_part;
void main() {
  int part = clamp(int(a_uv.x + 0.5), 0, 15);
  mat4 m = u_parts[part];
  vec4 world = m * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_normal = mat3(m) * a_normal;
  v_color = a_color;
  v_part = part;
  gl_Position = u_viewProj * world;
}
#endif
#ifdef FRAGMENT
uniform samplerCube _ReflectionMap;
uniform samplerCube _ReflectionMap2;
in vec3 v_worldPos;
in vec3 v_normal;
in vec4 v_color;
flat in int v_part;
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
  vec4 _DiffuseColor = u_partDiffuse[v_part];
  vec4 _EmissionColor = u_partEmission[v_part];
  float _Glow = u_partParams[v_part].x;
  float _Reflectivity = u_partParams[v_part].y;
  float _Glossiness = u_partParams[v_part].z;
  vec3 n = normalize(v_normal);
  vec3 toEye = u_cameraPos - v_worldPos;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 1e-4);
  float paint = clamp(_EmissionColor.a, 0.0, 1.0);
  vec3 base = mix(_DiffuseColor.rgb, _EmissionColor.rgb, paint) * v_color.rgb;
  float alpha = _DiffuseColor.a * v_color.a;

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
  vec3 r = reflect(-v, n);
  float map = u_partParams[v_part].w;
  vec3 reflected = mix(texture(_ReflectionMap, r).rgb, texture(_ReflectionMap2, r).rgb,
                       step(0.5, map));
  reflected = mix(reflected, vec3(0.5), step(1.5, map));
  color = mix(color, reflected, clamp(_Reflectivity * fresnel, 0.0, 1.0));

  float fog = u_fogColor.a * clamp((dist - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
  o_color = vec4(mix(color, u_fogColor.rgb, fog), alpha);
}
#endif
