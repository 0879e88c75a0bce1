/*
 * Sizes and positions an element's active children in a line or a grid, again late in every frame,
 * so positions set elsewhere do not last. `Arrange` gathers the children into `_items`; the line
 * or grid pass measures them, asks `Room` for the space and then places them. Positions are
 * counted from the parent's middle, which is why the children's anchors are moved there first.
 */
#include "platform/UI/Layout.h"

#include "platform/UI/Element.h"

namespace Platform {
namespace {

/// Puts an item's middle at `centre`, counted from its parent's middle.
void PlaceAt(RectTransform& item, Vector2 centre) {
    // With size 100 and pivot 0, the pivot lands 50 before the centre.
    item.SetAnchoredPosition(centre + item.sizeDelta * (item.pivot - 0.5f));
}

/// The middle of something of `size` that is aligned within `room`.
Vector2 Aligned(Vector2 size, Vector2 room, Vector2 alignment) {
    return (room - size) * (alignment - 0.5f);
}

} // namespace

void Layout::Arrange() {
    _items.clear();
    for (SceneObject* child : Object().Children()) {
        RectTransform* item = child->IsActiveSelf() ? child->Find<RectTransform>() : nullptr;
        if (!item) continue;
        // A nested layout that fits its content settles first, because its new size is measured
        // here.
        if (auto* inner = child->Find<Layout>(); inner && inner->fitsContent) inner->Arrange();
        // The size must be read before the anchors meet, or a stretched item would lose the part
        // of it that comes from its parent.
        if (item->anchorMin != item->anchorMax) item->sizeDelta = item->Size();
        item->anchorMin = item->anchorMax = Vector2(0.5f);
        _items.push_back(item);
    }
    if (kind == Kind::Grid) {
        ArrangeGrid();
    } else {
        ArrangeLine(kind == Kind::Row ? Axis::Horizontal : Axis::Vertical);
    }
}

void Layout::ArrangeLine(Axis axis) {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    const auto count = static_cast<float>(_items.size());
    const float gaps = spacing * std::max(count - 1.0f, 0.0f);
    float length = gaps;
    for (const RectTransform* item : _items) length += item->sizeDelta[along];
    const Vector2 room = Room(axis, length);
    if (sharesLength) length = room[along];

    // y points up, so a column runs in the negative direction.
    const float direction = axis == Axis::Horizontal ? 1.0f : -1.0f;
    float cursor = Aligned(Vector2(length), room, alignment)[along] - direction * length * 0.5f;
    // In a centred row, sizes 100 and 50 with spacing 10 start at -80 and get the centres -30 and
    // 55.
    for (RectTransform* item : _items) {
        Vector2& size = item->sizeDelta;
        if (sharesLength) size[along] = (length - gaps) / count;
        if (stretchesAcross) size[across] = room[across];
        Vector2 centre = Aligned(size, room, alignment);
        centre[along] = cursor + direction * size[along] * 0.5f;
        PlaceAt(*item, centre);
        cursor += direction * (size[along] + spacing);
    }
}

void Layout::ArrangeGrid() {
    const int count = static_cast<int>(_items.size());
    const int width = std::max(columns, 1);
    Vector2 cell;
    for (const RectTransform* item : _items) cell = glm::max(cell, item->sizeDelta);
    const Vector2 step = cell + spacing;
    // Rows round up: 7 items in 3 columns need (7 + 2) / 3 = 3. The clamp keeps an empty grid from
    // a negative height.
    const Vector2 block = glm::max(step * Vector2(width, (count + width - 1) / width) - spacing, 0.0f);

    const Vector2 rightAndDown{1.0f, -1.0f};
    const Vector2 room = Room(Axis::Vertical, block.y);
    const Vector2 first = Aligned(block, room, alignment) - (block - cell) * 0.5f * rightAndDown;
    for (int i = 0; i < count; ++i)
        PlaceAt(*_items[i], first + step * Vector2(i % width, i / width) * rightAndDown);
}

Vector2 Layout::Room(Axis axis, float length) {
    auto* transform = Object().Find<RectTransform>();
    Vector2 size = transform ? transform->Size() : Element::Of(Object()).rect.size;
    if (fitsContent && transform) {
        const int along = static_cast<int>(axis);
        // The padding added here is taken off again below, so the caller gets back exactly
        // `length`.
        size[along] = length + 2.0f * padding[along];
        transform->SetSize(size);
    }
    return size - 2.0f * padding;
}

} // namespace Platform
