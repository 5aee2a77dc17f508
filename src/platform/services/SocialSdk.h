#pragma once
// A social network SDK: initialization, the app-activation report and app
// events. Callbacks run on the main thread from Step.

#include <functional>
#include <string>

namespace Quorvel::Engine {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// `completion(success)`.
    virtual void Init(std::function<void(bool)> completion) = 0;
    /// The app-launch report; ignored (with a warning) before initialization.
    virtual void ActivateApp() = 0;
    /// Ignored (with a warning) before initialization.
    virtual void LogAppEvent(const std::string& name, double value) = 0;
    virtual void Step() = 0;
};

}  // namespace Quorvel::Engine
