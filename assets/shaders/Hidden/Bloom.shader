// Glow around the brightest pixels (lamps, lights, nitro). Pass 0 keeps what is brighter
// (by luminance) than _Threshold (0..1), scaled by _Intensity, averaging four source texels (it draws into
// a smaller target); pass 1 blurs along _Direction (texels); pass 2 adds the result onto the
// scene.
#pragma property _MainTexture tex2d black
#pragma property _Threshold float 0.75
#pragma property _Intensity float 0.8
#pragma property _Direction vector 1 0 0 0

#ifdef VERTEX
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#pragma pass Bright
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef FRAGMENT
uniform sampler2D _MainTexture;
uniform float _Threshold;
uniform float _Intensity;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec2 t = 1.0 / vec2(textureSize(_MainTexture, 0));
  vec3 c = 0.25 * (texture(_MainTexture, v_uv + vec2(-t.x, -t.y)).rgb +
                   texture(_MainTexture, v_uv + vec2(t.x, -t.y)).rgb +
                   texture(_MainTexture, v_uv + vec2(-t.x, t.y)).rgb +
                   texture(_MainTexture, v_uv + vec2(t.x, t.y)).rgb);
  // By luminance: white lamps and nitro glow, brightly painted bodies do not.
  float bright = dot(c, vec3(0.2126, 0.7152, 0.0722));
  float keep = max(bright - _Threshold, 0.0) / max(1.0 - _Threshold, 0.01);
  o_color = vec4(c * keep * _Intensity, 1.0);
}
#endif

#pragma pass Blur
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef FRAGMENT
uniform sampler2D _MainTexture;
uniform vec4 _Direction;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec2 step = _Direction.xy / vec2(textureSize(_MainTexture, 0));
  vec3 c = texture(_MainTexture, v_uv).rgb * 0.227;
  c += (texture(_MainTexture, v_uv + step * 1.385).rgb +
        texture(_MainTexture, v_uv - step * 1.385).rgb) * 0.316;
  c += (texture(_MainTexture, v_uv + step * 3.231).rgb +
        texture(_MainTexture, v_uv - step * 3.231).rgb) * 0.07;
  o_color = vec4(c, 1.0);
}
#endif

#pragma pass Add
#pragma blend additive
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef FRAGMENT
uniform sampler2D _MainTexture;
in vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = vec4(texture(_MainTexture, v_uv).rgb, 1.0);
}
#endif
