// Colours are premultiplied. Screen.vert says what the inputs mean.

uniform sampler2D uTexture;

in vec2 vPoint;
in vec4 vColor;
in float vShine;
flat in vec4 vStyle;
flat in vec4 vBox;
flat in vec4 vBorder;

out vec4 oColor;

const vec3 kLipShade = vec3(0.74, 0.68, 0.80);
const float kShineStrength = 0.45;

// The distance outside the rounded rectangle when that is moved up by `rise`.
float Outside(float rise) {
    vec2 corner = abs(vPoint - vec2(0.0, rise)) - vBox.xy + vBox.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vBox.z;
}

float Coverage(float outside) {
    return clamp(0.5 - outside, 0.0, 1.0);
}

vec4 Lit(vec4 color, float amount) {
    return vec4(mix(color.rgb, color.aaa, amount), color.a);
}

float Shine() {
    return kShineStrength * clamp(2.0 - 2.0 * abs(vShine), 0.0, 1.0);
}

void main() {
#if defined(FLAT)
    oColor = vColor;
#elif defined(SHAPE)
    float outside = Outside(0.0);
    float inner = Coverage(outside + vBox.w);
    float gloss = max(inner - Coverage(Outside(-vStyle.z) + vBox.w), 0.0) * vStyle.y;
    float lip = max(inner - Coverage(Outside(vStyle.x) + vBox.w), 0.0);
    vec4 face = Lit(vColor, max(gloss, Shine()));
    face.rgb *= mix(vec3(1.0), kLipShade, lip);
    oColor = mix(vBorder, face, inner) * smoothstep(0.0, 1.0, 0.5 - outside * vStyle.w);
#elif defined(PICTURE)
    vec4 color = texture(uTexture, vPoint) * vColor;
    float light = 0.85 * dot(color.rgb, vec3(0.3, 0.55, 0.15));
    vec3 grey = light + min(light, 0.15 * color.a) * vec3(0.8, 0.8, 1.2);
    oColor = Lit(vec4(mix(color.rgb, grey, vStyle.x), color.a), Shine());
#else
    oColor = vColor * Coverage((vStyle.x - texture(uTexture, vPoint).r) * vStyle.y);
#endif
}
