#pragma once

#include <string>

#include "platform/Data/DataNode.h"
#include "platform/Services/Remote/RemoteConfig.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// One remote value, read straight from what the client has activated. Where there is none that reads as a
/// `T`, the value is false, 0 or empty.
template <class T>
class BaseRemoteConfig {
public:
    static constexpr const char* KeyFieldName = "key";

    std::string key;

    virtual ~BaseRemoteConfig() = default;

    RemoteValue ConfigValue() const {
        return key.empty() ? RemoteValue() : RemoteConfig::Instance().GetValue(key);
    }
    virtual T Value() const = 0;

    void Read(const DataNode& node) {
        node.AllowOnly({KeyFieldName});
        node.Read(KeyFieldName, key);
    }
};

class BooleanRemoteConfig final : public BaseRemoteConfig<bool> {
public:
    bool Value() const override { return ConfigValue().AsBoolean().value_or(false); }
};

class FloatRemoteConfig final : public BaseRemoteConfig<float> {
public:
    float Value() const override { return ConfigValue().AsFloat().value_or(0.0f); }
};

class IntegerRemoteConfig final : public BaseRemoteConfig<int> {
public:
    int Value() const override { return RoundToInt(ConfigValue().AsDouble().value_or(0.0)); }
};

class StringRemoteConfig final : public BaseRemoteConfig<std::string> {
public:
    std::string Value() const override { return ConfigValue().AsText().value_or(""); }
};

} // namespace PellodorSDK
