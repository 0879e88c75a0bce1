#include "game/LiquidSystem/Liquid.h"

#include <cmath>

#include "platform/Diagnostics/Log.h"
#include "platform/Time/Time.h"

namespace Korvale::Game {
namespace {

constexpr float kFastestResponse = 10.0f;
constexpr float kVerticalInfluence = 0.2f;
constexpr float kCompensationRate = 10.0f;
constexpr float kNoTurn = 1023.5f / 1024.0f;

Vector3 AngularVelocity(Quaternion from, Quaternion to, float delta) {
    const Quaternion turn = to * glm::inverse(from);
    if (std::abs(turn.w) > kNoTurn) return {};
    const float halfAngle = std::acos(std::abs(turn.w));
    const float gain = std::copysign(2.0f * halfAngle, turn.w) / (std::sin(halfAngle) * delta);
    return std::isfinite(gain) ? Vector3(turn.x, turn.y, turn.z) * gain : Vector3();
}

} // namespace

void Liquid::Fill(float val) {
    _currentFillAmount = val;
    SetFillAmountWithAnimation(val);
}

void Liquid::SetFillAmountWithAnimation(float percentage) {
    fillAmount = fillMinMax.y - (fillMinMax.y - fillMinMax.x) * percentage;
}

void Liquid::OnEnabled() {
    _subscriptions.Add(this, &Liquid::OnPotionChanged);
}

void Liquid::OnFirstFrame() {
    rend = Object().Get<MeshRenderer>();
    mesh = rend->mesh;
    Fill(0.0f);
    for (const std::string& keyword : rend->material.keywords) Log::Info(keyword);
}

void Liquid::OnFrame() {
    const float delta = updateMode == UpdateMode::Normal ? Time::Delta() : Time::RealDelta();
    time += delta;
    if (fillAmount == fillMinMax.y) {
        wobbleAmount = {};
    } else if (delta != 0.0f) {
        Slosh(delta);
    }
    rend->material.SetFloat("_WobbleX", wobbleAmount.x);
    rend->material.SetFloat("_WobbleZ", wobbleAmount.y);
    UpdateFillPosition(delta);
    lastPos = Object().Position();
    lastRot = Object().Rotation();
}

void Liquid::OnPotionChanged(Sender, const PotionHandlerEvent& event) {
    Object().Get<MeshRenderer>().material = event.potion.potionMaterial;
}

void Liquid::Slosh(float delta) {
    wobbleAmountToAdd = Lerp(wobbleAmountToAdd, Vector2(), delta * Recovery);
    const float pulse = 2.0f * kPi * WobbleSpeedMove;
    const float response =
        std::min(std::max(glm::length(velocity) + glm::length(angularVelocity), Thickness), kFastestResponse);
    sinewave = Lerp(sinewave, std::sin(time * pulse), delta * response);
    wobbleAmount = wobbleAmountToAdd * sinewave;

    velocity = (lastPos - Object().Position()) / delta;
    angularVelocity = AngularVelocity(lastRot, Object().Rotation(), delta);
    const Vector2 push = Vector2(velocity.x + angularVelocity.z, velocity.z + angularVelocity.x) +
                         (kVerticalInfluence * velocity.y + angularVelocity.y);
    wobbleAmountToAdd += glm::clamp(push * MaxWobble, -MaxWobble, MaxWobble);
}

void Liquid::UpdateFillPosition(float delta) {
    const Vector3 middle = Object().TransformPoint(mesh->GetBounds().Center());
    float depth = fillAmount;
    if (CompensateShapeAmount > 0.0f) {
        const Vector3 aboveLowest = middle - kUp * LowestVertexY();
        comp = delta == 0.0f ? aboveLowest : Lerp(comp, aboveLowest, delta * kCompensationRate);
        depth -= comp.y * CompensateShapeAmount;
    }
    rend->material.SetVector("_FillAmount", Vector4(middle - Object().Position() - kUp * depth, 0.0f));
}

float Liquid::LowestVertexY() const {
    std::optional<float> lowest;
    for (const Vector3& vertex : mesh->Vertices()) {
        const float y = Object().TransformPoint(vertex).y;
        lowest = std::min(lowest.value_or(y), y);
    }
    return lowest.value_or(0.0f);
}

} // namespace Korvale::Game
