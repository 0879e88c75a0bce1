#include "Sky.glsl"

layout(location = 0) in vec2 aScreen;
layout(location = 1) in vec3 aDirection;

out vec3 vColor;

void main() {
    vColor = Sky(normalize(aDirection));
    gl_Position = vec4(aScreen, 1.0, 1.0);
}
