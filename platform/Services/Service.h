#pragma once

#include <functional>
#include <memory>

namespace Platform {

namespace Services {

/// Has `release` run when the clients are stopped.
void AtStop(std::function<void()> release);
/// For the engine: destroys the clients, the newest first.
void Stop();

} // namespace Services

/// The base of an interface `T` to an outside service, of which the process has one client. That is the one
/// `T::MakeLocal` makes, unless another was installed before the first use. Main thread only.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    static T& Instance() { return Client() ? *Client() : Install(T::MakeLocal()); }

    template <class Implementation>
    static Implementation& Install(std::unique_ptr<Implementation> client) {
        Implementation& installed = *client;
        Client() = std::move(client);
        Services::AtStop([] { Client().reset(); });
        return installed;
    }

private:
    static std::unique_ptr<T>& Client() {
        static std::unique_ptr<T> client;
        return client;
    }
};

} // namespace Platform
