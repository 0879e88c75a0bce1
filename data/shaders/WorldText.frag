in vec2 vUv;
flat in vec4 vColor;
// The value of the distance field at the edge, and the pixels to one unit of the field.
flat in vec2 vEdge;

uniform sampler2D uFont;

out vec4 oColor;

void main() {
    oColor = vColor * clamp((texture(uFont, vUv).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
}
