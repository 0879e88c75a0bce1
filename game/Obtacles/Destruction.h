#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Audio/Sound.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// The look of an obstacle that falls apart: it sheds parts at random, so that the share of them that is
/// left follows the obstacle's health.
class Destruction : public Component {
public:
    void OnHit(float percentage);
    int PartsLeft() const { return static_cast<int>(_parts.size()); }

protected:
    bool IsWhole() const { return PartsLeft() == _partAmount; }
    /// Knocks a part up and toward the character, with a sound of its own.
    void Knock(SceneObject& part, const Sound& sound, float volume) const;
    /// Blows a part away from below, leaving an effect where it was.
    void Blast(SceneObject& part, const Template& effect) const;

private:
    void OnEnabled() override;
    virtual std::vector<Ref<SceneObject>> GatherParts() const { return Object().CopyOfChildren(); }
    /// Called for each hit that finds parts left, before any is shed.
    virtual void OnStruck() {}
    virtual void Shed(SceneObject& part) = 0;

    std::vector<Ref<SceneObject>> _parts;
    int _partAmount = 0;
};

/// A wall whose bricks clatter off.
class BrickDestruction final : public Destruction {
public:
    std::vector<Sound> audioClips;

private:
    void Shed(SceneObject& part) override;
};

/// A block of ice whose shards tinkle off.
class IceDestruction final : public Destruction {
public:
    Sound iceAudio;

private:
    void Shed(SceneObject& part) override;
};

/// Boards that splinter. Its children are the boards, and their children with rigid bodies the parts.
class PlankDestruction final : public Destruction {
public:
    Template plankParticle;

private:
    std::vector<Ref<SceneObject>> GatherParts() const override;
    void OnStruck() override;
    void Shed(SceneObject& part) override;
};

/// A thicket whose branches snap.
class NaturalBranches final : public Destruction {
public:
    Template branchParticle;

private:
    void OnStruck() override;
    void Shed(SceneObject& part) override;
};

/// Vines that draw back along their object's z axis.
class LongWines final : public Destruction {
public:
    Template WineParticle;

private:
    void OnStruck() override;
    void Shed(SceneObject& part) override;
};

} // namespace Korvale::Game
