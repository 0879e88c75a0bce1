in vec4 vColor;
in vec4 vFog;
in vec4 vShine;

#ifdef BLENDED
flat in float vCover;
#endif
#if defined(PATTERNED) || defined(LIQUID)
in vec2 vSurface;
// The pattern's colour, or that of the liquid's surface.
uniform vec4 uSecondColor;
#endif

out vec4 oColor;

void main() {
    float spot = max(1.0 - dot(vShine.xyz, vShine.xyz) * 5.0, 0.0);
    float shine = spot * spot * spot * vShine.w * 0.6;
    float fog = clamp(vFog.a, 0.0, 1.0);
    vec3 color = vColor.rgb;

#ifdef PATTERNED
    float phase = vSurface.x + abs(vSurface.y);
    float stripe = clamp((abs(fract(phase) - 0.5) - 0.27) / max(fwidth(phase), 1e-4) + 0.5, 0.0, 1.0);
    color = mix(color, uSecondColor.rgb, stripe * uSecondColor.a);
#endif
#ifdef LIQUID
    if (vSurface.x > 0.0) discard;
    // The inside that shows through the cut stands in for the surface.
    color = mix(color, uSecondColor.rgb, gl_FrontFacing ? smoothstep(-0.09, -0.05, vSurface.x) * 0.6 : 1.0);
#endif

#ifdef BLENDED
    color = (color + shine * min(3.0, 1.0 / max(vColor.a, 0.01))) * vColor.a;
    oColor = vec4(color, vColor.a * vCover) * (1.0 - fog);
#else
    oColor = vec4(mix(color + shine, vFog.rgb, fog), 1.0);
#endif
}
