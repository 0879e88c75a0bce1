#pragma once

#include <iterator>
#include <stdexcept>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Utility::SelectionUtilities {

/// The item whose criterion wins. The comparer is given the leader's and the contender's criterion and says
/// whether the leader stays ahead, so ties go to the later item. Throws `std::logic_error` for no items.
template <class Source, class CriteriaCalculator, class CriteriaComparer>
std::ranges::range_value_t<Source> SelectFittest(const Source& source, CriteriaCalculator criteriaCalculator,
                                                 CriteriaComparer criteriaComparer) {
    auto leader = std::begin(source);
    if (leader == std::end(source)) throw std::logic_error("Sequence contains no elements");
    auto leaderByproduct = criteriaCalculator(*leader);
    for (auto contender = std::next(leader); contender != std::end(source); ++contender) {
        auto contenderByproduct = criteriaCalculator(*contender);
        if (criteriaComparer(leaderByproduct, contenderByproduct)) continue;
        leader = contender;
        leaderByproduct = std::move(contenderByproduct);
    }
    return *leader;
}

} // namespace Korvale::Varnel::Common::inline Utility::SelectionUtilities
