#pragma once

#include "platform/UI/RectTransform.h"

namespace Platform {

/// Keeps its element's active children in a row, a column or a grid, from the top left. It owns their
/// anchors and positions; a child without a `RectTransform` is left alone.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind layoutKind, float gap = 0.0f) : kind(layoutKind), spacing(gap) {}

    Kind kind;
    float spacing;
    /// Kept free at the sides, and at the top and bottom.
    Vector2 padding;
    /// Where the children gather when there is room to spare: 0 is left or bottom, 1 right or top.
    Vector2 alignment{0.5f, 0.5f};
    /// A grid's cells are as large as its largest child.
    int columns = 3;
    /// The children take the full height of a row, or the full width of a column.
    bool stretchesAcross = false;
    /// The children share the length of a row or column equally.
    bool sharesLength = false;
    /// The element becomes as long as its children need: a row in width, the others in height.
    bool fitsContent = false;

    /// Happens by itself when enabled and late in every frame.
    void Arrange();

private:
    void OnEnabled() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

    void ArrangeLine(Axis axis);
    void ArrangeGrid();
    /// The room inside the padding, after fitting the element to `length` along the axis if it should.
    Vector2 Room(Axis axis, float length);

    /// Only valid within `Arrange`.
    std::vector<RectTransform*> _items;
};

} // namespace Platform
