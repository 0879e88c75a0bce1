#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/Core/Exceptions.h"
#include "framework/Utility/TypeNames.h"
#include "platform/Data/Assets.h"

namespace Platform {
class Tween;
}

namespace Korvale::Varnel::Common::inline Utility::Utils {

inline constexpr std::string_view EnglishAlphabetUppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int kMaxGenerateTries = 100'000;

/// The short text of an amount: 999, 1.5K, 2M, 3B, 4T, then 1aa, 1ab and so on. Anything below 1 is "0".
std::string FormatNumber(double value);
/// A whole number when the value lies within `minDistance` of one, else two decimals.
std::string FormatClampIntegerIfTooClose(float value, float minDistance);
std::string GetLevelName(int levelIndex);

char GetRandomUppercaseEnglishLetter(std::string_view except = {});
std::string GetRandomUppercaseString(int length, std::string_view excludedLetters = {});
int GetRandomIntExcept(int minInclusive, int maxExclusive, int except);
int GetRandomIntExcept(int minInclusive, int maxExclusive, std::span<const int> except);

/// The first generated value that passes. Gives up with `PossibleInfiniteLoopException`.
template <class Condition, class Generator>
auto ConditionalGenerate(Condition passCondition, Generator generator) {
    for (int tries = 0; tries < kMaxGenerateTries; ++tries) {
        auto value = generator();
        if (passCondition(value)) return value;
    }
    throw PossibleInfiniteLoopException(kMaxGenerateTries);
}

template <class T>
T Identity(T x) {
    return x;
}

bool IsActiveAndPlaying(const Tween& tween);

/// Throws `VarnelCommonException` unless exactly one resource of that type was found.
void RequireSingleResource(std::size_t count, const std::type_info& type);

/// The one data asset of type `T` at that path in the built-in resources.
template <class T>
T& LoadSingleResource(std::string_view path) {
    const std::vector<std::string> assets = Assets::FindResources(path, T::TypeName);
    RequireSingleResource(assets.size(), typeid(T));
    return Assets::Load<T>(assets.front());
}

} // namespace Korvale::Varnel::Common::inline Utility::Utils
