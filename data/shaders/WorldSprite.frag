in vec2 vUv;
// Premultiplied; with less alpha than that, it adds light.
in vec4 vColor;

uniform sampler2D uPicture;

out vec4 oColor;

void main() {
    oColor = texture(uPicture, vUv) * vColor;
}
