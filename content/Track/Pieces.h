#pragma once

#include "content/Prelude.h"
#include "platform/Data/DataNode.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Adds one entry of a level file's "pieces" under `parent`, at the entry's x and z.
SceneObject& AddPiece(SceneObject& parent, const DataNode& data);
/// Adds a piece that another one carries, and that therefore has no x and z of its own. A gate is made
/// to fit one lane.
SceneObject& AddCarriedPiece(SceneObject& parent, const DataNode& data);

// Each builder fills an object that already stands in its place. docs/levels.md lists their fields.

// Gates.cpp
void BuildGate(SceneObject& piece, const DataNode& data);
void BuildGateRow(SceneObject& piece, const DataNode& data);
void BuildWandGate(SceneObject& piece, const DataNode& data);
void BuildDoubleShot(SceneObject& piece, const DataNode& data);
void BuildDualWand(SceneObject& piece, const DataNode& data);

// Obstacles.cpp
void BuildWall(SceneObject& piece, const DataNode& data);
void BuildPillar(SceneObject& piece, const DataNode& data);
void BuildLocket(SceneObject& piece, const DataNode& data);
void BuildPortcullis(SceneObject& piece, const DataNode& data);
void BuildTrackChest(SceneObject& piece, const DataNode& data);

// content/Pets/EggPiece.cpp
void BuildEgg(SceneObject& piece, const DataNode& data);

// Props.cpp
void BuildCoins(SceneObject& piece, const DataNode& data);
void BuildPiggy(SceneObject& piece, const DataNode& data);
void BuildKeg(SceneObject& piece, const DataNode& data);
void BuildBattery(SceneObject& piece, const DataNode& data);
void BuildCarousel(SceneObject& piece, const DataNode& data);

// Creatures.cpp
void BuildBook(SceneObject& piece, const DataNode& data);
void BuildFairy(SceneObject& piece, const DataNode& data);
void BuildSpider(SceneObject& piece, const DataNode& data);
void BuildWizard(SceneObject& piece, const DataNode& data);
void BuildSnare(SceneObject& piece, const DataNode& data);

// Potions.cpp
void BuildBottle(SceneObject& piece, const DataNode& data);
void BuildIceBottle(SceneObject& piece, const DataNode& data);
void BuildCauldron(SceneObject& piece, const DataNode& data);

// Cookies.cpp
void BuildCookies(SceneObject& piece, const DataNode& data);

// Roadworks.cpp
void BuildTreadmill(SceneObject& piece, const DataNode& data);
void BuildDivider(SceneObject& piece, const DataNode& data);
void BuildPortal(SceneObject& piece, const DataNode& data);
void BuildSign(SceneObject& piece, const DataNode& data);

} // namespace Content
