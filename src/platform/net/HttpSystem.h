#pragma once
// The engine system that drives HTTP: it owns the client and polls it at the
// start of every frame, so callbacks run on the main thread before input.
// The client's clock is the Runtime's frame clock (Time::Realtime).

#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/net/HttpClient.h"

namespace Quorvel::Engine {

class HttpSystem final : public EngineSystem {
public:
    /// Uses the libcurl client.
    HttpSystem();
    /// Uses the given client (a FakeHttpClient in tests).
    explicit HttpSystem(std::unique_ptr<HttpClient> client);

    HttpClient& Client() { return *client; }
    void OnFrameBegin(Runtime&) override;

    /// The frame clock of the current Runtime; 0 when none exists.
    static double FrameClock();
    /// The HttpSystem of the current Runtime, or nullptr.
    static HttpSystem* Find();

private:
    std::unique_ptr<HttpClient> client;
};

}  // namespace Quorvel::Engine
