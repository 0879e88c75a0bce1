#include "platform/Rendering/ArtPreloader.h"

#include "platform/Data/Assets.h"
#include "platform/Diagnostics/Guard.h"
#include "platform/Rendering/Model.h"
#include "platform/Text/TextLabel.h"
#include "platform/Text/TextLayout.h"

namespace Platform {
namespace {

/// A count rather than a time, so that play does not depend on the machine's speed.
constexpr int kFilesPerFrame = 3;
constexpr std::size_t kGlyphsPerFrame = 8;
/// What the screens write with, so that a page shown for the first time finds its letters drawn.
constexpr std::string_view kCommonCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?'\"-+%()/&";

Routine SetGlyphs() {
    for (std::size_t first = 0; first < kCommonCharacters.size(); first += kGlyphsPerFrame) {
        co_await NextFrame();
        LayOutText(kCommonCharacters.substr(first, kGlyphsPerFrame), TextAlignment::Left);
    }
}

Routine LoadFolder(std::string folder, void (*load)(const std::string& name)) {
    int loaded = 0;
    for (const std::string& name : Assets::List(folder, ".json")) {
        if (loaded++ % kFilesPerFrame == 0) co_await NextFrame();
        Guarded([&] { load(std::filesystem::path(folder) / name); });
    }
}

void LoadModel(const std::string& name) {
    Assets::Load<Model>(name);
}

void Parse(const std::string& name) {
    Assets::Json(name);
}

} // namespace

void ArtPreloader::OnFirstFrame() {
    StartRoutine(SetGlyphs());
    StartRoutine(Preload());
}

Routine ArtPreloader::Preload() {
    co_await LoadFolder("models", LoadModel);
    co_await LoadFolder("effects", Parse);
    co_await LoadFolder("animations", Parse);
}

} // namespace Platform
