#pragma once

#include "tests/playtest/Options.h"

namespace Playtest {

/// What the command line asks for.
struct Flags {
    Options options;
    std::string scene;
    /// Empty for standard input.
    std::string script;
    bool allowsErrors = false;

    /// None when the command line only asked for help, which has then been printed. Throws for a wrong one.
    static std::optional<Flags> Parse(int argc, char** argv);
};

} // namespace Playtest
