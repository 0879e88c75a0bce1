#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Engine/Application.h"
#include "platform/Storage/FolderLock.h"

namespace Platform {

struct EngineOptions {
    std::filesystem::path dataFolder = Application::DefaultDataFolder();
    Flavour flavour = Flavour::Player;
    /// Without one, the global random generator starts differently each time.
    std::optional<std::uint32_t> seed;
};

/// What a program does around its first scene.
struct Startup {
    std::function<void()> beforeFirstScene;
    /// A registered scene's path or name; empty for build index 0.
    std::string firstScene;
    std::function<void()> afterFirstScene;
};

/// Runs the game's frames, without a window. A process has one at a time.
class Engine {
public:
    /// Opens the data folder, its log and its preference store. Throws when another instance has them.
    explicit Engine(const EngineOptions& options);
    /// Tells the components that the program quits, destroys every object and commits the store.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws what a hook throws, and when the first scene cannot be built.
    void Start(const Startup& startup);

    /// Everything of one frame but drawing.
    void Frame(float realDelta);

private:
    void StepPhysics();

    FolderLock _folderLock;
    /// Scaled seconds that physics has not covered yet.
    double _owedTime = 0.0;
};

} // namespace Platform
