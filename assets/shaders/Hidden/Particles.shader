// Billboards of the particle systems. The sprite is drawn here rather than read from a
// texture: a soft puff of smoke, a spark's streak, a flickering flame tongue or a round glow
// (a_normal.x), varied by each particle's seed (a_normal.y). Where a particle meets the
// scenery it fades over a_normal.z metres (soft particles; u_depthParams.z is 1 when the
// scene's depth is bound). Pass 0 blends by alpha, pass 1 adds.
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec4 u_fogColor;
uniform vec2 u_fogRange;
uniform float u_time;
uniform vec3 u_ambientSky;
uniform vec3 u_lightColor;

#ifdef FRAGMENT
uniform vec4 u_depthParams;  // near, far, 1 when u_depthTexture holds the scene, 0
uniform vec2 u_screenSize;
uniform highp sampler2D u_depthTexture;
in vec3 v_worldPos;
in vec3 v_params;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

float Hash(vec2 p) {
  return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}
float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x),
             mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
float LinearDepth(float d) {
  float z = d * 2.0 - 1.0;
  float n = u_depthParams.x;
  float f = u_depthParams.y;
  return 2.0 * n * f / (f + n - z * (f - n));
}

// rgb and coverage of the sprite at v_uv.
vec4 Sprite() {
  int look = int(v_params.x + 0.5);
  float seed = v_params.y;
  float r = length(v_uv);
  if (look == 1) {
    // Streak: a hot thin line, brightest along its middle.
    float across = 1.0 - abs(v_uv.x);
    float along = 1.0 - abs(v_uv.y);
    float a = across * across * smoothstep(0.0, 0.6, along);
    return vec4(mix(v_color.rgb, vec3(1.0, 0.95, 0.8), across * across * 0.6), a);
  }
  if (look == 2) {
    // Flame: a tongue narrowing upwards (v_uv.y runs out of the nozzle), a white-hot core
    // and flickering edges.
    float y = v_uv.y * 0.5 + 0.5;
    float width = mix(1.0, 0.25, y);
    float n = Noise(vec2(v_uv.x * 3.0 + seed * 17.0, y * 4.0 - u_time * 9.0 + seed * 5.0));
    float x = abs(v_uv.x) / max(width, 0.05) + (n - 0.5) * 0.6;
    float body = clamp(1.0 - x, 0.0, 1.0) * smoothstep(1.0, 0.55, y) * smoothstep(-0.05, 0.15, y);
    float core = pow(clamp(1.0 - x * 1.6, 0.0, 1.0), 2.0) * (1.0 - y);
    return vec4(mix(v_color.rgb, vec3(0.8, 0.9, 1.0), core * 0.7), body);
  }
  if (look == 3) {
    float g = clamp(1.0 - r, 0.0, 1.0);
    return vec4(v_color.rgb, g * g);
  }
  // Puff: soft and round, with billowing edges.
  float n = Noise(v_uv * 2.5 + vec2(seed * 31.0, seed * 7.0));
  float edge = clamp(1.0 - r * (0.85 + 0.3 * n), 0.0, 1.0);
  float shade = 0.82 + 0.18 * (1.0 - r) + 0.1 * (n - 0.5);
  // Smoke takes the scene's light (dim at night, warm at dusk); glowing looks do not.
  vec3 light = mix(vec3(0.9), min(u_ambientSky + u_lightColor * 0.6, vec3(1.15)), 0.6);
  return vec4(v_color.rgb * shade * light, edge * edge * (3.0 - 2.0 * edge));
}

vec4 Shade() {
  vec4 s = Sprite();
  float a = s.a * v_color.a;
  if (u_depthParams.z > 0.5 && v_params.z > 0.0) {
    float scene = LinearDepth(texture(u_depthTexture, gl_FragCoord.xy / u_screenSize).r);
    float self = LinearDepth(gl_FragCoord.z);
    a *= clamp((scene - self) / v_params.z, 0.0, 1.0);
  }
  // Fade out towards the camera, so a camera driving through smoke still sees the road.
  float dist = length(u_cameraPos - v_worldPos);
  a *= int(v_params.x + 0.5) == 0 ? clamp((dist - 1.0) / 4.0, 0.0, 1.0)
                                  : clamp((dist - 0.4) / 1.2, 0.0, 1.0);
  float fog = u_fogColor.a * clamp((dist - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
  return vec4(s.rgb, a * (1.0 - fog));
}
#endif

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec3 v_worldPos;
out vec3 v_params;
out vec2 v_uv;
out vec4 v_color;
void Pass() {
  v_worldPos = a_position;
  v_params = a_normal;
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
#endif

#pragma pass Alpha
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#ifdef VERTEX
void main() { Pass(); }
#endif
#ifdef FRAGMENT
void main() {
  o_color = Shade();
}
#endif

#pragma pass Additive
#pragma blend additive
#pragma zwrite off
#pragma cull off
#ifdef VERTEX
void main() { Pass(); }
#endif
#ifdef FRAGMENT
void main() {
  vec4 c = Shade();
  o_color = vec4(c.rgb, c.a);
}
#endif
