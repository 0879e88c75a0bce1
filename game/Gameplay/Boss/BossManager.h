#pragma once

#include <algorithm>
#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Prelude.h"
#include "platform/Animation/AnimationClip.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// The boss area behind the last chests. The number of bosses beaten picks the boss, the road and the
/// buildings.
class BossManager final : public SceneSingleton<BossManager> {
public:
    static constexpr char PassedBossAmountPrefsKey[] = "PassedBossAmount";

    Ref<SceneObject> drosk;
    /// `bosses`, `Roads` and `Buildings` each hold at least one object, and show one at a time.
    std::vector<Ref<SceneObject>> bosses;
    std::vector<Ref<SceneObject>> Roads;
    std::vector<Ref<SceneObject>> Buildings;
    /// Where the character stands for the cinematic, and how it is turned.
    Ref<SceneObject> playerBossTransform;
    static inline const Vector3 kCinematicAngles{13.0f, -13.0f, 35.0f};
    std::vector<Ref<SceneObject>> objectToHidesWhenCollide;

    /// At the win these get the trigger "Die", `animation` plays `animationClip`, and `ps` burst.
    std::vector<Ref<Animator>> anims;
    Ref<ClipPlayer> animation;
    const AnimationClip* animationClip = nullptr;
    std::vector<Ref<ParticleSystem>> ps;
    Ref<SceneObject> keepEgPopUp;

    /// Never negative.
    int PassedBossAmount() const { return std::max(_passedBossAmount.Value(), 0); }
    void SetPassedBossAmount(int amount) { _passedBossAmount.SetValue(amount); }
    void Debug() { CountBoss(); }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void SwitchBoss();
    void OnBossEnd();
    void WinScreen();
    void CountBoss();
    void ShowCurrentOf(const std::vector<Ref<SceneObject>>& variants) const;
    Routine Arrive(Ref<SceneObject> player);

    PrefsEntryInt _passedBossAmount{PassedBossAmountPrefsKey};
    bool _hasArrived = false;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
