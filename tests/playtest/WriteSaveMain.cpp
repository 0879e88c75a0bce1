/*
 * Command-line tool that opens the store in a data folder and writes a JSON object into it.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Engine.h"
#include "tests/playtest/Save.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: write-save DATA_DIR '{\"KEY\": VALUE, ...}'\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // Must exist while the save is written. It is destroyed at the end of this block, so
        // errors logged while it closes still affect the exit code below.
        const Platform::Engine engine({.dataFolder = argv[1]});
        Playtest::WriteSave(argv[2]);
    } catch (const std::exception& error) {
        std::fputs(fmt::format("write-save: {}\n", error.what()).c_str(), stderr);
        return EXIT_FAILURE;
    }
    return Platform::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
