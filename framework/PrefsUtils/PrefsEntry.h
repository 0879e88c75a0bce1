#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "platform/Core/Callback.h"
#include "platform/Storage/Prefs.h"

namespace Korvale::Varnel::Common::inline PrefsUtils {

template <class T>
using PrefsGetter = T (*)(std::string_view key, T defaultValue);
template <class T>
using PrefsSetter = void (*)(std::string_view key, T value);

/// One key of the preference store. It caches nothing, so entries with the same key always agree, and a
/// constant entry can be written through.
template <class TValue>
class PrefsEntryBase {
public:
    /// Told the old and the new value after every write, also when they are equal.
    Callback<TValue, TValue> OnValueSet;

    PrefsEntryBase(std::string_view key, PrefsGetter<TValue> getter, PrefsSetter<TValue> setter,
                   TValue defaultValue)
        : _getter(getter), _setter(setter), _key(key), _defaultValue(std::move(defaultValue)) {}

    const std::string& Key() const { return _key; }
    bool HasValue() const { return Prefs::HasKey(_key); }
    TValue Value() const { return _getter(_key, _defaultValue); }

    void SetValue(TValue newValue) const {
        TValue oldValue = Value();
        _setter(_key, newValue);
        OnValueSet(std::move(oldValue), std::move(newValue));
    }

    void Delete() const { Prefs::DeleteKey(_key); }

private:
    PrefsGetter<TValue> _getter;
    PrefsSetter<TValue> _setter;
    std::string _key;
    TValue _defaultValue;
};

/// Stored as an integer, of which anything but 0 reads as true.
class PrefsEntryBool final : public PrefsEntryBase<bool> {
public:
    explicit PrefsEntryBool(std::string_view key, bool defaultValue = false);

    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
};

class PrefsEntryInt final : public PrefsEntryBase<int> {
public:
    explicit PrefsEntryInt(std::string_view key, int defaultValue = 0);
};

class PrefsEntryFloat final : public PrefsEntryBase<float> {
public:
    explicit PrefsEntryFloat(std::string_view key, float defaultValue = 0.0f);
};

class PrefsEntryString final : public PrefsEntryBase<std::string> {
public:
    explicit PrefsEntryString(std::string_view key, std::string defaultValue = {});
};

} // namespace Korvale::Varnel::Common::inline PrefsUtils
