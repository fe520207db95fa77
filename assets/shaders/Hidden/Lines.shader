// Debug lines: vertex colours, drawn over everything (a wheel's ray runs inside the wheel,
// a collider inside its model).
uniform mat4 u_viewProj;

#pragma pass Lines
#pragma zwrite off
#pragma ztest off
#pragma cull off
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
#endif
#ifdef FRAGMENT
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
#endif
