#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

/// A real HTTP server on the loopback that gives every request the answer it was last told to.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    std::string Url() const;
    int RequestCount() const { return _requestCount; }

    /// `headers` are whole lines, each ending in "\r\n".
    void Answer(std::string_view body, int status = 200, std::string_view headers = {});
    /// Accepts requests and leaves them waiting.
    void NeverAnswer();

private:
    void Run();
    void Serve(int connection);

    int _listener;
    int _port = 0;
    std::atomic<int> _requestCount = 0;
    std::vector<int> _waitingConnections;
    std::mutex _mutex;
    std::string _response;
    std::thread _thread;
};

} // namespace Testing
