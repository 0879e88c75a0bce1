#pragma once

#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneAds.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Puts the simulated advert service on that object, and its screens below it.
Korvale::Varnel::Common::TalvaneAds& AddSimulatedAdverts(Platform::SceneObject& ops);

/// The scene "AdsDemo": the simulated adverts and the analytics overlay, without the publisher's kit.
void BuildAdsDemoScene(Platform::SceneObject& scene);

} // namespace Content
