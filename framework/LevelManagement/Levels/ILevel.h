/*
 * Describes a list entry by its kind, name and advert relation, and works out from the relation
 * alone which adverts may be shown.
 */
#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels {

enum class LevelType { Normal, Tutorial, Bonus };
enum class LevelAdRelation { NoAd, NoInterstitial, NoRewarded, Default };

/// One entry of the level list.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual LevelType GetLevelType() const = 0;
    virtual std::string Name() const = 0;
    virtual LevelAdRelation GetLevelAdRelation() const = 0;
    virtual void SetLevelAdRelation(LevelAdRelation relation) = 0;

    bool CanShowInter() const { return Allows(LevelAdRelation::NoRewarded); }
    bool CanShowRewarded() const { return Allows(LevelAdRelation::NoInterstitial); }

private:
    // The argument is the relation that blocks just the other kind of advert. CanShowInter passes
    // NoRewarded, so NoRewarded and Default answer true, while NoInterstitial and NoAd answer
    // false.
    bool Allows(LevelAdRelation onlyTheOtherBlocked) const {
        return GetLevelAdRelation() == onlyTheOtherBlocked ||
               GetLevelAdRelation() == LevelAdRelation::Default;
    }
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels
