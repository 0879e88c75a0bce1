/*
 * Answers HTTP requests on the loopback from a thread of its own, one connection after another.
 * The test sets the response under the mutex, and the thread reads it under the same mutex once a
 * request has come in. An empty response stands for no answer: the connection is then kept open
 * until the destructor closes it.
 */
#include "tests/support/HttpServer.h"

#include <array>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

// The port in the address is left zero, so the system picks a free one, which getsockname then
// tells.
HttpServer::HttpServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&HttpServer::Run, this);
}

HttpServer::~HttpServer() {
    // Shutting the listener down makes the blocked accept fail, which ends Run. It is closed only
    // after the join, since the thread uses it until then.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    for (const int connection : _waitingConnections) close(connection);
}

std::string HttpServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/values.json", _port);
}

void HttpServer::Answer(std::string_view body, int status, std::string_view headers) {
    const std::scoped_lock lock(_mutex);
    _response = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}\r\n{}", status, headers, body);
}

void HttpServer::NeverAnswer() {
    const std::scoped_lock lock(_mutex);
    _response.clear();
}

void HttpServer::Run() {
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) Serve(connection);
}

void HttpServer::Serve(int connection) {
    std::string request;
    std::array<char, 1024> chunk{};
    while (!request.ends_with("\r\n\r\n")) {
        const ssize_t count = recv(connection, chunk.data(), chunk.size(), 0);
        if (count <= 0) break;
        request.append(chunk.data(), static_cast<std::size_t>(count));
    }

    const std::scoped_lock lock(_mutex);
    ++_requestCount;
    if (_response.empty()) {
        _waitingConnections.push_back(connection);
        return;
    }
    // Without the flag, a client that has already hung up would end the whole test process with
    // SIGPIPE.
    send(connection, _response.data(), _response.size(), MSG_NOSIGNAL);
    close(connection);
}

} // namespace Testing
