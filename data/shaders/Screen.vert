// Everything on the screens. One of FLAT, SHAPE, PICTURE and TEXT is defined; lengths are screen pixels.

uniform vec2 uViewSize;

layout(location = 0) in vec2 aPosition;
// SHAPE: from the shape's middle. PICTURE and TEXT: in the texture.
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;
// SHAPE: lip, gloss, the gloss's depth, the edge's sharpness. PICTURE: greyness.
// TEXT: the field's value at the edge, and pixels for each unit of the field.
layout(location = 3) in vec4 aStyle;
// SHAPE: half the size, the corner radius, the border's width; and the border's colour.
layout(location = 4) in vec4 aBox;
layout(location = 5) in vec4 aBorder;
// From the middle of the bright band, in half widths of it.
layout(location = 6) in float aShine;

out vec2 vPoint;
out vec4 vColor;
out float vShine;
flat out vec4 vStyle;
flat out vec4 vBox;
flat out vec4 vBorder;

void main() {
    gl_Position = vec4(aPosition / uViewSize * 2.0 - 1.0, 0.0, 1.0);
    vPoint = aPoint;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vShine = aShine;
    vStyle = aStyle;
    vBox = aBox;
    vBorder = vec4(aBorder.rgb * aBorder.a, aBorder.a);
}
