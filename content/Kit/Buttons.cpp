#include "content/Kit/Buttons.h"

#include "content/Kit/Icons.h"

namespace Content::Kit {
namespace {

constexpr float kUsualHeight = 76.0f;
/// Shares of a button's height.
constexpr float kLipShare = 0.105f;
constexpr float kCornerShare = 0.3f;
constexpr float kIconShare = 0.6f;

constexpr float kMaxLip = 8.0f;
constexpr float kMaxCorner = 24.0f;
constexpr float kMaxIconBesideText = 52.0f;

float HeightOf(const Place& place) {
    return place.anchorMin.y == place.anchorMax.y && place.sizeDelta.y > 0.0f ? place.sizeDelta.y
                                                                              : kUsualHeight;
}

} // namespace

ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look) {
    const float height = HeightOf(place);
    Image& body = AddPatch(parent, std::move(name), place, look.color);
    body.shape = {.cornerRadius = std::min(height * kCornerShare, kMaxCorner),
                  .borderWidth = kOutline,
                  .shade = kShade,
                  .lip = std::min(height * kLipShare, kMaxLip),
                  .gloss = 0.5f,
                  .shadow = 6.0f};
    body.blocksPointer = true;
    SceneObject& content = AddElement(body.Object(), "Content", Fill(0, 0, 0, body.shape.lip));

    const float side = std::min(height * 0.2f, kMargin);
    const float iconSize = look.icon ? std::min(height * kIconShare, kMaxIconBesideText) : 0.0f;
    Image& icon = AddIcon(content, look.icon,
                          look.text.empty() ? Fill(height * 0.13f) : Left(Vector2(iconSize), {side, 0}));
    icon.Object().SetActive(static_cast<bool>(look.icon));
    Label& label = AddLabel(content, look.text, Fill(side + iconSize * 1.1f, 5, side, 5), look.textSize);
    return {body.Object(), MakeButton(body.Object(), &content), body, content, label, icon};
}

ButtonParts AddAdvertButton(SceneObject& parent, std::string name, const Place& place, std::string text) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), place, {kViolet, Icons::kAdvert, std::move(text)});
    parts.body.shines = true;
    return parts;
}

ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place, Sprite icon,
                           Color color) {
    const ButtonParts parts = AddButton(parent, std::move(name), place, {color, std::move(icon)});
    parts.body.shape.cornerRadius = kRound;
    Fill(HeightOf(place) * 0.16f).ApplyTo(parts.icon.Object());
    return parts;
}

ButtonParts AddQuietButton(SceneObject& parent, std::string name, const Place& place, std::string text) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), place, {kDusk, {}, std::move(text), kBodyText});
    parts.body.shape = {
        .cornerRadius = kRound, .borderWidth = kOutline, .borderColor = kSlate, .shade = kShade};
    Fill().ApplyTo(parts.content);
    return parts;
}

Button& MakeButton(SceneObject& element, SceneObject* content) {
    auto& button = element.Add<Button>();
    button.sound = Sound("Click");
    button.content = content;
    return button;
}

} // namespace Content::Kit
