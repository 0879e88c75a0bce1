#pragma once

#include <vector>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// The finish line. It lays out the rows of chests behind it and keeps the best distance reached among them.
class FinishManager final : public SceneSingleton<FinishManager> {
public:
    static constexpr char CHEST_HEALTH_RANGE[] = "chestHealthAdditionEveryRow";
    static constexpr int lineOfChestsStart = 15;
    /// However many bosses are stored as beaten, so that a level stays finite.
    static constexpr int kMostLines = 75;

    /// The marker of the best distance.
    Ref<SceneObject> highScoreTable;
    /// The villain, who shrinks as the character comes nearer.
    Ref<SceneObject> drosk;
    /// These two are moved behind the last row.
    Ref<SceneObject> endingVisual;
    Ref<SceneObject> bossEndingCollider;
    float endingVisualDistanceLastChest = 60.0f;

    Ref<SceneObject> chestParent;
    /// Its root carries a `ChestParent`.
    Template chestTemplate;
    float leftChestPositionX = 3.25f;
    float ofsettBetweenChestsZ = 10.0f;
    int linesOfChestForThisLevel = lineOfChestsStart;
    int chestAdditionForEveryDefeatedBoss = 2;

    /// A row's health is `firstLineHp` plus its entry of `chestHealths`; later rows each add a random step.
    int firstLineHp = 100;
    std::vector<int> chestHealths;
    Vector2 hpIncreaseRandomness{120.0f, 160.0f};

    bool isPassedFinishLine = false;
    /// For the fanfare and the confetti.
    Event<> onPassed;

    int CountLines(int bossesBeaten) const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

    void PlaceRows();
    void PlaceRow(int row, int health, float z);
    int DrawHealthStep() const;

    Ref<SceneObject> _player;
    PrefsEntryFloat _highScore{"BestScore"};
    float _distanceToBoss = 0.0f;
    float _scaleDroskInitial = 1.0f;
};

} // namespace Korvale::Game
