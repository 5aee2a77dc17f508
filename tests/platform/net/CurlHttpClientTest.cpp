/*
 * Drives the libcurl client through the runtime's frame loop and checks what reaches the callback
 * for good answers, error statuses, refused addresses, time-outs and refused connections. Each
 * test sets up a local endpoint, adds an HttpSystem over a CurlHttpClient, issues Get calls and
 * runs frames until the callbacks have filled their Result objects. The callbacks and the server's
 * handlers hold raw pointers to those objects, so neither may move or die while a request is in
 * flight. The endpoints are declared before the Runtime and so outlive it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpSystem.h"

using namespace Quorvel::Engine;

// The libcurl client against a real local server. Frames run on the virtual
// clock: answers arrive after however many busy frames the machine needs,
// time-outs after exactly time-out x 60 frames.
namespace {

constexpr int kFrameCap = 2'000'000;
// In seconds: at 60 frames a second this is 60 million frames, far past kFrameCap, so a lost
// answer ends the wait at the cap and not as a time-out.
constexpr double kNeverTimesOut = 1e6;

class LocalServer {
public:
    LocalServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"utc_datetime\":\"2024-03-01T10:00:00.000000+00:00\"}", "application/json");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.Get("/redirect",
                   [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(Url("/ok")); });
        // Blocks its server thread until the destructor sets the flag. The wait tests the flag
        // under the mutex, so a release that comes before the wait is not missed.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return release; });
            res.set_content("late", "text/plain");
        });
        // The system picks a free port. It is stored before the thread starts, so handlers that
        // call Url on server threads read a settled value.
        port = server.bind_to_any_port("127.0.0.1");
        // The socket already listens after the bind, so requests queue until the loop runs.
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so the loop must be up first.
        while (!server.is_running()) std::this_thread::yield();
    }
    // The order matters: a handler still blocked in /hang would keep the server's loop from
    // finishing, so handlers are released before stop and join.
    ~LocalServer() {
        {
            // The lock is dropped before the join, since a woken handler must take the mutex again
            // to leave its wait.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Guards the release flag, which the test thread writes and the /hang handlers read.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

// A bound socket that never listens: connecting to its port is refused.
class RefusingPort {
public:
    RefusingPort() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port asked for is 0 and the kernel assigns a free one, which getsockname
        // then reads back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(fd); }
    int port = 0;

private:
    // Stays open for the object's lifetime, which keeps the port bound so that no other program
    // can start listening on it.
    int fd = -1;
};

// Collects one answer. Callback captures this, so the object must stay at its address from that
// call until the answer arrives.
struct Result {
    bool arrived = false;
    HttpResponse response;
    HttpCallback Callback() {
        return [this](const HttpResponse& r) {
            arrived = true;
            // Copied, so the test can read the response after the callback has returned.
            response = r;
        };
    }
};

// The client with plain http:// allowed to the loopback address, where the local server runs.
HttpClient& LoopbackClient(Runtime& rt, std::size_t maxBody = 1u << 20) {
    // Time-outs are measured on the system's frame clock, which is what lets a test count them in
    // frames.
    return rt
        .AddSystem<HttpSystem>(std::make_unique<CurlHttpClient>(
            &HttpSystem::FrameClock, CurlHttpClient::Options{.AllowLoopbackHttp = true, .MaxBodyBytes = maxBody}))
        .Client();
}

}  // namespace

// All six requests are in flight together, and each must still reach its callback: a refusal is
// reported as a response with an error, not by silence.
TEST(PlatformNetCurlHttpClient, OnlyHttpsIsFetchedRedirectsOnlyToHttpsAndBodiesAreBounded) {
    LocalServer server;
    Runtime rt;
    HttpClient& client = LoopbackClient(rt, 1024);
    struct Case {
        const char* what;
        std::string url;
        const char* error;
    };
    const Case cases[] = {
        {"a redirect to http://", server.Url("/redirect"), "GET "},
        {"a body past the limit", server.Url("/huge"), "larger than the 1024 bytes accepted"},
        {"gopher", "gopher://127.0.0.1:70/", "only https:// addresses"},
        {"dict", "dict://127.0.0.1:2628/d:word", "only https:// addresses"},
        {"file", "file:///etc/passwd", "only https:// addresses"},
        {"plain http elsewhere than the loopback address", "http://example.invalid/api/ip", "only https://"},
    };
    // Sized once, up front: growing the vector later would move the Results away from the pointers
    // their callbacks hold.
    std::vector<Result> results(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) client.Get(cases[i].url, kNeverTimesOut, results[i].Callback());
    ASSERT_TRUE(rt.RunUntil(
        [&] { return std::all_of(results.begin(), results.end(), [](const Result& r) { return r.arrived; }); },
        kFrameCap));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(results[i].response.Succeeded()) << cases[i].what;
        EXPECT_NE(results[i].response.error.find(cases[i].error), std::string::npos)
            << cases[i].what << ": " << results[i].response.error;
        // Holds for the oversized answer too: of its 4096 bytes, not even the first 1024 are
        // handed on.
        EXPECT_TRUE(results[i].response.body.empty()) << cases[i].what;
    }

    // Without the loopback switch, the game's client fetches no plain http:// at all.
    std::string why;
    EXPECT_FALSE(CurlHttpClient::Allows(server.Url("/ok"), {}, &why));
    EXPECT_TRUE(CurlHttpClient::Allows("https://worldtimeapi.org/api/ip", {}));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(CurlHttpClient::Allows("HTTPS://worldtimeapi.org/api/ip", {}));
}

TEST(PlatformNetCurlHttpClient, AnswersWithBodyAndErrorStatuses) {
    LocalServer server;
    Runtime rt;
    HttpClient& client = LoopbackClient(rt);

    Result ok;
    Result fail;
    client.Get(server.Url("/ok"), kNeverTimesOut, ok.Callback());
    client.Get(server.Url("/fail"), kNeverTimesOut, fail.Callback());
    ASSERT_TRUE(rt.RunUntil([&] { return ok.arrived && fail.arrived; }, kFrameCap));

    EXPECT_EQ(ok.response.status, 200);
    EXPECT_TRUE(ok.response.Succeeded()) << ok.response.error;
    EXPECT_EQ(ok.response.body, "{\"utc_datetime\":\"2024-03-01T10:00:00.000000+00:00\"}");
    EXPECT_EQ(fail.response.status, 500);
    EXPECT_EQ(fail.response.body, "boom");
    EXPECT_TRUE(fail.response.error.empty()) << "a 500 is an answer, not a transport failure";
    EXPECT_FALSE(fail.response.Succeeded());
}

TEST(PlatformNetCurlHttpClient, UnansweredRequestTimesOutOnTheFrameClock) {
    LocalServer server;
    Runtime rt;
    HttpClient& client = LoopbackClient(rt);

    Result hang;
    client.Get(server.Url("/hang"), 2.0, hang.Callback());
    // 2.0 seconds at 60 frames each make 120 frames, so frame 119 must still wait and the next one
    // must end it.
    rt.RunFrames(119);
    EXPECT_FALSE(hang.arrived) << "still waiting at frame 119";
    rt.RunFrame();
    ASSERT_TRUE(hang.arrived);
    EXPECT_TRUE(hang.response.timedOut);
    // Status 0 stands for no HTTP answer at all; the error text names the address that went
    // unanswered.
    EXPECT_EQ(hang.response.status, 0);
    EXPECT_NE(hang.response.error.find("/hang"), std::string::npos) << hang.response.error;
}

TEST(PlatformNetCurlHttpClient, RefusedConnectionIsATransportError) {
    RefusingPort refusing;
    Runtime rt;
    HttpClient& client = LoopbackClient(rt);
    Result refused;
    const std::string url = "http://127.0.0.1:" + std::to_string(refusing.port) + "/api/ip";
    // With the time-out out of reach, only the failed connection itself can end this request.
    client.Get(url, kNeverTimesOut, refused.Callback());
    ASSERT_TRUE(rt.RunUntil([&] { return refused.arrived; }, kFrameCap));
    EXPECT_EQ(refused.response.status, 0);
    EXPECT_FALSE(refused.response.timedOut);
    EXPECT_NE(refused.response.error.find(url), std::string::npos) << refused.response.error;
}
