#include "platform/UI/Pointers.h"

#include <map>
#include <utility>

#include "platform/UI/Canvas.h"
#include "platform/UI/Control.h"
#include "platform/UI/Element.h"
#include "platform/UI/ScrollView.h"

namespace Platform::Pointers {
namespace {

/// Reference pixels that a press in a scroll view may wander and still be a click.
constexpr float kDragThreshold = 10.0f;

using Notice = void (PointerHandler::*)(const PointerEvent&);

/// The nearest enabled scroll view at or above an object in its canvas, along that axis or any.
ScrollView* ScrollViewAround(const SceneObject& start, std::optional<Axis> axis = {}) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        auto* view = object->Find<ScrollView>();
        if (view && view->IsEnabled() && view->axis == axis.value_or(view->axis)) return view;
        if (object->Has<Canvas>()) break;
    }
    return nullptr;
}

/// One pointer on the screens, from going down to coming up.
class Press {
public:
    Press(const PointerInput& pointer, const Element& element)
        : _event{pointer.pointerId, pointer.position, pointer.position} {
        if (!element.isInteractable) return;
        _handlers = element.Handlers();
        if (_handlers.empty()) return;
        _holder = _handlers.front()->Object();
        ScrollView* view = ScrollViewAround(*_holder);
        if (view) view->velocity = {};
        _mayScroll = view && !dynamic_cast<PointerHandler&>(*_handlers.front()).KeepsDrags();
    }

    void Begin() { Send(&PointerHandler::OnPointerDown); }

    void MoveTo(Vector2 position) {
        ReleaseIfLost();
        if (!_holder || position == _event.position) return;
        if (_mayScroll && !ChooseScrollView(position - _event.pressPosition)) return;
        _event.delta = position - _event.position;
        _event.position = position;
        if (!std::exchange(_isDragging, true)) Send(&PointerHandler::OnBeginDrag);
        Send(&PointerHandler::OnDrag);
    }

    void End(const PointerInput& pointer) {
        MoveTo(pointer.position);
        _event.position = pointer.position;
        _event.delta = {};
        const bool isClick = _mayClick && !pointer.isCancelled && IsOverHolder();
        SendRelease();
        if (isClick) Send(&PointerHandler::OnClick);
    }

    /// When its element is switched off or gone, the pointer does nothing more until it comes up.
    void ReleaseIfLost() {
        if (_handlers.empty() || IsHolderShown()) return;
        SendRelease();
        _handlers.clear();
        _holder = nullptr;
    }

private:
    bool IsHolderShown() const {
        const Canvas* canvas = _holder ? _holder->FindInParents<Canvas>() : nullptr;
        return canvas && canvas->IsEnabled() && std::ranges::any_of(_handlers, [](const auto& handler) {
                   return handler && handler->IsActiveAndEnabled();
               });
    }

    bool IsOverHolder() const {
        if (!_holder) return false;
        const std::optional<Element> element = Element::At(_event.position);
        return element && element->isInteractable && element->object->IsWithin(*_holder);
    }

    /// False until the pointer has travelled far enough to tell which way it is going.
    bool ChooseScrollView(Vector2 travel) {
        if (glm::length(travel) < kDragThreshold * Canvas::ScaleFactor()) return false;
        _mayScroll = false;
        const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
        ScrollView* view = ScrollViewAround(*_holder, axis);
        if (!view) view = ScrollViewAround(*_holder);
        if (!view) return true;
        _mayClick = false;
        if (&view->Object() == _holder.Get()) return true;

        const Ref<SceneObject> viewObject = view->Object();
        SendRelease();
        _holder = viewObject;
        _handlers = _holder ? Element::Of(*_holder).Handlers() : std::vector<Ref<Component>>();
        Begin();
        return true;
    }

    void SendRelease() {
        if (std::exchange(_isDragging, false)) Send(&PointerHandler::OnEndDrag, true);
        Send(&PointerHandler::OnPointerUp, true);
    }

    /// A release also reaches handlers that were switched off meanwhile, so that none is left holding on.
    void Send(Notice notice, bool isRelease = false) const {
        for (const Ref<Component>& handler : _handlers) {
            if (!handler) continue;
            const auto* control = dynamic_cast<const Control*>(handler.Get());
            const bool isListening = handler->IsActiveAndEnabled() && (!control || control->IsInteractable());
            if (!isListening && !isRelease) continue;
            Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*notice)(_event); });
        }
    }

    PointerEvent _event;
    Ref<SceneObject> _holder;
    std::vector<Ref<Component>> _handlers;
    bool _mayScroll = false;
    bool _mayClick = true;
    bool _isDragging = false;
};

/// By pointer id. A pointer that is down and not here is unclaimed.
std::map<int, Press> presses;

void StartPress(const PointerInput& pointer) {
    const auto pressed = Element::At(pointer.position);
    const TextReceiver* field = pressed ? pressed->object->FindInParents<TextReceiver>() : nullptr;
    if (field != Input::KeyboardHolder().Get()) Input::GiveKeyboardTo(nullptr);

    // Ending the edit may have changed the screen.
    if (const auto element = Element::At(pointer.position)) {
        presses.insert_or_assign(pointer.pointerId, Press(pointer, *element)).first->second.Begin();
    } else {
        OnUnclaimed()(pointer);
    }
}

void Route(const PointerInput& pointer) {
    const auto press = presses.find(pointer.pointerId);
    if (pointer.phase == PointerInput::Phase::Down) {
        StartPress(pointer);
    } else if (press == presses.end()) {
        OnUnclaimed()(pointer);
    } else if (pointer.phase == PointerInput::Phase::Move) {
        press->second.MoveTo(pointer.position);
    } else {
        presses.extract(press).mapped().End(pointer);
    }
}

} // namespace

Event<const PointerInput&>& OnUnclaimed() {
    static Event<const PointerInput&> event;
    return event;
}

void Update() {
    for (auto& [id, press] : presses) press.ReleaseIfLost();
    Input::Deliver(Route);
}

} // namespace Platform::Pointers
