/*
 * Plays back scripted answers in place of network traffic. Respond, Fail and Hang store a route
 * per URL, the latest call for a URL replacing the earlier one; StartTransfer copies that route
 * into inFlight, and PumpTransfers finishes what has come due.
 */
#include "platform/net/FakeHttpClient.h"

#include <fmt/format.h>

namespace Quorvel::Engine {

FakeHttpClient::FakeHttpClient(ClockFunction clock) : HttpClient(std::move(clock)) {}

void FakeHttpClient::Respond(const std::string& url, HttpResponse response, double delaySeconds) {
    routes[url] = Route{std::move(response), delaySeconds, false};
}

void FakeHttpClient::Fail(const std::string& url, const std::string& error, double delaySeconds) {
    HttpResponse response;
    response.error = fmt::format("GET {}: {}", url, error);
    routes[url] = Route{std::move(response), delaySeconds, false};
}

void FakeHttpClient::Hang(const std::string& url) {
    routes[url] = Route{{}, 0.0, true};
}

void FakeHttpClient::StartTransfer(std::uint64_t id, const std::string& url, double /*timeoutSeconds*/) {
    sent.push_back(url);
    auto it = routes.find(url);
    if (it == routes.end()) {
        // An unknown URL is due at once, yet its error still reaches the callback through Poll.
        HttpResponse refused;
        refused.error = fmt::format("GET {}: Could not connect to server", url);
        inFlight[id] = InFlight{std::move(refused), Now(), false};
        return;
    }
    // The route is copied here, so changing it later does not affect requests already under way.
    inFlight[id] = InFlight{it->second.response, Now() + it->second.delay, it->second.hangs};
}

void FakeHttpClient::AbortTransfer(std::uint64_t id) {
    inFlight.erase(id);
}

void FakeHttpClient::PumpTransfers() {
    const double now = Now();
    for (auto it = inFlight.begin(); it != inFlight.end();) {
        // The small tolerance absorbs rounding in a clock summed from frame times.
        if (!it->second.hangs && now + 1e-6 >= it->second.dueAt) {
            const std::uint64_t id = it->first;
            HttpResponse response = std::move(it->second.response);
            // Erased before Finish, with erase supplying the next valid iterator.
            it = inFlight.erase(it);
            Finish(id, std::move(response));
        } else {
            ++it;
        }
    }
}

}  // namespace Quorvel::Engine
