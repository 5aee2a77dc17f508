#include "time/LocalTimeServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quorvel::Testing {

const char* const LocalTimeServer::SeoulMorningBody =
    R"({"abbreviation":"KST","datetime":"2024-03-01T19:00:00.123456+09:00","day_of_week":5,)"
    R"("timezone":"Asia/Seoul","unixtime":1709287200,"utc_datetime":"2024-03-01T10:00:00.123456+00:00",)"
    R"("utc_offset":"+09:00"})";

LocalTimeServer::LocalTimeServer() : server(std::make_unique<httplib::Server>()), body(SeoulMorningBody) {
    server->Get("/api/ip", [this](const httplib::Request&, httplib::Response& res) {
        ++hits;
        std::unique_lock lock(mutex);
        if (hang) released.wait(lock, [this] { return release; });
        res.status = status;
        res.set_content(body, "application/json");
    });
    // One request per connection: a kept-alive connection would hold the
    // server's stop until its idle time-out.
    server->set_keep_alive_max_count(1);
    port = server->bind_to_any_port("127.0.0.1");
    // The socket listens from the bind on, so requests queue until the loop runs.
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it to be up.
    while (!server->is_running()) std::this_thread::yield();
}

LocalTimeServer::~LocalTimeServer() {
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    server->stop();
    thread.join();
}

void LocalTimeServer::Answer(int newStatus, std::string newBody) {
    std::lock_guard lock(mutex);
    status = newStatus;
    body = std::move(newBody);
}

void LocalTimeServer::Hang() {
    std::lock_guard lock(mutex);
    hang = true;
}

std::string LocalTimeServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/api/ip";
}

RefusingPort::RefusingPort() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
    ::close(fd);
}

}  // namespace Quorvel::Testing
