/*
 * Ties an HttpClient to the frame loop by polling it as each frame begins.
 */
#include "platform/net/HttpSystem.h"

#include <cassert>

#include "platform/core/Runtime.h"
#include "platform/net/CurlHttpClient.h"

namespace Quorvel::Engine {

HttpSystem::HttpSystem() : client(std::make_unique<CurlHttpClient>(&HttpSystem::FrameClock)) {}

HttpSystem::HttpSystem(std::unique_ptr<HttpClient> client) : client(std::move(client)) {
    assert(this->client && "HttpSystem: the client must not be null");
}

void HttpSystem::OnFrameBegin(Runtime&) {
    client->Poll();
}

// Looks up the current Runtime on every call, so the client holds no pointer to one; without a
// Runtime the time reads 0.
double HttpSystem::FrameClock() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetTime().realtime : 0.0;
}

HttpSystem* HttpSystem::Find() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetSystem<HttpSystem>() : nullptr;
}

}  // namespace Quorvel::Engine
