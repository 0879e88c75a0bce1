#include "platform/UI/WorldPin.h"

#include <algorithm>

#include "platform/Cameras/Camera.h"
#include "platform/Engine/Application.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"
#include "platform/UI/Canvas.h"

namespace Platform {
namespace {

/// In screen pixels.
constexpr float kGap = 2.0f;
/// Shares of the view's height a second.
constexpr float kDriftSpeed = 0.15f;
/// How much a pixel away from where it stood weighs against a pixel away from its place, which keeps a
/// label from hopping from side to side.
constexpr float kCalm = 40.0f;

Roster<WorldPin>& Crowd() {
    static Roster<WorldPin> pins;
    return pins;
}

std::int64_t keptApartInFrame = -1;

bool Meet(const Rect& a, const Rect& b) {
    return a.position.x < b.Max().x + kGap && b.position.x < a.Max().x + kGap &&
           a.position.y < b.Max().y + kGap && b.position.y < a.Max().y + kGap;
}

} // namespace

void WorldPin::OnEnabled() {
    if (footprint) Crowd().Join(*this, _seat);
}

void WorldPin::OnDisabled() {
    Crowd().Leave(_seat);
    _shift = Vector2(0.0f);
}

void WorldPin::OnLateFrame() {
    // The first of the crowd to come in a frame places all of it, and the others then keep to that.
    if (_seat.IsTaken() && keptApartInFrame != Time::FrameCount()) {
        keptApartInFrame = Time::FrameCount();
        KeepApart();
    }
    Place();
}

std::optional<Vector2> WorldPin::SeenAt() const {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(Object().Position()) : std::nullopt;
}

void WorldPin::Place() {
    const auto place = SeenAt();
    element->Object().SetLocalScale(place ? Object().LocalScale() : Vector3(0.0f));
    if (place) element->SetScreenPosition(*place + _shift);
}

void WorldPin::KeepApart() {
    struct Standing {
        WorldPin* pin;
        Vector2 place;
        /// The footprint where it would stand unshifted.
        Rect box;
    };
    std::vector<Standing> crowd;
    Crowd().ForEach([&](WorldPin& pin) {
        const auto place = pin.SeenAt();
        if (!place || pin.Object().LocalScale().x <= 0.0f) {
            pin._shift = Vector2(0.0f);
            return;
        }
        pin.element->Object().SetLocalScale(pin.Object().LocalScale());
        pin.element->SetScreenPosition(*place);
        crowd.push_back({&pin, *place, pin.footprint->ScreenRect()});
    });

    // Lowest first: it belongs to what is nearest, and keeps its place.
    std::ranges::stable_sort(crowd, {}, [](const Standing& standing) { return standing.place.y; });
    const float drift = kDriftSpeed * Screen::Size().y * Time::RealDelta();
    std::vector<Rect> taken;
    for (const Standing& standing : crowd) {
        const Rect& box = standing.box;
        std::vector<Rect> blocked = taken;
        if (const Ref<SceneObject>& covers = standing.pin->covers) {
            for (const SceneObject* cover : covers->Children()) {
                const auto* element = cover->Find<RectTransform>();
                if (cover->IsActiveInHierarchy() && element) blocked.push_back(element->ScreenRect());
            }
        }
        const float ceiling = Screen::Size().y - standing.pin->headroom * Canvas::ScaleFactor();
        const auto isClear = [&](Vector2 shift) {
            const Rect moved{box.position + shift, box.size};
            return std::ranges::none_of(blocked, [&](const Rect& other) { return Meet(moved, other); });
        };
        const auto fits = [&](Vector2 shift) {
            if (shift == Vector2(0.0f)) return true;
            return box.Max().y + shift.y <= ceiling && box.position.x + shift.x >= 0.0f &&
                   box.Max().x + shift.x <= Screen::Size().x;
        };

        const Vector2 last = standing.pin->_shift;
        const float away = glm::length(last);
        std::vector<Vector2> tries{Vector2(0.0f),
                                   away > drift ? last * (1.0f - drift / away) : Vector2(0.0f)};
        for (const Rect& other : blocked) {
            const float above = other.Max().y + kGap - box.position.y;
            const float left = other.position.x - kGap - box.Max().x;
            const float right = other.Max().x + kGap - box.position.x;
            const float below = other.position.y - kGap - box.Max().y;
            tries.insert(tries.end(), {{0.0f, above},
                                       {left, 0.0f},
                                       {right, 0.0f},
                                       {left, last.y},
                                       {right, last.y},
                                       {last.x, above},
                                       {0.0f, below}});
        }
        // The shortest way, since moving down covers what the tag is over, and keeping still is calmest.
        const auto cost = [&](Vector2 shift) {
            const float down = std::min(shift.y, 0.0f);
            return glm::dot(shift, shift) + 3.0f * down * down + glm::distance(shift, last) * kCalm;
        };
        std::optional<Vector2> best;
        for (const Vector2& shift : tries) {
            if (fits(shift) && isClear(shift) && (!best || cost(shift) < cost(*best))) best = shift;
        }
        if (!best) {
            // Up past everything in its way, whatever covers it there.
            best = Vector2(0.0f);
            for (auto met = taken.begin(); met != taken.end();) {
                if (Meet({box.position + *best, box.size}, *met)) {
                    best->y = met->Max().y + kGap - box.position.y;
                    met = taken.begin();
                } else {
                    ++met;
                }
            }
        }
        standing.pin->_shift = *best;
        taken.push_back({box.position + *best, box.size});
    }
}

} // namespace Platform
