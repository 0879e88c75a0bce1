/*
 * Reads the part of a list entry that scene and template levels share, and hands the remaining
 * field back for the derived class to interpret.
 */
#include "framework/LevelManagement/Levels/LevelRecord.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels {

DataNode LevelRecord::ReadSharedFields(const DataNode& node, std::string_view referenceKey) {
    node.AllowOnly({referenceKey, "levelType", "levelAdRelation"});
    if (const auto type = node.Find("levelType")) {
        using enum LevelType;
        levelType = type->OneOf<LevelType>("level type",
                                           {{"Normal", Normal}, {"Tutorial", Tutorial}, {"Bonus", Bonus}});
    }
    // An entry without this field keeps the member's value. On a new record that is NoAd, which
    // refuses both kinds of advert, so Default has to be written out to permit them.
    if (const auto relation = node.Find("levelAdRelation")) {
        using enum LevelAdRelation;
        levelAdRelation =
            relation->OneOf<LevelAdRelation>("advert relation", {{"NoAd", NoAd},
                                                                 {"NoInterstitial", NoInterstitial},
                                                                 {"NoRewarded", NoRewarded},
                                                                 {"Default", Default}});
    }
    return node[referenceKey];
}

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels
