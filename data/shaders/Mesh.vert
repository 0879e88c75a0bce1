// All light but the highlight is worked out here, which keeps the pixels cheap.
#include "Sky.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGlowGloss;
layout(location = 4) in mat3x4 iToWorld;
layout(location = 7) in vec4 iColor;
// Glow, flash, how much it covers what is behind it, and an outline's width.
layout(location = 8) in vec4 iStyle;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uKeyDirection;
uniform vec4 uKeyColor;
uniform vec4 uFillColor;
uniform vec4 uBounceColor;
uniform vec4 uRimColor;
// Both are a start and the reciprocal of a length.
uniform vec2 uFog;
uniform vec2 uMist;

out vec4 vColor;
// The sky behind it, and how far it is into the fog.
out vec4 vFog;
// The normal's offset from that of the brightest highlight, and the highlight's strength.
out vec4 vShine;

#ifdef BLENDED
flat out float vCover;
#endif
#if defined(PATTERNED) || defined(LIQUID)
out vec2 vSurface;
#endif
#ifdef PATTERNED
// Tiling, offset and how far a stripe bends back at its sides.
uniform vec3 uPattern;
#endif
#ifdef LIQUID
// The plane of the surface.
uniform vec4 uLevel;
#endif

void main() {
    vec3 position = vec4(aPosition, 1.0) * iToWorld;
    mat3 turn = mat3(iToWorld);
    vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
    vec3 normal = normalize((aNormal / max(squaredScale, 1e-12)) * turn);
    vec3 toEye = normalize(uEye - position);

    vec4 paint = aColor * iColor;
    float glow = min(aGlowGloss.x + iStyle.x, 1.0);
    float key = smoothstep(-0.25, 1.0, dot(normal, uKeyDirection));
    vec3 light = mix(uBounceColor.rgb, uFillColor.rgb, normal.y * 0.5 + 0.5) + uKeyColor.rgb * key;
    vec3 color = paint.rgb * light;
    // Shade deepens a colour instead of greying it.
    color *= mix(0.72 + 0.34 * paint.rgb / max(max(paint.r, paint.g), max(paint.b, 0.01)), vec3(1.0), key);
    // Floors are seen at a grazing angle all the time, and would be washed out by a rim.
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * (1.0 - smoothstep(0.85, 1.0, normal.y));
    color += uRimColor.rgb * (0.4 + 0.6 * paint.rgb) * uRimColor.a * rim;
    color = mix(mix(color, paint.rgb, glow), vec3(1.0), iStyle.y);

#ifdef OUTLINE
    // Pushed away from the eye, so that it shows around the whole figure and not between its shapes.
    position += (normal - toEye * 2.0) * iStyle.w;
    color = iColor.rgb;
    paint.a = iColor.a;
#endif
#ifdef BLENDED
    // Glass looks thicker toward its edges.
    paint.a += paint.a * (1.0 - paint.a) * rim * 2.0 * (1.0 - glow);
    vCover = iStyle.z;
#endif
#ifdef PATTERNED
    vSurface = vec2(aPosition.z * uPattern.x + uPattern.y, aPosition.x * abs(uPattern.x) * uPattern.z);
#endif
#ifdef LIQUID
    vSurface = vec2(dot(vec4(position, 1.0), uLevel), 0.0);
#endif

    vec3 sky = Sky(-toEye);
    float mist = clamp((uMist.x - position.y) * uMist.y, 0.0, 1.0);
    vColor = vec4(mix(color, sky, mist * 0.8), paint.a);
    gl_Position = uViewProjection * vec4(position, 1.0);
    // By depth and not by distance, as only that interpolates truly across a long face.
    vFog = vec4(sky, (gl_Position.w - uFog.x) * uFog.y);
    vShine = vec4(normal - normalize(uKeyDirection + toEye), aGlowGloss.y * (1.0 - glow) * (1.0 - mist));
}
