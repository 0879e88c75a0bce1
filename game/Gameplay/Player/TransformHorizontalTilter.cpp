/*
 * Compares the object's position with the last one kept, takes the angle of that move from
 * straight ahead, and eases the rotation toward it, held within maxTilt on either side.
 */
#include "game/Gameplay/Player/TransformHorizontalTilter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"

namespace Korvale::Game {
namespace {

constexpr float kSmallestMove = 0.01f;

} // namespace

void TransformHorizontalTilter::OnCreated() {
    _pos = Object().Position();
}

void TransformHorizontalTilter::OnFrame() {
    const Vector3 move = Object().Position() - _pos;
    const Vector3 direction = glm::length(move) < kSmallestMove ? kForward : Normalized(move);
    const float bearing = SignedAngle(kForward, direction, kUp);

    float goal = 0.0f;
    if (std::abs(bearing) < minTilt) {
        // Returning before _pos is updated holds the angle and lets the move add up from the old
        // position.
        if (Time::Now() - _lastTiltedTime <= minTiltDuration) return;
        _tilted = false;
    } else {
        if (!std::exchange(_tilted, true)) _lastTiltedTime = Time::Now();
        goal = std::clamp(bearing, -maxTilt, maxTilt);
    }

    _pos = Object().Position();
    // At 60 frames a second and speed 4, this covers about 1/15 of what is left.
    _angle = Lerp(_angle, goal, angularLerpSpeed * Time::Delta());
    Object().SetRotation(AngleAxis(_angle, kUp));
}

} // namespace Korvale::Game
