#pragma once

#include <functional>
#include <vector>

#include "platform/Core/Event.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// One owner's listeners to the reports of outside services, which leave together when it is cleared.
class ReportSubscriptions {
public:
    /// Listens with a member function of `target`, or a lambda bound to `*target`.
    template <class... Args, class Target, class Function>
    void Add(Platform::Event<Args...>& report, Target* target, Function function) {
        const Callback<Args...> listener(*target, std::move(function));
        report.Add(listener);
        _removals.emplace_back([&report, listener] { report.Remove(listener); });
    }

    void Clear() {
        for (const auto& remove : std::exchange(_removals, {})) remove();
    }

private:
    std::vector<std::function<void()>> _removals;
};

} // namespace PellodorSDK
