/*
 * Answers what is visible and where a press would land, by trying points against the elements as
 * they stand now. Blockers lists the elements that take presses, and Probe looks for a point of
 * the element where CoverAt finds none of them in the way. FindReach chooses between this and
 * ProbeWorld, depending on whether the object is below a canvas. The result holds either a point
 * or an obstacle.
 */
#include "platform/UI/Inspection.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "platform/Cameras/Camera.h"
#include "platform/Engine/Application.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/Scenes.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Control.h"
#include "platform/UI/Element.h"
#include "platform/UI/ImmediateLabel.h"
#include "platform/UI/Label.h"
#include "platform/UI/ScrollView.h"

namespace Platform::Inspection {
namespace {

constexpr float kLeastOpacity = 0.01f;
/// The shares of an element's width and height at which a press is tried, the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Less than one screen pixel in either direction counts as not on view.
bool IsOnView(const Element& element) {
    const Vector2 size = element.VisibleRect().size;
    return size.x >= 1.0f && size.y >= 1.0f;
}

/// The elements that take presses, in the order they are drawn.
std::vector<Element> Blockers() {
    std::vector<Element> blockers;
    Element::ForEach([&](const Element& element) {
        if (IsOnView(element) && element.TakesPresses()) blockers.push_back(element);
    });
    return blockers;
}

/// What lies in the way of a press on the element at that point, or null.
const SceneObject* CoverAt(const Element& element, Vector2 point, const std::vector<Element>& blockers) {
    // Searched from the back, because the last one drawn is on top.
    const auto top = std::find_if(blockers.rbegin(), blockers.rend(),
                                  [&](const Element& blocker) { return blocker.Contains(point); });
    // A panel that holds the element is no obstacle to it.
    if (top == blockers.rend() || element.object->IsWithin(*top->object)) return nullptr;
    // A press on a part of it counts, unless that part keeps the press from the element's own handlers.
    const bool isPart = top->object->IsWithin(*element.object) &&
                        (!element.TakesPresses() || top->Handlers() == element.Handlers());
    // An icon on a button leads to the button's handlers and is no cover. A smaller button inside
    // it has handlers of its own and is one. If the element takes no presses itself, any part of
    // it will do.
    return isPart ? nullptr : top->object;
}

bool IsInteractable(const Element& element) {
    const auto* control = element.object->Find<Control>();
    return element.isInteractable && (!control || control->IsInteractable());
}

Reach Probe(const Element& element, const std::vector<Element>& blockers) {
    // The reasons are tried from the general to the particular, so the obstacle names the first
    // that applies. Covers are looked for only once the element is known to be visible and to
    // block the pointer.
    if (element.IsCollapsed() || element.tint.a < kLeastOpacity) return {.obstacle = "is hidden"};
    if (!IsOnView(element)) return {.obstacle = "is off screen"};
    if (!element.blocksPointer) return {.obstacle = "lets presses through"};

    const Rect area = element.VisibleRect();
    const SceneObject* firstCover = nullptr;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // Up to 25 points, row by row. For a visible area that starts at x 20 and is 100 wide,
            // x runs 70, 50, 90, 30, 110.
            const Vector2 point = area.position + area.size * Vector2(x, y);
            // VisibleRect is an upright box, so with a turned element some points fall beside it.
            if (!element.Contains(point)) continue;
            const SceneObject* cover = CoverAt(element, point, blockers);
            if (!cover) return {.point = point, .isInteractable = IsInteractable(element)};
            // The cover met first is reported, as it lies at the tried point that comes earliest,
            // usually the middle.
            if (!firstCover) firstCover = cover;
        }
    }
    return {.obstacle = firstCover ? fmt::format("is covered by {}", firstCover->Name()) : "is off screen"};
}

