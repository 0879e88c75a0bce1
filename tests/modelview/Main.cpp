/*
 * Turns the command line into one contact sheet and saves it as a PNG. Each requested name is
 * looked up among the asset files of every kind, and a match is added to the sheet by that kind's
 * member function. Failures are logged, and the number of logged errors decides the exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/Data/Assets.h"
#include "platform/Diagnostics/Log.h"
#include "tests/modelview/ContactSheet.h"

namespace {

using namespace Testing;

/// One of the kinds of art that a sheet can show.
struct Kind {
    std::string folder;
    std::string extension;
    // Put before a name to ask for it without its folder, as in effect:Burst. Where it is empty
    // the bare name is enough, so a model and a picture of the same name both match.
    std::string prefix;
    void (ContactSheet::*add)(const std::string&);
};

const Kind kKinds[] = {{"models", ".json", "", &ContactSheet::AddModel},
                       {"effects", ".json", "effect:", &ContactSheet::AddEffect},
                       {"pictures", ".svg", "", &ContactSheet::AddPicture}};

/// Adds everything that the request names. One bad file is logged and does not keep the rest off the sheet.
void Add(ContactSheet& sheet, const std::string& request, bool asPortraits) {
    int matches = 0;
    for (const Kind& kind : kKinds) {
        for (const std::string& name : Assets::List(kind.folder, kind.extension)) {
            const auto isNamedBy = [&](const std::string& path) {
                // A request that ends in a slash takes everything below it, so models/ matches
                // every model through the folder form.
                return request.ends_with('/') ? path.starts_with(request) : path == request;
            };
            if (!isNamedBy(kind.prefix + name) && !isNamedBy(kind.folder + "/" + name)) continue;
            // Counted before loading, so a broken file is not also reported as unknown.
            ++matches;
            try {
                // Models are the first entry of kKinds and are recognised by address, so the loop
                // must go by reference.
                asPortraits&&& kind == kKinds ? sheet.AddPicture("model:" + name) : (sheet.*kind.add)(name);
            } catch (const DataError& error) {
                Log::Error(error.what());
            }
        }
    }
    if (matches == 0) Log::Error("No model, effect or picture is called \"{}\"", request);
}

} // namespace

int main(int argc, char** argv) {
    SheetOptions options;
    std::vector<std::string> requests;
    std::string output = "sheet.png";
    bool asPortraits = false;

    CLI::App app("Draws models, effects and pictures on one sheet.", "modelview");
    app.add_option("names", requests, "props/Chest, effect:Burst, icons/Coin, or a folder such as wands/")
        ->required();
    app.add_option("-o,--output", output, "The PNG file to write");
    app.add_option("--cell", options.cellPixels, "Pixels to a cell's side")->check(CLI::Range(160, 1024));
    app.add_option("--turn", options.turn, "Degrees by which models are turned");
    app.add_option("--pitch", options.pitch, "Degrees from which they are looked down on");
    app.add_flag("--views", options.showsFourSides, "Show each model from four sides");
    app.add_flag("--portrait", asPortraits, "Show each model's portrait");
    CLI11_PARSE(app, argc, argv);

    try {
        ContactSheet sheet(options);
        for (const std::string& request : requests) Add(sheet, request, asPortraits);
        if (!sheet.IsEmpty()) sheet.Compose().SavePng(output);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
