#pragma once
// An HttpClient without a network, for tests of code that makes requests: each
// URL answers what it was told to, after a delay on the client's clock, or
// never (so the caller's time-out decides). Unknown URLs fail like a refused
// connection. Every request sent is recorded.

#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace Quorvel::Engine {

class FakeHttpClient final : public HttpClient {
public:
    explicit FakeHttpClient(ClockFunction clock);

    /// Answers GET `url` with `response` `delaySeconds` after the request.
    void Respond(const std::string& url, HttpResponse response, double delaySeconds = 0.0);
    /// Answers with a transport failure (status 0, `error` set).
    void Fail(const std::string& url, const std::string& error, double delaySeconds = 0.0);
    /// Never answers.
    void Hang(const std::string& url);

    /// URLs of every request that reached the transport, in order.
    const std::vector<std::string>& SentUrls() const { return sent; }

protected:
    void StartTransfer(std::uint64_t id, const std::string& url, double timeoutSeconds) override;
    void AbortTransfer(std::uint64_t id) override;
    void PumpTransfers() override;

private:
    struct Route {
        HttpResponse response;
        double delay = 0.0;
        bool hangs = false;
    };
    struct InFlight {
        HttpResponse response;
        double dueAt = 0.0;
        bool hangs = false;
    };
    std::map<std::string, Route> routes;
    std::map<std::uint64_t, InFlight> inFlight;
    std::vector<std::string> sent;
};

}  // namespace Quorvel::Engine
