#pragma once

#include <optional>
#include <string>

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/UpgradeSystem/ResourceChangeEvent.h"
#include "framework/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::UpgradeSystem {

/// A named amount of something to spend, kept in memory or in the preference store.
class UpgradeResource final : public Component {
public:
    int resourceID = 0;
    /// Also the key under which it is stored.
    std::string resourceName;
    Sprite resourceIcon;
    bool tobeSaved = false;
    bool listenEvents = true;
    /// The amount while nothing is stored.
    float startingValue = 0.0f;
    Event<> onResourceChanged;

    // A stored resource loads itself before any of these, so that none works on the starting amount.
    float GetValue();
    void SetValue(float value, bool fireEvent);
    /// Only a mark for the callers: earning and spending change the amount all the same.
    bool IsInfinity();
    void SetInfinity(bool isInfinity, bool fireEvent);
    void Earn(float value);
    void Spend(float value);
    bool CanAfford(float value) { return value <= GetValue(); }

    const Sprite& GetIcon() const { return resourceIcon; }
    bool IsLoaded() const { return _isLoaded; }
    void Load();
    void Save();

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnResourceChangeRequested(Sender sender, const ResourceChangeEvent& event);
    void EnsureLoaded();
    void Changed(bool fireEvent);
    float Amount() const { return _value.value_or(startingValue); }
    std::string InfinityKey() const { return resourceName + "Inf"; }

    std::optional<float> _value;
    bool _isInfinity = false;
    bool _isLoaded = false;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::UpgradeSystem
