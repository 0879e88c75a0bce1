/*
 * Creates the trigger in development builds and opens the menu when its gesture is made. The
 * menu's own events switch the trigger off and on again.
 */
#include "framework/DebugMenu/DebugMenuSecretTrigger.h"

#include "framework/DebugMenu/DebugMenuEvents.h"
#include "platform/Engine/Application.h"
#include "platform/Scene/Scenes.h"
#include "platform/Scene/TemplateResources.h"

namespace Korvale::Varnel::Common {

void DebugMenuSecretTrigger::CreateInDevelopmentBuild() {
    if (Application::IsDevelopmentBuild()) Instantiate(TemplateResources::Find(kTriggerTemplate));
}

void DebugMenuSecretTrigger::OpenDebugMenu() {
    const Template custom = TemplateResources::Find(kMenuOverrideTemplate);
    Instantiate(custom ? custom : TemplateResources::Find(kMenuTemplate));
}

void DebugMenuSecretTrigger::OnCreated() {
    // The trigger is created only once, so it has to survive level loads.
    Scenes::KeepAcrossLoads(Object());
    RestBetween<DebugMenuOpenedEvent, DebugMenuClosedEvent>();
}

void DebugMenuSecretTrigger::OnGesture() {
    OpenDebugMenu();
    // Otherwise the old taps would count towards the next series.
    ForgetTaps();
}

} // namespace Korvale::Varnel::Common
