uniform vec4 uZenithColor;
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
uniform vec4 uValleyColor;
uniform vec4 uSunColor;
uniform vec3 uSunDirection;

// The colour of the sky in a direction of unit length.
vec3 Sky(vec3 direction) {
    float rise = clamp(direction.y / 0.24, 0.0, 1.0);
    vec3 color = mix(uHorizonColor.rgb, uSkyColor.rgb, rise * (2.0 - rise) * 0.5 + smoothstep(0.0, 1.0, rise) * 0.5);
    color = mix(color, uZenithColor.rgb, smoothstep(0.12, 0.55, direction.y));
    color = mix(color, uValleyColor.rgb, smoothstep(0.0, 0.36, -direction.y));
    vec3 fromSun = (direction - uSunDirection) * vec3(1.0, 2.0, 1.0);
    return mix(color, uSunColor.rgb, uSunColor.a * 0.65 * exp(-16.0 * dot(fromSun, fromSun)));
}
