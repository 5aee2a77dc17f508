/*
 * Keeps the books for GET requests while a derived class moves the bytes. Get files an entry under
 * a fresh id, Finish stores its outcome, and Poll expires, drops and delivers. The entry owns the
 * request's State and the caller's handle only observes it, so a handle outliving the client finds
 * nothing and does nothing.
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>
#include <cassert>

#include "platform/net/NetworkReachability.h"

namespace Quorvel::Engine {

struct HttpRequest::State {
    HttpCallback callback;
    ObjectHandle owner;
    bool hasOwner = false;
    bool cancelled = false;
    bool done = false;

    // A request without an owner depends on the cancelled flag alone; with one, the owner must
    // also still be alive.
    bool Deliverable() const { return !cancelled && (!hasOwner || Object::IsAlive(owner)); }
};

void HttpRequest::Cancel() {
    if (auto s = state.lock()) s->cancelled = true;
}

bool HttpRequest::IsPending() const {
    auto s = state.lock();
    return s && !s->cancelled && !s->done;
}

HttpClient::HttpClient(ClockFunction clock) : clock(std::move(clock)) {}

// Concrete clients abort their own transfers in their destructors; here only
// the callbacks are released, so none of them can run any more.
HttpClient::~HttpClient() = default;

HttpRequest HttpClient::Get(const std::string& url, double timeoutSeconds, HttpCallback callback, const Object* owner) {
    assert(timeoutSeconds > 0.0 && "HttpClient::Get: the time-out must be positive");
    assert(callback && "HttpClient::Get: a callback is required");
    auto state = std::make_shared<HttpRequest::State>();
    state->callback = std::move(callback);
    if (owner) {
        state->owner = owner->Handle();
        state->hasOwner = true;
    }

    const std::uint64_t id = nextId++;
    Entry& entry = requests[id];
    entry.state = state;
    entry.url = url;
    entry.timeoutSeconds = timeoutSeconds;
    entry.deadline = Now() + timeoutSeconds;
    if (!Reachability::IsReachable()) {
        entry.finished = true;
        entry.response.error = fmt::format("GET {}: the network is not reachable", url);
    } else {
        // Set before the call because StartTransfer may report failure through Finish straight
        // away, which clears the flag again.
        entry.transferStarted = true;
        StartTransfer(id, url, timeoutSeconds);
    }
    return HttpRequest(state);
}

void HttpClient::Finish(std::uint64_t id, HttpResponse response) {
    auto it = requests.find(id);
    // The first outcome stands; a result for a dropped or already finished request is ignored.
    if (it == requests.end() || it->second.finished) return;
    it->second.finished = true;
    it->second.transferStarted = false;
    it->second.response = std::move(response);
}

// Aborts only a transfer still running, and sets done so that handles stop reporting the request
// as pending.
void HttpClient::Drop(std::map<std::uint64_t, Entry>::iterator it) {
    if (it->second.transferStarted) AbortTransfer(it->first);
    it->second.state->done = true;
    requests.erase(it);
}

void HttpClient::Poll() {
    // Pumping comes before the deadline check, so an answer that has arrived by this frame wins
    // over a time-out.
    PumpTransfers();

    // Time-outs: a small tolerance so that N frames of 1/60 s reach N/60 s
    // despite rounding in the accumulated clock.
    constexpr double kTolerance = 1e-6;
    const double now = Now();
    std::vector<std::pair<std::shared_ptr<HttpRequest::State>, HttpResponse>> ready;
    for (auto it = requests.begin(); it != requests.end();) {
        Entry& e = it->second;
        // Steps on before Drop can erase the current entry; erasing from a map leaves other
        // iterators valid.
        auto current = it++;
        if (!e.state->Deliverable()) {
            Drop(current);
            continue;
        }
        if (!e.finished && now + kTolerance >= e.deadline) {
            AbortTransfer(current->first);
            // Cleared so that Drop does not abort the same transfer a second time.
            e.transferStarted = false;
            e.finished = true;
            e.response = {};
            e.response.timedOut = true;
            e.response.error = fmt::format("GET {}: timed out after {} s", e.url, e.timeoutSeconds);
        }
        if (e.finished) {
            ready.emplace_back(e.state, std::move(e.response));
            Drop(current);
        }
    }

    // Delivered after the bookkeeping so callbacks can start or cancel requests;
    // a callback may cancel another request of this same batch.
    for (auto& [state, response] : ready) {
        // Checked again because an earlier callback in this batch may have cancelled this request
        // or destroyed its owner.
        if (state->Deliverable()) {
            HttpCallback callback = std::move(state->callback);
            callback(response);
        }
    }
}

}  // namespace Quorvel::Engine
