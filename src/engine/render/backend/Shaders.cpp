/*
 * Holds the GLSL text for both stages, with preprocessor switches that decide which steps a
 * program contains. The vertex stage places each corner and hands its attributes on; the fragment
 * stage samples the artwork, shades it with the field if there is one, then applies tint, clip and
 * mask. Colours stay premultiplied along the way, so fading multiplies all four channels at once.
 * The `out` variables of the first source and the `in` variables of the second must agree in name,
 * type and `flat`, or linking fails.
 */
#include "engine/render/backend/Shaders.h"

namespace engine {

// Position.z serves as the clip-space w, and Position.xy is already multiplied by it. On a screen
// 800 wide, x = 400 with z = 1 gives 400 * 2 / 800 - 1 = 0, the centre; x = 800 with z = 2 gives 0
// as well. Clip is scaled from screen units to framebuffer pixels, to be compared with
// gl_FragCoord: with a viewport at 100 that is 1600 wide, a clip edge at 200 lands on 100 + 200 *
// 2 = 500. Flat outputs are taken from one vertex of each triangle, so all its corners should
// carry equal values.
const char* const VertexShaderSource = R"(
uniform vec2 ScreenSize;
uniform vec4 Viewport;

layout(location = 0) in vec3 Position;
layout(location = 1) in vec4 Image;
layout(location = 2) in vec4 Field;
layout(location = 3) in vec4 Tint;
layout(location = 4) in vec4 Clip;
layout(location = 5) in vec4 MainColor;
layout(location = 6) in vec4 OutlineColor;
layout(location = 7) in vec4 Edge;
layout(location = 8) in vec4 Surface;
layout(location = 9) in vec4 Grade;
layout(location = 10) in vec4 Sources;
layout(location = 11) in vec4 Mask;

out vec4 coordinates, tint;
out vec2 place;
flat out vec2 layers;
flat out vec4 clip, mainColor, outlineColor, edge, surface, grade, sources, mask;

void main() {
    // The constant depth cuts away only what is behind the camera.
    gl_Position = vec4(Position.xy * 2.0 / ScreenSize - Position.z, -0.001, Position.z);
    coordinates = vec4(Image.xy, Field.xy);
    layers = vec2(Image.z, Field.z);
    place = vec2(Image.w, Field.w);
    tint = Tint;
    clip = Viewport.xyxy + Clip * (Viewport.zw / ScreenSize).xyxy;
    mainColor = MainColor;
    outlineColor = OutlineColor;
    edge = Edge;
    surface = Surface;
    grade = Grade;
    sources = Sources;
    mask = Mask;
}
)";

// Cover is one half where the field equals the threshold, and edge.x sets how steep it is: at 10
// it climbs from 0 to 1 within 0.05 either side. Shaded divides by alpha to recover plain colour,
// with a floor of 0.002 against division by zero. Uncoloured, or a finish whose switch is off,
// falls through to the pale grey at the end of Finished. The shine starts centred on -0.2 and ends
// on 1.3 as surface.z goes from 0 to 1, so it is out of sight at both ends. Clips include their
// lower edges but not their upper ones.
const char* const FragmentShaderSource = R"(
precision highp float;

uniform mediump sampler2DArray Images;
uniform mediump sampler2DArray Fields;
uniform mediump sampler2D Masks;
uniform highp vec4 Viewport;
// Goes from 0 to 1 and starts again.
uniform float Shimmer;

in vec4 coordinates, tint;
in vec2 place;
flat in vec2 layers;
flat in vec4 clip, mainColor, outlineColor, edge, surface, grade, sources, mask;
out vec4 result;

const float Plain = 0.0, Cardboard = 1.0, Foil = 2.0, Gold = 3.0, Raised = 4.0, Uncoloured = 5.0;

