/*
 * Steers and drives the demo's cart by one frame's share of its speeds.
 */
#include "framework/Packages/UpgradeSystem/Demo/Player.h"

#include "platform/Time/Time.h"

namespace Korvale::Varnel::UpgradeSystem::Demo {

void Player::MoveInDirection(Vector3 direction) {
    SceneObject& cart = Object();
    // At 90 degrees a second, a 0.02 second frame turns the cart at most 1.8 degrees.
    cart.SetRotation(RotateTowards(cart.Rotation(), LookRotation(direction), AngularSpeed * Time::Delta()));
    cart.Translate(cart.Forward() * Speed * Time::Delta());
}

} // namespace Korvale::Varnel::UpgradeSystem::Demo
