#pragma once

#include <string>

#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Canvas.h"

namespace Korvale::Varnel::Common::inline Analytics {

/// An overlay that shows the kit's analytics records as they are emitted.
class TalvaneAnalytics final : public Component {
public:
    static constexpr const char* levelStartMessageFormat = "Level Started \n LevelIndex: {0} \n Score:{1}";
    static constexpr const char* levelCompletedMessageFormat =
        "Level Completed \n LevelIndex: {0} \n Score:{1}";
    static constexpr const char* levelFailedMessageFormat = "Level Failed \n LevelIndex: {0} \n Score:{1}";
    static constexpr const char* customMessageFormat = "Message: {0} \n LevelIndex: {1} \n Value:{2}";

    /// Seconds.
    float analyticsMessageDuration = 0.0f;
    /// By default the one on this object.
    Ref<Canvas> analyticsMessageCanvas;
    Ref<TextLabel> analyticsMessageText;

    /// Every message schedules a hide of its own, so an earlier one's may cut it short.
    void DisplayAnalyticsMessage(std::string message);
    void HideCanvas();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    template <class LevelRecord>
    void ShowRecordsAs(const char* format);
    void OnCustomEvent(Sender sender, const CustomAnalyticsEvent& e);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Common::inline Analytics