vec3 Ramp(vec3 t) {
    t = clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

float Ramp(float t) {
    return Ramp(vec3(t)).x;
}

// From 0 to 1 and back, once in each unit.
float Wave(float t) {
    return Ramp(abs(fract(t) * 2.0 - 1.0));
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

float Cover(float field, float from) {
    return Ramp((field - from) * edge.x + 0.5);
}

// How the rim of the silhouette is lit, from -1 to 1.
float Bevel(float field, float lightward) {
    return (field - lightward) * 10.0 * Ramp((0.72 - field) * 5.0);
}

// Each finish is worked out only in programs that draw it, since a software rasteriser pays for every branch.
vec3 Finished(vec3 art, float field, float lightward) {
    float finish = surface.w;
    float paper = clamp((Brightness(art) - 0.22) / 0.75, 0.0, 1.0);
    float border = 1.0 - Cover(field, edge.y);
    // Metals take their sheen partly from the screen, so that it slides over them as they move.
    float sheen = place.x * 0.55 + place.y * 0.85 + dot(gl_FragCoord.xy, vec2(0.9, 0.5)) / Viewport.z - Shimmer;
    float glint = Wave(sheen * 2.0);
    glint *= glint * glint;

#ifdef FINISH
    if (finish == Cardboard) {
        vec3 kraft = vec3(0.875, 0.69, 0.455) * (0.965 + 0.055 * Wave(place.x * 15.0) - 0.07 * border);
        return mix(vec3(0.47, 0.28, 0.12), kraft, paper);
    }
    if (finish == Foil) {
        vec3 rainbow = Ramp(abs(fract(sheen + vec3(0.0, 0.333, 0.667)) * 2.0 - 1.0) * 1.3);
        vec3 foil = mix(mix(vec3(0.42, 0.5, 0.72), vec3(1.0), rainbow), vec3(1.0), 0.4 * glint + 0.25 * border);
        return mix(vec3(0.3, 0.18, 0.58), foil, paper);
    }
#endif
#ifdef RELIEF
    float bevel = Bevel(field, lightward);
    if (finish == Gold) {
        vec3 gold = mix(vec3(0.97, 0.64, 0.05), vec3(1.0, 0.86, 0.22), Wave(sheen));
        gold = mix(gold, vec3(1.0, 0.98, 0.76), 0.7 * glint) + bevel * vec3(0.06, 0.12, 0.16);
        return mix(vec3(0.55, 0.27, 0.02), gold, paper);
    }
    if (finish == Raised) {
        float lit = bevel * (1.0 - border);
        float gloss = 0.12 * Ramp((place.y - 0.3 * place.x - 0.25) * 2.5);
        return mix(art * (1.0 + 0.24 * min(lit, 0.0)), vec3(1.0), 0.6 * max(lit, 0.0) * lit + gloss);
    }
#endif
    return mix(vec3(0.62, 0.6, 0.7), vec3(1.0), Ramp(Brightness(art) * 1.15 + 0.05));
}

vec4 Shaded(vec4 image) {
    float field = textureLod(Fields, vec3(coordinates.zw, layers.y), 0.0).r;
    vec3 art = mix(vec3(1.0), image.rgb / max(image.a, 0.002), sources.x);
    float alpha = sources.y * image.a + sources.z * Cover(field, edge.z);
    // Where an outline's field reaches past the artwork's own edge, the outline fills the gap.
    float gap = sources.x * sources.z * alpha * (1.0 - image.a);
    alpha -= gap;

    float shadow = 0.0;
#if defined(FINISH) || defined(RELIEF)
    if (surface.w != Plain) {
#ifdef RELIEF
        float lightward = textureLod(Fields, vec3(coordinates.zw + surface.xy, layers.y), 0.0).r;
#else
        float lightward = field;
#endif
        art = Finished(art, field, lightward);
#ifdef RELIEF
        if (surface.w == Raised && surface.xy != vec2(0.0))
            shadow = 0.32 * Ramp((lightward - 0.38) * 5.0);
#endif
    }
#endif
#ifdef GRADE
    art = mix(art, mix(vec3(1.0), vec3(0.16, 0.13, 0.27), clamp(art * 1.3 - 0.3, 0.0, 1.0)), grade.x);
#endif

    vec4 color = vec4(art, 1.0) * alpha * mainColor;
    color += outlineColor * (Cover(field, edge.w) - Cover(field, edge.z) + gap);
#ifdef RELIEF
    color += vec4(0.1, 0.07, 0.2, 1.0) * shadow * (1.0 - color.a);
#endif

#if defined(GRADE) || defined(TONE)
    color.rgb = mix(vec3(Brightness(color.rgb)), color.rgb, grade.y);
#endif
#ifdef GRADE
    float along = (place.x + 1.0 - place.y) * 0.5 - (surface.z * 1.5 - 0.2);
    float shine = 0.8 * Ramp(2.2 - abs(along) * 26.0) + 0.55 * Ramp(1.6 - abs(along + 0.125) * 60.0);
    color.rgb = mix(color.rgb, vec3(color.a), max(shine, grade.z));
#endif
    return color;
}

void main() {
#if defined(WRITES)
    result = vec4(1.0 / 255.0);
#elif defined(FLOOR)
    result = textureLod(Images, vec3(coordinates.xy, layers.x), 0.0) * mainColor * tint;
#else
#ifdef IMAGE
    vec4 image = textureLod(Images, vec3(coordinates.xy, layers.x), 0.0);
#else
    vec4 image = vec4(0.0);
#endif
#ifdef FIELD
    vec4 color = Shaded(image) * tint;
#else
    vec4 color = image * mainColor * tint;
#endif
#ifdef CLIPPED
    vec2 inClip = step(clip.xy, gl_FragCoord.xy) * (1.0 - step(clip.zw, gl_FragCoord.xy));
    color *= inClip.x * inClip.y;
#endif
#ifdef DRAWING_MASKS
    result = mask * color.a;
#else
#ifdef MASKED
    color *= sources.w + dot(mask, textureLod(Masks, (gl_FragCoord.xy - Viewport.xy) / Viewport.zw, 0.0));
#endif
    result = vec4(color.rgb, color.a * grade.w);
#endif
#endif
}
)";

} // namespace engine
