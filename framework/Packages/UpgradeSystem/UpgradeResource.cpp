/*
 * Keeps an amount in memory and, when `tobeSaved` is set, writes each change to the preference
 * store. Reads and changes go through `EnsureLoaded` first, so that a stored amount is in place
 * before it is used.
 */
#include "framework/Packages/UpgradeSystem/UpgradeResource.h"

#include "platform/Storage/Prefs.h"

namespace Korvale::Varnel::UpgradeSystem {

float UpgradeResource::GetValue() {
    EnsureLoaded();
    return Amount();
}

void UpgradeResource::SetValue(float value, bool fireEvent) {
    // Without this, the `Save` in `Changed` would load the old amount over the new one.
    EnsureLoaded();
    _value = value;
    Changed(fireEvent);
}

bool UpgradeResource::IsInfinity() {
    EnsureLoaded();
    return _isInfinity;
}

void UpgradeResource::SetInfinity(bool isInfinity, bool fireEvent) {
    EnsureLoaded();
    _isInfinity = isInfinity;
    Changed(fireEvent);
}

void UpgradeResource::Earn(float value) {
    _value = GetValue() + value;
    if (tobeSaved) Save();
    onResourceChanged();
}

// Nothing stops at zero: spending 5 of 3 leaves -2.
void UpgradeResource::Spend(float value) {
    SetValue(GetValue() - value, true);
}

void UpgradeResource::Load() {
    // Set before the event, whose listeners may call `GetValue`, which would otherwise load again
    // without end.
    _isLoaded = true;
    _value = Prefs::GetFloat(resourceName, Amount());
    _isInfinity = Prefs::GetInt(InfinityKey()) > 0;
    onResourceChanged();
}

void UpgradeResource::Save() {
    EnsureLoaded();
    Prefs::SetFloat(resourceName, Amount());
    Prefs::SetInt(InfinityKey(), _isInfinity ? 1 : 0);
}

void UpgradeResource::OnEnabled() {
    if (listenEvents) _subscriptions.Add(this, &UpgradeResource::OnResourceChangeRequested);
}

void UpgradeResource::OnFirstFrame() {
    if (tobeSaved) Load();
}

void UpgradeResource::OnResourceChangeRequested(Sender, const ResourceChangeEvent& event) {
    if (event.resourceName == resourceName) Earn(event.valueChange);
}

void UpgradeResource::EnsureLoaded() {
    if (tobeSaved && !_isLoaded) Load();
}

void UpgradeResource::Changed(bool fireEvent) {
    if (fireEvent) onResourceChanged();
    if (tobeSaved) Save();
}

} // namespace Korvale::Varnel::UpgradeSystem
