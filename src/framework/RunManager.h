#pragma once
// The main scene's run-mode holder. When first run it fixes the frame rate at
// 60 and sends a first-time player (Chapter1 not open, tutorial 4 not
// watched) straight into the tutorial chapter through
// NodeEvent.PlayTutorialChapterDirectly. It also turns app focus changes into
// the focus factor of the time scale.

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "types/ERunGameMode.h"

namespace Quorvel {

class RunManager : public Engine::Component, public Engine::SingleInstance<RunManager> {
public:
    ERunGameMode GameMode = ERunGameMode::PLAY;

    static constexpr int TargetFrameRate = 60;
    /// The tutorial whose having been watched means the player knows the game.
    static constexpr int FirstTutorialIndex = 4;

    // With no RunManager in the scene the game counts as a normal game.
    static bool IsPlayMode() { return Mode() == ERunGameMode::PLAY; }
    static bool IsTestMode() { return Mode() == ERunGameMode::TEST; }
    static bool IsEditMode() { return Mode() == ERunGameMode::EDIT; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    static ERunGameMode Mode() { return HasInstance() ? Instance()->GameMode : ERunGameMode::PLAY; }
};

}  // namespace Quorvel
