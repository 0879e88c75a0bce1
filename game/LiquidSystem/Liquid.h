#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PotionEvents.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/MeshRenderer.h"

namespace Korvale::Game {

/// Drives the liquid shader of its object's mesh: the height of the surface, and how it sloshes when the
/// object moves.
class Liquid final : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float MaxWobble = 0.03f;
    float WobbleSpeedMove = 1.0f;
    /// How far the surface lies below the middle of the mesh, in world units.
    float fillAmount = 0.5f;
    /// `fillAmount` when full (x) and when empty (y).
    Vector2 fillMinMax;
    float Recovery = 1.0f;
    float Thickness = 1.0f;
    float CompensateShapeAmount = 0.0f;

    /// Shares are 0 for empty and 1 for full.
    void Fill(float val);
    void AddFillAmount(float percentage) { Fill(percentage); }
    /// Moves the surface without changing what `GetFillAmount` gives.
    void SetFillAmountWithAnimation(float percentage);
    float GetFillAmount() const { return _currentFillAmount; }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnPotionChanged(Sender sender, const PotionHandlerEvent& event);
    void Slosh(float delta);
    void UpdateFillPosition(float delta);
    float LowestVertexY() const;

    const Mesh* mesh = nullptr;
    Ref<MeshRenderer> rend;
    Vector3 lastPos;
    Vector3 velocity;
    Quaternion lastRot;
    Vector3 angularVelocity;
    /// Tilts of the surface along x and z.
    Vector2 wobbleAmount;
    Vector2 wobbleAmountToAdd;
    float sinewave = 0.0f;
    float time = 0.5f;
    Vector3 comp;
    float _currentFillAmount = 0.0f;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
