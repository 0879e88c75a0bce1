/*
 * Gives the framework tests their common ground: a fixture with working event buses, a helper that
 * boots modules from JSON text, and one that turns an expected exception into its message. Tests
 * pass the fixture's `registry`, or one of their own, to `BootModules`.
 */
#pragma once

#include <string>

#include "framework/Configuration/StartupConfigurator.h"
#include "framework/EventBus/EventBusConfigModule.h"
#include "framework/LevelManagement/Loaders/SceneLevelLoader.h"
#include "framework/LevelManagement/Loaders/TemplateLevelLoader.h"
#include "framework/ModuleManagement/ModuleRegistry.h"
#include "framework/SplashScreen/SplashScreenConfigModule.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Korvale::Varnel::Common;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Reads and boots the entries of a registry's "modules".
inline void BootModules(ModuleRegistry& registry, const std::string& entries) {
    // The types must be known before `Read`, which looks up each entry's "type" by name. `entries`
    // is a comma-separated list without the outer brackets.
    ModuleRegistry::RegisterTypes<StartupConfigurator, EventBusConfigModule, SplashScreenConfigModule,
                                  LevelServiceLocator, ProgressionManager, SceneLevelLoader,
                                  SceneLevelDatabase, TemplateLevelLoader, TemplateLevelDatabase>();
    registry.Read(DataNode::Parse(R"({"modules": [)" + entries + "]}", "registry"));
    registry.Bootstrap();
}

/// The message of the `Exception` that the action throws.
template <class Exception, class Action>
std::string MessageOf(Action action) {
    // Exceptions of other types are not caught and reach the test itself.
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    // A text instead of a failure, so the caller's comparison shows what went wrong.
    return "(nothing was thrown)";
}

/// An engine whose event buses work.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        // Set before the bootstrap. The buses refuse listeners until a configuration exists, so
        // this happens before a test body can add one.
        busConfig.LogEmit = false;
        busConfig.Bootstrap();
    }

    std::vector<std::string> InfoLines() const { return log.Lines(Log::Level::Info); }
    std::vector<std::string> Warnings() const { return log.Lines(Log::Level::Warning); }

    EventBusConfigModule busConfig;
    ModuleRegistry registry;
};

} // namespace Testing
