#include "content/Kit/Elements.h"

#include "content/Kit/Flourishes.h"

namespace Content::Kit {
namespace {

Image& AddShape(SceneObject& parent, std::string name, const Place& place, Color color, const Shape& shape) {
    auto& image = AddElement(parent, std::move(name), place).Add<Image>();
    image.color = color;
    image.shape = shape;
    return image;
}

SceneObject& AddLayout(SceneObject& parent, std::string name, const Place& place, Layout::Kind kind,
                       float spacing) {
    return AddElement(parent, std::move(name), place).Add<Layout>(kind, spacing).Object();
}

} // namespace

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    return parent.AddChild(std::move(name)).Add<Canvas>(sortOrder).Object();
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Place& place) {
    return place.ApplyTo(parent.AddChild(std::move(name))).Object();
}

Label& AddLabel(SceneObject& parent, std::string text, const Place& place, float size, Color color,
                TextAlignment alignment) {
    auto& label = AddElement(parent, "Label", place).Add<Label>();
    label.SetText(std::move(text));
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    return label;
}

Label& AddNote(SceneObject& parent, std::string text, const Place& place, float size, Color color,
               TextAlignment alignment) {
    Label& note = AddLabel(parent, std::move(text), place, size, color, alignment);
    note.outlineWidth = 0.0f;
    note.wraps = true;
    return note;
}

Image& AddIcon(SceneObject& parent, Sprite sprite, const Place& place) {
    auto& icon = AddElement(parent, "Icon", place).Add<Image>();
    icon.sprite = std::move(sprite);
    return icon;
}

Image& AddPatch(SceneObject& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    return AddShape(parent, std::move(name), place, color, {.cornerRadius = cornerRadius});
}

Image& AddCard(SceneObject& parent, std::string name, const Place& place, Color color) {
    return AddShape(
        parent, std::move(name), place, color,
        {.cornerRadius = 20.0f, .borderWidth = kOutline, .shade = kSoftShade, .lip = 6.0f, .gloss = 0.22f});
}

Image& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& panel = AddShape(parent, std::move(name), place, color,
                            {.cornerRadius = 32.0f,
                             .borderWidth = kOutline + 1.0f,
                             .shade = kSoftShade,
                             .lip = 10.0f,
                             .gloss = 0.2f,
                             .shadow = 16.0f});
    panel.blocksPointer = true;
    return panel;
}

Label& AddTag(SceneObject& parent, std::string text, const Place& place, Color color) {
    Image& tag = AddShape(parent, "Tag", place, color,
                          {.cornerRadius = kRound, .borderWidth = kOutline, .shade = kShade, .gloss = 0.35f});
    return AddLabel(tag.Object(), std::move(text), Fill(9, 4, 9, 4), kSmallText);
}

SceneObject& AddBadge(SceneObject& parent, std::string name, Vector2 offset) {
    Label& mark = AddTag(parent, "!", At({1, 1}, {32, 32}, offset), kRed);
    mark.fontSize = kBodyText;
    return Pulse(mark.Object().Parent()->SetName(std::move(name)), 0.18f);
}

PillParts AddPill(SceneObject& parent, std::string name, const Place& place, Sprite icon, std::string text) {
    const float height = place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : kTouchSize;
    SceneObject& pill = AddElement(parent, std::move(name), place);
    AddShape(pill, "Back", Fill(height * 0.3f, 3, 0, 3), kNight.WithAlpha(0.9f),
             {.cornerRadius = kRound, .borderWidth = kOutline, .shade = kShade, .gloss = 0.15f});
    Label& label = AddLabel(pill, std::move(text), Fill(height + 4.0f, 4, 14, 4), height * 0.56f);
    return {pill, AddIcon(pill, std::move(icon), At({0, 0.5f}, Vector2(height * 1.12f), {height * 0.5f, 0})),
            label};
}

BarParts AddBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& bar =
        AddShape(parent, std::move(name), place, kNight, {.cornerRadius = kRound, .borderWidth = kOutline})
            .Object();
    Image& fill = AddShape(bar, "Fill", Fill(kOutline), color,
                           {.cornerRadius = kRound, .shade = kShade, .gloss = 0.45f});
    return {bar, fill, AddLabel(bar, "", Fill(8, 2, 8, 2), kSmallText)};
}

Slider& AddProgress(SceneObject& parent, std::string name, const Place& place, Color color) {
    const BarParts bar = AddBar(parent, std::move(name), place, color);
    auto& slider = bar.object.Add<Slider>();
    slider.SetInteractable(false);
    slider.fill = bar.fill;
    return slider;
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return AddLayout(parent, std::move(name), place, Layout::Kind::Row, spacing);
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return AddLayout(parent, std::move(name), place, Layout::Kind::Column, spacing);
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Place& place, int columns, float spacing) {
    SceneObject& grid = AddLayout(parent, std::move(name), place, Layout::Kind::Grid, spacing);
    grid.Get<Layout>().columns = columns;
    return grid;
}

} // namespace Content::Kit
