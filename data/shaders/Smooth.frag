// Softens stair steps by blurring each pixel along the edge that runs through it.
in vec2 vUv;

uniform sampler2D uScene;
uniform vec2 uPixel;

out vec4 oColor;

float Brightness(vec2 offset) {
    return dot(textureLod(uScene, vUv + offset * uPixel, 0.0).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -2.0, 2.0) * uPixel * 0.45;
    oColor = (textureLod(uScene, vUv + reach, 0.0) + textureLod(uScene, vUv - reach, 0.0)) * 0.5;
}
