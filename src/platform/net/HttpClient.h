#pragma once
// Asynchronous HTTP GET requests, advanced once per frame by Poll (HttpSystem
// calls it at the start of every frame). Nothing here blocks the calling thread.
//
// Contracts:
// - The callback runs on the thread that calls Poll, never inside Get, and at
//   most once. It never runs after the request was cancelled, after its owner
//   object was destroyed, or after the client was destroyed.
// - The time-out is measured on the client's clock (the Runtime's frame clock),
//   so under the virtual clock it resolves after a fixed number of frames.
// - An HTTP error status (404, 500) is a response with that status; `error`
//   is only filled for transport failures (refused, unreachable, time-out).
// - While the network is reported unreachable, requests fail at the next Poll
//   without being sent.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Quorvel::Engine {

struct HttpResponse {
    int status = 0;  // HTTP status; 0 when no answer arrived
    std::string body;
    std::string error;  // transport failure, naming the URL; empty when an answer arrived
    bool timedOut = false;

    /// An answer arrived and its status is 2xx.
    bool Succeeded() const { return error.empty() && !timedOut && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Handle to one request; copying it is cheap. It stays safe to use after the
/// request finished or the client was destroyed (it then does nothing).
class HttpRequest {
public:
    HttpRequest() = default;
    /// The callback will not run. Safe to call at any time, also from a callback.
    void Cancel();
    /// Sent (or about to be) and neither answered, failed, timed out nor cancelled.
    bool IsPending() const;

private:
    friend class HttpClient;
    struct State;
    explicit HttpRequest(std::weak_ptr<State> state) : state(std::move(state)) {}
    std::weak_ptr<State> state;
};

class HttpClient {
public:
    using ClockFunction = std::function<double()>;
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a GET of `url`. `timeoutSeconds` must be positive. When `owner` is
    /// given, the request is dropped silently once that object is destroyed.
    HttpRequest Get(const std::string& url, double timeoutSeconds, HttpCallback callback,
                    const Object* owner = nullptr);

    /// Advances transfers, resolves time-outs and runs the callbacks of
    /// finished requests. Callbacks may start or cancel requests.
    void Poll();

    /// Requests not yet delivered, dropped or cancelled.
    std::size_t PendingCount() const { return requests.size(); }

protected:
    /// `clock` gives the current time in seconds (monotonic).
    explicit HttpClient(ClockFunction clock);

    // Transport side, implemented by the concrete client. Transfers are named
    // by the id the base hands out.
    virtual void StartTransfer(std::uint64_t id, const std::string& url, double timeoutSeconds) = 0;
    /// Stops a transfer that has not finished; its result must not be reported.
    virtual void AbortTransfer(std::uint64_t id) = 0;
    /// Makes progress without blocking; calls Finish for every completed transfer.
    virtual void PumpTransfers() = 0;
    /// Reports the outcome of a transfer (at most once per id).
    void Finish(std::uint64_t id, HttpResponse response);
    double Now() const { return clock(); }

private:
    struct Entry {
        std::shared_ptr<HttpRequest::State> state;
        std::string url;
        double deadline = 0.0;
        double timeoutSeconds = 0.0;
        bool transferStarted = false;
        bool finished = false;
        HttpResponse response;
    };
    void Drop(std::map<std::uint64_t, Entry>::iterator it);

    ClockFunction clock;
    std::map<std::uint64_t, Entry> requests;
    std::uint64_t nextId = 1;
};

}  // namespace Quorvel::Engine
