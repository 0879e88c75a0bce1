/*
 * Shows analytics records from the event bus as text on an overlay canvas. OnEnabled subscribes to
 * three level records and to custom events, and each handler builds its text and hands it to
 * DisplayAnalyticsMessage. That method shows the canvas and schedules HideCanvas after
 * analyticsMessageDuration seconds.
 */
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneAnalytics.h"

#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Analytics {

void TalvaneAnalytics::DisplayAnalyticsMessage(std::string message) {
    analyticsMessageCanvas->Object().SetActive(true);
    analyticsMessageText->SetText(std::move(message));
    CallAfter(analyticsMessageDuration, [this] { HideCanvas(); });
}

void TalvaneAnalytics::HideCanvas() {
    analyticsMessageCanvas->Object().SetActive(false);
}

void TalvaneAnalytics::OnCreated() {
    if (!analyticsMessageCanvas) analyticsMessageCanvas = Object().Find<Canvas>();
}

// Fits records with a levelIndex and a score. The lambda keeps the format pointer itself, so the
// text must outlive the subscription, as the static constants do.
template <class LevelRecord>
void TalvaneAnalytics::ShowRecordsAs(const char* format) {
    _subscriptions.Add<LevelRecord>(this, [this, format](Sender /*sender*/, const LevelRecord& e) {
        DisplayAnalyticsMessage(Format(format, e.levelIndex, e.score));
    });
}

void TalvaneAnalytics::OnEnabled() {
    ShowRecordsAs<LevelStartAnalyticsEvent>(levelStartMessageFormat);
    ShowRecordsAs<LevelCompleteAnalyticsEvent>(levelCompletedMessageFormat);
    ShowRecordsAs<LevelFailedAnalyticsEvent>(levelFailedMessageFormat);
    _subscriptions.Add(this, &TalvaneAnalytics::OnCustomEvent);
}

void TalvaneAnalytics::OnCustomEvent(Sender /*sender*/, const CustomAnalyticsEvent& e) {
    std::string message = "Custom event: " + e.title;
    if (!e.paramNames.empty()) message += ", Parameters: ";
    // The shorter list sets the end: three names with two values print two.
    for (std::size_t i = 0; i < std::min(e.paramNames.size(), e.parameters.size()); ++i) {
        message += e.paramNames[i] + ":" + ToText(e.parameters[i]);
    }
    DisplayAnalyticsMessage(std::move(message));
}

} // namespace Korvale::Varnel::Common::inline Analytics
