#pragma once
// A world-time service on 127.0.0.1 for the trusted-clock tests: cpp-httplib
// on its own thread, a free port, one path "/api/ip" whose answer the test
// chooses (or which never answers until the server goes away).

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Quorvel::Testing {

class LocalTimeServer {
public:
    /// An answer with "utc_datetime" 2024-03-01T10:00:00.123456+00:00 and
    /// "datetime" 2024-03-01T19:00:00.123456+09:00 (plus members the reader ignores).
    static const char* const SeoulMorningBody;

    LocalTimeServer();
    ~LocalTimeServer();
    LocalTimeServer(const LocalTimeServer&) = delete;
    LocalTimeServer& operator=(const LocalTimeServer&) = delete;

    void Answer(int status, std::string body);
    /// Requests wait without an answer until the server is destroyed.
    void Hang();

    std::string Url() const;
    /// Requests that reached the handler.
    int Hits() const { return hits.load(); }

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};
    mutable std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    bool hang = false;
    int status = 200;
    std::string body;
};

/// A bound socket that never listens: connections to its port are refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/api/ip"; }

private:
    int fd = -1;
    int port = 0;
};

}  // namespace Quorvel::Testing
