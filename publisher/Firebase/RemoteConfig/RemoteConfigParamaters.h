#pragma once

#include <map>
#include <string>

#include "platform/Data/DataNode.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// A resource that lists remote values by type. The game ships none: its defaults are the game parameters'.
class RemoteConfigParamaters {
public:
    static constexpr const char* TypeName = "RemoteConfigParamaters";

    std::map<std::string, std::string> StringParamaters;
    std::map<std::string, int> IntegerParamaters;
    std::map<std::string, bool> BooleanParamaters;
    std::map<std::string, float> FloatParamaters;

    /// Null when there is no such resource.
    static RemoteConfigParamaters* Load();

    void Read(const DataNode& node);
};

} // namespace PellodorSDK
