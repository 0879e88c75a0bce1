#include "platform/Services/Service.h"

#include <vector>

#include "platform/Diagnostics/Guard.h"
#include "platform/Time/Workers.h"

namespace Platform::Services {
namespace {

std::vector<std::unique_ptr<ServiceClient>>& Clients() {
    static std::vector<std::unique_ptr<ServiceClient>> clients;
    return clients;
}

} // namespace

void Adopt(std::unique_ptr<ServiceClient> client) {
    Clients().push_back(std::move(client));
}

void Update() {
    // By index: a report's listener may be the first to use another service.
    for (std::size_t i = 0; i < Clients().size(); ++i) Guarded([i] { Clients()[i]->Update(); });
}

void Stop() {
    Workers::Stop();
    Clients().clear();
}

} // namespace Platform::Services
