/*
 * Reads the pet table from data nodes into checked structs and words the traits for display.
 * `Pets` loads the table, whose `Read` takes its items one by one as entries, and an entry in turn
 * reads its growths, traits, egg and projectile. A failed check is reported on the node concerned,
 * and the code after a check counts on its having passed.
 */
#include "content/Pets/PetTable.h"

#include <algorithm>

#include "platform/Data/Assets.h"
#include "platform/Text/Format.h"

namespace Content::Tables {
namespace {

using Korvale::Game::EggType;
using Korvale::Game::PetType;

// Lower bound for numbers that must not be zero, such as heights, speeds and hatching hours.
// Fields that may be zero, such as a growth's step, use 0 instead.
constexpr float kLeast = 0.01f;
constexpr float kLargest = 10'000.0f;

// Checks while the table is read that the model's file exists: "pets/eggs/Basic" is looked up as
// "models/pets/eggs/Basic.json". The name comes back without that prefix and ending.
std::string ModelName(const DataNode& field) {
    auto name = field.As<std::string>();
    if (!Assets::Exists("models/" + name + ".json")) field.FailUnknown("model");
    return name;
}

} // namespace

std::string TraitEntry::Description() const {
    const char* what = stat == Stat::Damage ? "damage" : (stat == Stat::Range ? "range" : "fire rate");
    // A multiplier is shown as its gain in percent: 1.15 gives "+15% wand damage". Rounding is
    // needed because the float product can fall just short of 15, which cutting off would turn
    // into 14.
    return isMultiplier ? Format("+{0}% wand {1}", RoundToInt((value - 1.0f) * 100.0f), what)
                        : Format("+{0} wand {1}", value, what);
}

void TraitEntry::Read(const DataNode& node) {
    node.AllowOnly({"stat", "times", "plus"});
    stat = node["stat"].OneOf<Stat>(
        "stat", {{"damage", Stat::Damage}, {"range", Stat::Range}, {"fireRate", Stat::FireRate}});
    isMultiplier = node.Has("times");
    // The two sides are equal when both keys are present and when both are missing, so exactly one
    // of them passes.
    if (isMultiplier == node.Has("plus")) node.Fail(R"(expected either "times" or "plus")");
    // A factor starts at 1 and an addend at 0, so a trait cannot weaken the wand or show a
    // negative number.
    value = isMultiplier ? node["times"].InRange(1.0f, kLargest) : node["plus"].InRange(0.0f, kLargest);
}

void Growth::Read(const DataNode& node) {
    const std::vector<DataNode> numbers = node.Items();
    // Checked before the indexing below. For example, [5, 1.5] starts at 5 and reaches 8 at the
    // third level, after two steps.
    if (numbers.size() != 2) node.Fail("expected [at first, for each level]");
    first = numbers[0].InRange(kLeast, kLargest);
    step = numbers[1].InRange(0.0f, kLargest);
}

void EggEntry::Read(const DataNode& node) {
    node.AllowOnly({"type", "color", "hours", "picture"});
    type = node["type"].OneOf<EggType>("egg", {{"basic", EggType::BASIC}, {"realistic", EggType::REALISTIC}});
    color = node["color"].As<Color>();
    // Without "hours" the field keeps its default of 24.
    if (const auto field = node.Find("hours")) hours = field->InRange(kLeast, kLargest);
    picture = node.Has("picture") ? ModelName(node["picture"]) : "pets/eggs/Basic";
}

void PetEntry::Read(const DataNode& node) {
    node.AllowOnly({"id", "name", "type", "model", "height", "walkSpeed", "heartsPerHour", "damage",
                    "fireRate", "range", "traits", "secondTraitAt", "egg", "projectile"});
    id = node["id"].As<std::string>();
    // An empty id is refused because the id names the pet's template and becomes its `uniqueID`.
    if (id.empty()) node["id"].Fail("expected a name");
    name = node["name"].As<std::string>();
    type = node["type"].OneOf<PetType>(
        "type", {{"common", PetType::COMMON}, {"rare", PetType::RARE}, {"legendary", PetType::LEGENDARY}});
    model = ModelName(node["model"]);
    height = node["height"].InRange(kLeast, kLargest);
    walkSpeed = node["walkSpeed"].InRange(kLeast, kLargest);
    heartsPerHour = node["heartsPerHour"].InRange(0.0f, kLargest);
    damage = node["damage"].As<Growth>();
    fireRate = node["fireRate"].As<Growth>();
    range = node["range"].As<Growth>();
    traits = node["traits"].As<std::vector<TraitEntry>>();
    // The size is tested first, so a short list is never indexed. The stats must differ because a
    // stat decides the skill component, and two alike would put the same component on the pet
    // twice.
    if (traits.size() != 2 || traits[0].stat == traits[1].stat) {
        node["traits"].Fail("expected two traits, of different stats");
    }
    // Capped at the highest level, since a trait set to open beyond it would stay locked.
    secondTraitAt = node["secondTraitAt"].InRange(1, Korvale::Game::Pet::kMaxLevel);
    egg = node["egg"].As<EggEntry>();
    projectile = node["projectile"].As<ProjectileLook>();
}

void PetTable::Read(const DataNode& node) {
    for (const DataNode& item : node.Items()) {
        const auto pet = item.As<PetEntry>();
        // Compares with the entries read so far, so the later of two equal ids is the one
        // reported.
        if (std::ranges::count(pets, pet.id, &PetEntry::id) > 0) item["id"].Fail("another pet has this id");
        pets.push_back(pet);
    }
}

// Hands out a reference and no copy. `PetTemplate` keeps references to single entries, so they
// depend on the loaded table staying where it is.
const PetTable& Pets() {
    return Assets::Load<PetTable>("tables/Pets");
}

} // namespace Content::Tables
