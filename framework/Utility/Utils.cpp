/*
 * Makes display texts and random picks, and checks resource counts for the loading template.
 * Letters are drawn from a list already rid of the excluded ones, so one draw is enough. Integers
 * are instead redrawn through `ConditionalGenerate` until one passes or the tries run out.
 */
#include "framework/Utility/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Core/Random.h"
#include "platform/Text/Format.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Varnel::Common::inline Utility::Utils {
namespace {

constexpr std::array<std::string_view, 5> units{"", "K", "M", "B", "T"};
constexpr int charA = 'a';
constexpr double kUnitStep = 1000.0;

std::string UnitSuffix(int exponent) {
    // Exponent 5 is the first past the table and gives "aa", 30 gives "az" and 31 "ba". The
    // largest double has exponent 102, so the first letter stays within a to d.
    const int beyondNamed = exponent - static_cast<int>(units.size());
    if (beyondNamed < 0) return std::string(units[exponent]);
    const int letters = static_cast<int>(EnglishAlphabetUppercase.size());
    return {static_cast<char>(charA + beyondNamed / letters),
            static_cast<char>(charA + beyondNamed % letters)};
}

} // namespace

std::string FormatNumber(double value) {
    // Values below 1 would give a negative exponent and index outside `units`. NaN and infinity
    // have no usable exponent.
    if (!std::isfinite(value) || value < 1.0) return "0";
    const int exponent = ToInt(std::log(value) / std::log(kUnitStep));
    // 1540 has exponent 1, becomes 1.54 here and is shown as "1.5K".
    const double shown = std::floor(value / std::pow(kUnitStep, exponent) * 100.0) / 100.0;
    return ToText(shown, "0.#") + UnitSuffix(exponent);
}

std::string FormatClampIntegerIfTooClose(float value, float minDistance) {
    const int nearest = RoundToInt(value);
    // With a `minDistance` of 0.1, 2.95 becomes "3" and 2.8 becomes "2.80".
    return std::abs(value - static_cast<float>(nearest)) > minDistance ? ToText(value, "N2")
                                                                       : ToText(nearest);
}

std::string GetLevelName(int levelIndex) {
    return Format("Level_{0}", levelIndex);
}

char GetRandomUppercaseEnglishLetter(std::string_view except) {
    std::string candidates(EnglishAlphabetUppercase);
    // The match is case-sensitive, so a lower-case letter excludes nothing.
    std::erase_if(candidates, [&](char letter) { return except.find(letter) != std::string_view::npos; });
    if (candidates.empty()) {
        throw VarnelCommonException::FromArgumentOutOfRange("except", std::string(except),
                                                            "No letter is left.");
    }
    return candidates[Random().Range(0, static_cast<int>(candidates.size()))];
}

std::string GetRandomUppercaseString(int length, std::string_view excludedLetters) {
    std::string text;
    // Letters are drawn independently and can repeat. A length of 0 or less gives an empty text,
    // even when every letter is excluded.
    for (int i = 0; i < length; ++i) text += GetRandomUppercaseEnglishLetter(excludedLetters);
    return text;
}

int GetRandomIntExcept(int minInclusive, int maxExclusive, int except) {
    return GetRandomIntExcept(minInclusive, maxExclusive, std::span(&except, 1));
}

int GetRandomIntExcept(int minInclusive, int maxExclusive, std::span<const int> except) {
    // If `except` covers the whole range, such as 0 and 1 for 0 to 2, no draw passes and the call
    // ends in the exception.
    return ConditionalGenerate([&](int value) { return std::ranges::find(except, value) == except.end(); },
                               [&] { return Random().Range(minInclusive, maxExclusive); });
}

bool IsActiveAndPlaying(const Tween& tween) {
    return tween.IsActive() && tween.IsPlaying();
}

void RequireSingleResource(std::size_t count, const std::type_info& type) {
    if (count == 1) return;
    const std::string name = Extensions::GetFormattedName(type);
    if (count == 0) {
        throw VarnelCommonException(
            "No instances of " + name +
            " found! Make sure an instance exists under the root of a Resources folder.");
    }
    throw VarnelCommonException(
        "Multiple instances of " + name +
        " found! Make sure there is only one instance under the roots of all Resources folders combined.");
}

} // namespace Korvale::Varnel::Common::inline Utility::Utils
