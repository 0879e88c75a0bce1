layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;

uniform mat4 uViewProjection;

out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vEdge;

void main() {
    vUv = aUv;
    vColor = aColor;
    vEdge = aEdge;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
