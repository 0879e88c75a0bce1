/*
 * Finds the first resource of this type and reads its four dictionaries, one for each value type,
 * from the data keys of the same names.
 */
#include "publisher/Firebase/RemoteConfig/RemoteConfigParamaters.h"

#include "platform/Data/Assets.h"

namespace PellodorSDK {
namespace {

// An absent key leaves the dictionary untouched. Entries are added to what is there, and a name
// that already exists is overwritten.
template <class T>
void ReadDictionary(const DataNode& node, std::string_view key, std::map<std::string, T>& dictionary) {
    const auto entries = node.Find(key);
    if (!entries) return;
    for (const auto& [name, value] : entries->Fields()) dictionary[name] = value.template As<T>();
}

} // namespace

RemoteConfigParamaters* RemoteConfigParamaters::Load() {
    const auto found = Assets::LoadResources<RemoteConfigParamaters>(TypeName);
    return found.empty() ? nullptr : found.front();
}

void RemoteConfigParamaters::Read(const DataNode& node) {
    // "type" is accepted here although none of the dictionaries is read from it.
    node.AllowOnly({"type", "StringParamaters", "IntegerParamaters", "BooleanParamaters", "FloatParamaters"});
    ReadDictionary(node, "StringParamaters", StringParamaters);
    ReadDictionary(node, "IntegerParamaters", IntegerParamaters);
    ReadDictionary(node, "BooleanParamaters", BooleanParamaters);
    ReadDictionary(node, "FloatParamaters", FloatParamaters);
}

} // namespace PellodorSDK
