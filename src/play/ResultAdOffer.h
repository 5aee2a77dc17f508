#pragma once
// The rewarded advertisement offered on the result screens, taken straight
// from the engine's rewarded-ad service. It keeps one advertisement loaded,
// raises QVEvent.IsAdLoaded when a load ends, and reports one result per
// accepted request. A request while an advertisement shows is dropped; a
// request with nothing loaded reports Failed and starts a new load.
//
// Both result managers reach it only through IsReady and Show, so the
// game-wide advertisement manager can take its place behind those two.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "types/RewardedAdResult.h"

namespace Quorvel::Engine {
class RewardedAd;
}

namespace Quorvel {

class ResultAdOffer : public Engine::Component, public Engine::SingleInstance<ResultAdOffer> {
public:
    /// The unit identifier issued for the game's rewarded advertisements.
    std::string UnitId = "quorvel-rewarded";

    using ResultCallback = std::function<void(RewardedAdResult)>;

    /// A rewarded advertisement is loaded and can be shown.
    static bool IsReady();
    /// Shows one; `callback` gets the outcome at most once (never for a dropped request).
    static void Show(ResultCallback callback);

    bool IsAdShowing() const { return showing; }

    ResultAdOffer();
    ~ResultAdOffer() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateAndLoad();
    void Request(ResultCallback callback);
    void Report(RewardedAdResult result);

    std::unique_ptr<Engine::RewardedAd> ad;
    ResultCallback pending;
    RewardedAdResult adResult = RewardedAdResult::Skipped;
    bool showing = false;
    // Set false when this component goes, so late service notifications do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Quorvel
