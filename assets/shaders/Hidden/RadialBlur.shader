// The race camera's speed blur. Pass 0 smears _MainTexture towards _BlurCenter (a share of
// the distance set by _BlurFactor); pass 1 mixes the sharp _MainTexture with the blurred
// _BlurTex by _LerpFactor (0 sharp, 1 fully blurred).
#pragma property _MainTexture tex2d white
#pragma property _BlurTex tex2d white
#pragma property _BlurFactor float 1
#pragma property _BlurCenter vector 0.5 0.5 0 0
#pragma property _LerpFactor float 0.5

#ifdef VERTEX
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#pragma pass Blur
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef FRAGMENT
uniform sampler2D _MainTexture;
uniform float _BlurFactor;
uniform vec4 _BlurCenter;
in vec2 v_uv;
out vec4 o_color;
const int kSamples = 10;
void main() {
  vec2 toCenter = _BlurCenter.xy - v_uv;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) {
    float t = float(i) / float(kSamples) * 0.1 * _BlurFactor;
    sum += texture(_MainTexture, v_uv + toCenter * t);
  }
  o_color = sum / float(kSamples);
}
#endif

#pragma pass Mix
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef FRAGMENT
uniform sampler2D _MainTexture;
uniform sampler2D _BlurTex;
uniform float _LerpFactor;
in vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = mix(texture(_MainTexture, v_uv), texture(_BlurTex, v_uv), _LerpFactor);
}
#endif
