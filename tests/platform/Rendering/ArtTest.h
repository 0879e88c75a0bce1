/*
 * Lets rendering tests write their own models and effects into a temporary asset folder, and adds
 * a matcher that compares vectors by distance.
 */
#pragma once

#include <fmt/format.h>

#include "platform/Data/Assets.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An engine whose models and effects the test writes itself.
class ArtTest : public EngineTest {
protected:
    ArtTest() {
        // Links keep the shipped shaders and pictures available. They must be made before
        // SetFolder, because afterwards Folder() would no longer name the shipped assets.
        for (const char* shipped : {"shaders", "pictures"}) {
            std::filesystem::create_directory_symlink(Assets::Folder() / shipped, _art.Path() / shipped);
        }
        Assets::SetFolder(_art.Path());
    }

    /// Both return the name.
    std::string WriteModel(std::string name, std::string_view json) const {
        _art.Write(fmt::format("models/{}.json", name), json);
        return name;
    }
    std::string WriteEffect(std::string name, std::string_view emitters) const {
        // Doubled braces are how fmt writes a single one, so the emitters end up inside
        // {"emitters": [...]}.
        _art.Write(fmt::format("effects/{}.json", name), fmt::format(R"({{"emitters": [{}]}})", emitters));
        return name;
    }

private:
    TempFolder _art;
};

MATCHER_P2(IsWithin, tolerance, expected,
           fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(Vector3(arg), Vector3(expected)) <= tolerance;
}

} // namespace Testing
