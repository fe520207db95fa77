// The sky behind everything: a vertical gradient, or a cube map when _UseCube is 1. The sun
// sits where the light comes from, a disc (_Sun.x: cosine of its radius) in a halo (_Sun.y).
#pragma property _SkyTop vector 0.22 0.42 0.78 1
#pragma property _SkyHorizon vector 0.66 0.76 0.88 1
#pragma property _SkyBottom vector 0.3 0.3 0.32 1
#pragma property _UseCube float 0
#pragma property _SkyCube cube gray
#pragma property _Sun vector 0.9997 0.35 0 0

uniform mat4 u_invViewProj;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;

#pragma pass Sky
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef VERTEX
out vec3 v_dir;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 nearPoint = u_invViewProj * vec4(p, -1.0, 1.0);
  vec4 farPoint = u_invViewProj * vec4(p, 1.0, 1.0);
  v_dir = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
#endif
#ifdef FRAGMENT
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _SkyBottom;
uniform float _UseCube;
uniform samplerCube _SkyCube;
uniform vec4 _Sun;
in vec3 v_dir;
out vec4 o_color;
void main() {
  vec3 d = normalize(v_dir);
  vec3 c = d.y >= 0.0 ? mix(_SkyHorizon.rgb, _SkyTop.rgb, sqrt(d.y))
                      : mix(_SkyHorizon.rgb, _SkyBottom.rgb, sqrt(-d.y));
  if (_UseCube > 0.5) c = texture(_SkyCube, d).rgb;
  float toSun = dot(d, -normalize(u_lightDir));
  vec3 sun = min(u_lightColor, vec3(1.6));
  if (_Sun.y > 0.0) {
    c += sun * (_Sun.y * pow(max(toSun, 0.0), 24.0) + 0.12 * _Sun.y * pow(max(toSun, 0.0), 4.0));
    c = mix(c, sun * 1.4, smoothstep(_Sun.x - 0.00012, _Sun.x + 0.00012, toSun));
  }
  o_color = vec4(c, 1.0);
}
#endif
