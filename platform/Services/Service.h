#pragma once

#include <memory>

#include "platform/Core/Ref.h"

namespace Platform {

/// The program's end of an outside service.
class ServiceClient : public Referable {
public:
    /// At the start of each frame: the moment to deliver reports.
    virtual void Update() {}
};

/// For the engine, and for `Service`.
namespace Services {

void Adopt(std::unique_ptr<ServiceClient> client);
void Update();
/// Stops the workers and then destroys the clients, so a task may rely on its client.
void Stop();

} // namespace Services

/// The base of an interface `T` to an outside service, of which the process has one client. That is the one
/// `T::MakeLocal` makes, unless another was installed before the first use. Main thread only.
template <class T>
class Service : public ServiceClient {
public:
    static T& Instance() { return current ? *current : Install(T::MakeLocal()); }

    template <class Client>
    static Client& Install(std::unique_ptr<Client> client) {
        Client& installed = *client;
        current = installed;
        Services::Adopt(std::move(client));
        return installed;
    }

private:
    static inline Ref<T> current;
};

} // namespace Platform
