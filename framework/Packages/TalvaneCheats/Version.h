#pragma once

#include <string_view>

namespace Korvale::Common::Cheat {

/// A version of the game, written major.minor.iteration.
class Version {
public:
    Version(int majorNumber, int minorNumber, int iterationNumber)
        : major{majorNumber}, minor{minorNumber}, iteration{iterationNumber} {}

    int major;
    int minor;
    int iteration;

    /// Ignores what follows the third number. Throws `std::invalid_argument` when there are not three; the
    /// message leaves the text out, because the version that opens the cheat menu is never logged.
    static Version Parse(std::string_view versionString);

    bool IsEqual(const Version& other) const;
    bool NewerThan(const Version& other) const;
};

} // namespace Korvale::Common::Cheat
