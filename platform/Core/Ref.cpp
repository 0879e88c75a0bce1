/*
 * Lets a reference find out that its target is gone. Each Referable takes a slot and notes that
 * slot's generation; Expire raises the generation, so the number noted earlier no longer matches,
 * even when a later object reuses the slot.
 */
#include "platform/Core/Ref.h"

#include <memory>
#include <vector>

#include "platform/Core/TypeName.h"

namespace Platform {

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

/// Never freed: data assets are still asked about while the process exits.
Slots& GetSlots() {
    static Slots* const slots = std::make_unique<Slots>().release();
    return *slots;
}

std::string Describe(const std::type_info& pointerType, bool wasSet) {
    std::string name = QualifiedTypeName(pointerType);
    name.pop_back();
    return "A reference to a " + name + (wasSet ? " was followed after its destruction" : " was never set");
}

} // namespace

std::uint32_t* Lifeline::generations = nullptr;

Referable::Referable() {
    Slots& slots = GetSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the shared pointer has to be set again.
        Lifeline::generations = slots.generations.data();
    }
    _lifeline._slot = slots.vacant.back();
    _lifeline._generation = slots.generations[_lifeline._slot];
    slots.vacant.pop_back();
}

Referable::~Referable() {
    Expire();
}

void Referable::Expire() {
    // The destructor expires an object that may have been expired before. A second pass would list
    // the slot as vacant twice and hand it to two objects.
    if (!IsAlive()) return;
    Slots& slots = GetSlots();
    // A slot whose generations have run out is retired.
    if (++slots.generations[_lifeline._slot] != 0) slots.vacant.push_back(_lifeline._slot);
}

StaleRefError::StaleRefError(const std::type_info& pointerType, bool wasSet)
    : std::logic_error(Describe(pointerType, wasSet)) {}

} // namespace Platform
