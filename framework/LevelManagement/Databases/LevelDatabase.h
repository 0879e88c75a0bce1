/*
 * Gives a level list module its storage, its reading from data and its registration with the
 * service locator, so that a derived class only has to name itself and its level type. Callers
 * that know just the interface reach the same vector through `operator[]`.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/LevelManagement/Databases/ILevelDatabase.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/ModuleManagement/SingletonModule.h"
#include "platform/Data/DataNode.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases {

/// The base of a level list module `TDatabase` whose entries are `TLevel`s.
template <class TDatabase, class TLevel>
class LevelDatabase : public SingletonModule<TDatabase>, public ILevelDatabase {
public:
    /// In play order.
    std::vector<TLevel> Levels;

    int LevelCount() const override { return static_cast<int>(Levels.size()); }
    ILevel& operator[](int index) override { return GetLevelWithIndex(index); }
    // `at` does the range check that the interface promises. A negative index turns into a huge
    // unsigned one and throws as well.
    TLevel& GetLevelWithIndex(int currentLevelIndex) { return Levels.at(currentLevelIndex); }

    void Read(const DataNode& node) override {
        node.AllowOnly({"type", "Levels"});
        node.Read("Levels", Levels);
    }

protected:
    static std::string FormattedDatabaseTypeName() { return Utils::GetFormattedName<TDatabase>(); }
    static std::string FormattedBaseLogPrefix() { return FormattedDatabaseTypeName() + " (base)"; }

    void Init() override {
        // An empty list is reported but not refused here. Every lookup in it then throws.
        if (!Levels.empty()) return;
        Log::Error("{}: Level count is {}. Did you forget to register your levels on the level database?",
                   FormattedBaseLogPrefix(), LevelCount());
    }

    void InitSecondPass() override { LevelServiceLocator::Instance().RegisterActiveDatabase(this); }
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases
