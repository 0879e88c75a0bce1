#pragma once


namespace Content {

/// The four upgrade cards, above the bottom bar's strip. Each is named after its stat, such as "DamageUpgrade".
void AddUpgradePanel(SceneObject& screen);

} // namespace Content
