#include "time/TrustedClockFixture.h"

#include "CoreTestRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "time/NIMTimeHandler.h"

namespace Quorvel::Testing {

void TrustedClockFixture::SetUp() {
    dataDir = std::make_unique<Engine::Testing::TempDir>();
    Engine::DataDirectory::SetOverride(dataDir->Path());
    Engine::SettingsStore::ResetDefault();
    Engine::Reachability::ClearOverride();
    StartRuntime();
}

void TrustedClockFixture::StartRuntime() {
    Engine::RuntimeOptions options;
    options.fixedDeviceTime = true;
    options.deviceUtcNow = kDeviceUtc;
    options.deviceUtcOffset = kDeviceOffset;
    runtime = std::make_unique<CoreTestRuntime>(std::move(options));
}

void TrustedClockFixture::Restart(std::unique_ptr<Engine::HttpClient> client) {
    runtime.reset();
    StartRuntime();
    if (usesHttp) UseHttp(std::move(client));
}

void TrustedClockFixture::TearDown() {
    runtime.reset();
    Engine::Reachability::ClearOverride();
    Engine::DataDirectory::ClearOverride();
    Engine::SettingsStore::ResetDefault();
    dataDir.reset();
}

void TrustedClockFixture::UseHttp(std::unique_ptr<Engine::HttpClient> client) {
    usesHttp = true;
    if (client) {
        runtime->AddSystem<Engine::HttpSystem>(std::move(client));
    } else {
        runtime->AddSystem<Engine::HttpSystem>(std::make_unique<Engine::CurlHttpClient>(
            &Engine::HttpSystem::FrameClock, Engine::CurlHttpClient::Options{.AllowLoopbackHttp = true}));
    }
}

WorldTimeAPIReciever& TrustedClockFixture::MakeReceiver(const std::string& url,
                                                        const std::function<void(WorldTimeAPIReciever&)>& configure) {
    // Stored before the component exists, so the address is there whenever the receiver reads it.
    Engine::SettingsStore::Default().SetString(WorldTimeAPIReciever::ServiceUrlKey, url);
    auto& receiver = runtime->GetScene().CreateObject("Receiver").AddComponent<WorldTimeAPIReciever>();
    // Runs after AddComponent but before any frame: settings read in the first frame are seen,
    // while whatever the component does on being added has already happened.
    if (configure) configure(receiver);
    return receiver;
}

CurrentTimeElement& TrustedClockFixture::MakeClockText(const std::string& name) {
    Engine::GameObject& object = Engine::RectTransform::Create(runtime->GetScene(), name).Owner();
    object.AddComponent<Engine::Text>();
    object.AddComponent<NIMTimeHandler>();
    return object.AddComponent<CurrentTimeElement>();
}

bool TrustedClockFixture::RunUntilSettled(int maxFrames) {
    // Only Connecting counts as unsettled. If no request has started yet the wait can end at once,
    // so tests run one frame before calling this.
    return runtime->RunUntil([] { return !WorldTimeAPIReciever::IsConnecting(); }, maxFrames);
}

}  // namespace Quorvel::Testing
