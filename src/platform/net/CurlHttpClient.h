#pragma once
// HttpClient over libcurl's multi interface: every transfer runs on sockets
// that Poll services without waiting, so the frame never blocks on the network.
// Only HTTPS is spoken, redirects are followed only to HTTPS, and an answer
// body is cut off at a size limit, so a hostile server can neither send the
// request elsewhere nor fill the memory.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace Quorvel::Engine {

class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        /// Also fetches plain http:// from the loopback address (127.0.0.1,
        /// localhost, [::1]); for tests against a local server only. Redirects
        /// stay HTTPS-only either way.
        bool AllowLoopbackHttp = false;
        /// An answer body longer than this ends the transfer with an error.
        std::size_t MaxBodyBytes = 1u << 20;
    };

    /// Fetches https:// addresses only, following redirects only to https://.
    explicit CurlHttpClient(ClockFunction clock);
    CurlHttpClient(ClockFunction clock, Options options);

    /// Whether `url` may be fetched under `options`; `why` says why not.
    static bool Allows(const std::string& url, const Options& options, std::string* why = nullptr);
    ~CurlHttpClient() override;

    /// Initialises libcurl for the process; idempotent. Called by the
    /// constructor too, but best called by main before any thread starts.
    static void GlobalInit();

    /// One transfer's state; opaque outside the client.
    struct Transfer;

protected:
    void StartTransfer(std::uint64_t id, const std::string& url, double timeoutSeconds) override;
    void AbortTransfer(std::uint64_t id) override;
    void PumpTransfers() override;

private:
    Options options;
    void* multi = nullptr;  // CURLM*, kept opaque so no libcurl header leaks out
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
};

}  // namespace Quorvel::Engine
