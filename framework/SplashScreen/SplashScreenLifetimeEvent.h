#pragma once

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common::inline SplashScreen {

enum class SplashScreenLifetimeStage { BeforeFadeIn, AfterFadeIn, BeforeFadeOut, AfterFadeOut };

inline namespace Events {

/// The splash screen has reached a stage; that stage's objects are created next.
struct SplashScreenLifetimeEvent {
    SplashScreenLifetimeStage LifetimeStage = SplashScreenLifetimeStage::BeforeFadeIn;

    SUMMARY_MEMBERS(LifetimeStage)
};

} // namespace Events

} // namespace Korvale::Varnel::Common::inline SplashScreen