bool AnswersTaps(const Element& element) {
    return IsInteractable(element) &&
           std::ranges::any_of(element.Handlers(), [&](const Ref<Component>& handler) {
               // The handler must sit on the element itself. Otherwise an image inside a button
               // would be listed as well, since its presses climb to the button.
               return &handler->Object() == element.object && !dynamic_cast<const ScrollView*>(handler.Get());
           });
}

/// The last name of the path is the object's own, and the others are its ancestors', not always direct.
bool Matches(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    // Each ancestor is tried with the rest of the path, so a failed match higher up doesn't end
    // the search. For "Shop/Row3/Buy", an ancestor of Buy must be Row3 and have an ancestor Shop.
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

/// A finger picks an object of the world by its collider.
Reach ProbeWorld(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return {.obstacle = "is hidden"};
    const auto* collider = object.FindInChildren<Collider>();
    if (!collider) return {.obstacle = "is not on a canvas and has no collider"};

    const Camera* camera = Camera::Main();
    // Only the centre of the collider's bounds is tried. Elements in front of it count as covers,
    // but other colliders are not looked at.
    const auto point = camera ? camera->WorldToScreen(collider->WorldBounds().Center()) : std::nullopt;
    if (!point || !Rect{{}, Screen::Size()}.Contains(*point)) return {.obstacle = "is off screen"};
    if (const auto cover = Element::At(*point)) return {.obstacle = "is covered by " + cover->object->Name()};
    return {.point = point};
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    Element::ForEach([&](const Element& element) {
        const auto* label = element.object->FindEnabled<Label>();
        // Opacities multiply: a label at 0.05 in a group at 0.1 comes to 0.005, under the limit of
        // 0.01, and is left out.
        if (label && label->color.a * element.tint.a >= kLeastOpacity && IsOnView(element)) {
            texts.push_back(PlainText(label->Text()));
        }
    });
    for (const ImmediateLabel& label : ImmediateLabel::Shown()) texts.push_back(PlainText(label.text));
    // Done last, so that it also removes texts that held nothing but tags.
    std::erase(texts, "");
    return texts;
}

std::vector<std::string> TappableNames() {
    std::vector<std::string> names;
    const std::vector<Element> blockers = Blockers();
    // The same list supplies the candidates and the covers, since an element that takes no presses
    // can't be tapped.
    for (const Element& element : blockers) {
        if (AnswersTaps(element) && Probe(element, blockers).point) names.push_back(element.object->Name());
    }
    return names;
}

Reach FindReach(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    if (!canvas) return ProbeWorld(object);
    // Has to come before Element::Of, which also places inactive objects and would make a hidden
    // one look reachable.
    if (!object.IsActiveInHierarchy() || !canvas->IsEnabled()) return {.obstacle = "is hidden"};
    return Probe(Element::Of(object), Blockers());
}

Reach FindReach(std::string_view name) {
    std::vector<const SceneObject*> matches;
    for (const SceneObject* root : Scenes::Roots()) {
        root->ForEachInSubtree(Inactive::Include, [&](const SceneObject& object) {
            if (Matches(object, name)) matches.push_back(&object);
        });
    }
    // Of several with one name, what takes presses is meant rather than a caption or a container.
    std::stable_partition(matches.begin(), matches.end(), std::mem_fn(&SceneObject::Has<PointerHandler>));
    // The later partition weighs more. The order becomes active handlers, other active objects,
    // inactive handlers, then the rest, and being stable it keeps the scene order within each
    // group.
    std::stable_partition(matches.begin(), matches.end(), std::mem_fn(&SceneObject::IsActiveInHierarchy));
    for (const SceneObject* match : matches) {
        if (Reach reach = FindReach(*match); reach.point) return reach;
    }
    // With nothing reachable, the obstacle of the best-ranked match is reported.
    return matches.empty() ? Reach{.obstacle = "does not exist"} : FindReach(*matches.front());
}

bool IsOverUI(Vector2 screenPosition) {
    return Element::At(screenPosition).has_value();
}

} // namespace Platform::Inspection
