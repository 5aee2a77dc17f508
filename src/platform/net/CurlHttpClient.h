#pragma once
// HttpClient over libcurl's multi interface: every transfer runs on sockets
// that Poll services without waiting, so the frame never blocks on the network.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace Quorvel::Engine {

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(ClockFunction clock);
    ~CurlHttpClient() override;

    /// Initialises libcurl for the process; idempotent. Called by the
    /// constructor too, but best called by main before any thread starts.
    static void GlobalInit();

protected:
    void StartTransfer(std::uint64_t id, const std::string& url, double timeoutSeconds) override;
    void AbortTransfer(std::uint64_t id) override;
    void PumpTransfers() override;

private:
    struct Transfer;
    void* multi = nullptr;  // CURLM*, kept opaque so no libcurl header leaks out
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
};

}  // namespace Quorvel::Engine
