#pragma once

#include "framework/EventBus/EventBusConfigModule.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "publisher/Prelude.h"
#include "tests/support/AnalyticsFiles.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Korvale::Varnel::Common;
using nlohmann::json;

/// The publisher's kit as the game wires it, beside a parameter table and without a level.
class KitTest : public EngineTest {
protected:
    KitTest();
    ~KitTest() override;

    /// Wakes the kit and, by default, waits until its adverts have loaded.
    void Start(float seconds = 1.0f);
    /// Like `Wait`, but lets the workers keep up.
    void Run(float seconds);

    static GameParameterTable& Table() { return *InterfaceBus<GameParameterTable>::Get(); }
    /// The parameters of each event of that name in one analytics file.
    json Sent(const std::string& file, const std::string& event) const;

    template <class TEvent>
    static void Emit(const TEvent& e) {
        EventBus<TEvent>::Emit(nullptr, e);
    }

    std::string utcNow = "2026-01-05 23:00";

private:
    EventBusConfigModule _busConfig;
};

} // namespace Testing
