/*
 * Parses dotted versions and compares them number by number, the leftmost difference deciding.
 */
#include "framework/Packages/TalvaneCheats/Version.h"

#include <stdexcept>
#include <tuple>

#include "platform/Text/Format.h"

namespace Korvale::Common::Cheat {
namespace {

// The tuple holds references, so it must not outlive the version it was made from.
auto Numbers(const Version& version) {
    return std::tie(version.major, version.minor, version.iteration);
}

} // namespace

Version Version::Parse(std::string_view versionString) {
    const std::vector<std::string> parts = Platform::Split(versionString, ".");
    const auto number = [&](std::size_t index) {
        const auto parsed = index < parts.size() ? Platform::ParseInt(parts[index]) : std::nullopt;
        if (!parsed) throw std::invalid_argument("A version must be three whole numbers separated by points");
        return *parsed;
    };
    return {number(0), number(1), number(2)};
}

bool Version::IsEqual(const Version& other) const {
    return Numbers(*this) == Numbers(other);
}

bool Version::NewerThan(const Version& other) const {
    // 1.10.0 is newer than 1.9.5, because 10 and 9 are compared as numbers.
    return Numbers(*this) > Numbers(other);
}

} // namespace Korvale::Common::Cheat
