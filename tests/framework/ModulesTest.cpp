/*
 * Checks how a module registry is found, read and booted, and what stops it. `Tracer` modules
 * write a mark for each initialisation pass they go through, so the trace shows both the order of
 * a good boot and whether a wrong one got as far as initialising. Wrong set-ups are compared by
 * message, since that is what the person who configures the game sees.
 */
#include "framework/EventBus/EventBus.h"
#include "framework/ModuleManagement/Bootstrapper.h"
#include "platform/Data/Assets.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

std::string trace;

// Several tracers may share a registry, which the order of the passes needs. A tracer called a
// writes "a1 " in the first pass and "a2 " in the second.
struct Tracer : MultiInstanceModule<Tracer> {
    void Read(const DataNode& node) override { name = node["name"].As<std::string>(); }
    void Init() override { trace += name + "1 "; }
    void InitSecondPass() override { trace += name + "2 "; }
    std::string name;
};

// Built on the plain engine fixture, so no event bus configuration exists; the last test relies on
// that.
class Modules : public EngineTest {
protected:
    Modules() { ModuleRegistry::RegisterTypes<Tracer>(); }
    ModuleRegistry registry;
};

TEST_F(Modules, BootFromTheOneResourceInTwoPasses) {
    const TempFolder assets;
    const auto boot = [&] {
        Assets::SetFolder(assets.Path());
        Bootstrapper::Bootstrap();
    };
    EXPECT_EQ(MessageOf<VarnelCommonException>(boot),
              "No instances of ModuleRegistry found! Make sure an instance exists under the root of a "
              "Resources folder.");

    // An entry may be the module itself or the path of a table that holds it: "tables/B" is read
    // from tables/B.json.
    const char* json =
        R"({"type": "ModuleRegistry", "modules": [{"type": "Tracer", "name": "a"}, "tables/B"]})";
    assets.Write("tables/B.json", R"({"type": "Tracer", "name": "b"})");
    assets.Write("resources/ModuleRegistry.json", json);
    // Lies under a different parent, but all "resources" folders count together, so there are now
    // two registries.
    const auto twin = assets.Write("other/resources/ModuleRegistry.json", json);
    EXPECT_EQ(MessageOf<VarnelCommonException>(boot),
              "Multiple instances of ModuleRegistry found! Make sure there is only one instance under the "
              "roots of all Resources folders combined.");

    std::filesystem::remove(twin);
    boot();
    // The first pass runs through all modules, in listed order, before the second begins.
    EXPECT_EQ(trace, "a1 b1 a2 b2 ");
    // Of several instances the first listed is returned; a type that is not in the registry gives
    // null.
    EXPECT_EQ(ModuleRegistry::LoadModule<Tracer>()->name, "a");
    EXPECT_EQ(ModuleRegistry::LoadModule<ProgressionManager>(), nullptr);
}

TEST_F(Modules, AWrongRegistryEndsTheBootAtOnce) {
    // Each case pairs the registry entries with a part of the message they must lead to. Errors
    // found while reading name the path to the faulty field, such as modules[0].Levels[0].scene.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "LevelServiceLocator"}, {"type": "LevelServiceLocator"})",
         "An instance of LevelServiceLocator was already registered! Make sure you have only one of it "
         "registered on the ModuleRegistry."},
        {R"({"type": "ProgressionManager"}, {"type": "LevelServiceLocator"})",
         "No instances of LevelServiceLocator is registered! Make sure you have an instance registered on "
         "the ModuleRegistry."},
        {R"({"type": "LevelServiceLocator"}, {"type": "SceneLevelLoader"}, {"type": "TemplateLevelLoader"})",
         "LevelServiceLocator: Multiple level loaders detected! Check the module registry and make sure "
         "there is only one level loader registered."},
        {R"({"type": "StartupConfigurator"})", "fallbackPreset is not set"},
        {R"({"type": "Tarcer"})", R"(modules[0].type: unknown module "Tarcer")"},
        {R"({"type": "SceneLevelDatabase", "Levels": [{"scene": "Nowhere"}]})",
         R"(modules[0].Levels[0].scene: unknown scene "Nowhere")"},
    };
    for (const auto& wrong : cases) {
        ModuleRegistry broken;
        // A valid tracer follows the faulty entry. Any mark from it would mean that the boot had
        // gone on past the error.
        const std::string entries = wrong.first + R"(, {"type": "Tracer", "name": "late"})";
        EXPECT_THAT(MessageOf<std::runtime_error>([&] { BootModules(broken, entries); }),
                    HasSubstr(wrong.second));
    }
    EXPECT_EQ(trace, "");
}

TEST_F(Modules, ThePlatformsPresetComesBeforeTheEditorsAndTheFallback) {
    BootModules(registry,
                R"({"type": "StartupConfigurator", "platformPresets": {"Watch": {"TargetFrameRate": 5}},
        "editorPreset": {"TargetFrameRate": 20}, "fallbackPreset": {"TargetFrameRate": 30}})");
    // No preset matches the platform and the engine does not run as an editor yet, so the fallback
    // is used and a warning says so.
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_THAT(log.Lines(Log::Level::Warning), ElementsAre("StartupConfigurator: using fallbackPreset"));

    StartupConfigurator& configurator = StartupConfigurator::Instance();
    Application::SetFlavour(Flavour::Editor);
    EXPECT_EQ(configurator.ChoosePreset().TargetFrameRate, 20);
    // Filed under the real platform's name, this preset wins even though the editor flavour is
    // still set.
    configurator.platformPresets[std::string(Application::PlatformName())] = {90};
    EXPECT_EQ(configurator.ChoosePreset().TargetFrameRate, 90);
}

TEST_F(Modules, BusesNeedTheirConfiguration) {
    // A local type has a bus that no other test has touched.
    struct Ping {};
    EXPECT_THAT(MessageOf<VarnelCommonException>([] { EventBus<Ping>::AddListener([] {}); }),
                HasSubstr("No instances of EventBusConfigModule"));
    EXPECT_THROW(EventBus<Ping>::Emit(nullptr, {}), VarnelCommonException);
    // The refused listener was not kept, and counting works without a configuration.
    EXPECT_EQ(EventBus<Ping>::GetListenerCount(), 0);
}

} // namespace

} // namespace Testing
