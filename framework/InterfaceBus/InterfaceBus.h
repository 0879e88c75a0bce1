#pragma once

#include <algorithm>
#include <vector>

#include "framework/Prelude.h"
#include "platform/Core/Ref.h"

namespace Korvale::Varnel::Common {

template <class TInterface>
struct InterfaceBusEntry {
    Ref<TInterface> reference;
    int priority = 0;
};

/// Where the providers of a service are found: the highest priority first, then the earliest registered.
/// A provider that has been destroyed counts as removed.
template <class TInterface>
class InterfaceBus {
public:
    static constexpr int DEFAULT_PRIORITY = 0;

    static void Register(Ref<TInterface> reference, int priority = DEFAULT_PRIORITY) {
        auto& entries = Entries();
        const auto firstLower =
            std::ranges::find_if(entries, [&](const Entry& entry) { return entry.priority < priority; });
        entries.insert(firstLower, {reference, priority});
    }

    /// Removes the first of its entries, if it has any.
    static void Remove(Ref<TInterface> reference) {
        auto& entries = Entries();
        const auto found = std::ranges::find(entries, reference, &Entry::reference);
        if (found != entries.end()) entries.erase(found);
    }

    /// Null when nobody provides the service.
    static TInterface* Get() {
        const auto& entries = Entries();
        return entries.empty() ? nullptr : entries.front().reference.Get();
    }

    static std::vector<TInterface*> GetAll() {
        std::vector<TInterface*> all;
        for (const Entry& entry : Entries()) all.push_back(entry.reference.Get());
        return all;
    }

    static int GetEntryCount() { return static_cast<int>(Entries().size()); }

private:
    using Entry = InterfaceBusEntry<TInterface>;

    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        std::erase_if(entries, [](const Entry& entry) { return !entry.reference; });
        return entries;
    }
};

} // namespace Korvale::Varnel::Common
