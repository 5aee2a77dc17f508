#pragma once
// What enemies need from subsystems that sit above them (the play controller,
// the ball, the camera, the screen fade, the stage editor). Each hook has a
// default that keeps enemies working alone; the owning subsystem replaces it
// when it starts. Tests may set them too and must put the defaults back
// (RestoreDefaults).

#include <functional>

#include "enemies/EnemyChapterSkin.h"
#include "platform/core/Math.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

struct EnemyHooks {
    /// The current chapter's look (the play controller's chapter skin; in
    /// stage-edit mode the editor's build chapter). Default: white bodies, the
    /// normal sprites and the effect library's break effects.
    static inline std::function<EnemyChapterSkin()> CurrentChapterSkin;
    /// Takes one penetration from the piercing ball that touched a core or a
    /// layer. Default: the attacker's BallParent (on it or an ancestor) counts down.
    static inline std::function<void(Engine::GameObject& attacker)> SubtractPenetration;
    /// True while the stage editor runs a stage: the last kill starts no warp. Default false.
    static inline std::function<bool()> IsStageEditMode;
    /// The main ball's object, or null. Default null.
    static inline std::function<Engine::GameObject*()> MainBall;
    /// The camera follower's clamped height for the current camera position
    /// (the warp's centre). Default 0.
    static inline std::function<float()> CameraFollowHeight;
    /// Starts or stops the camera following the main ball. Default: nothing.
    static inline std::function<void(bool follow)> SetCameraFollow;
    /// Switches the camera to a named snapshot ("CutScene", "Game"). Default: nothing.
    static inline std::function<void(const char* snapshot)> CameraSnapshot;
    /// Starts a full-screen fade (to black when `out`) lasting `seconds`; the
    /// warp waits that long itself. Default: nothing.
    static inline std::function<void(bool out, float seconds)> FadeScreen;
    /// Dresses the cut-scene ball once when it is created: the player's selected
    /// skin in its "on" look and a speed cap of 120 (the ball's own controller).
    /// Default: nothing (a plain body flies).
    static inline std::function<void(Engine::GameObject& cutSceneBall)> SetupCutSceneBall;
    /// Shows or hides the tutorial button during the cut scene. Default: nothing.
    static inline std::function<void(bool visible)> SetTutorialButtonVisible;

    static EnemyChapterSkin CallCurrentChapterSkin();
    static void CallSubtractPenetration(Engine::GameObject& attacker);
    static bool CallIsStageEditMode() { return IsStageEditMode ? IsStageEditMode() : false; }
    static Engine::GameObject* CallMainBall() { return MainBall ? MainBall() : nullptr; }
    static float CallCameraFollowHeight() { return CameraFollowHeight ? CameraFollowHeight() : 0.0f; }
    static void CallSetCameraFollow(bool follow) {
        if (SetCameraFollow) SetCameraFollow(follow);
    }
    static void CallCameraSnapshot(const char* snapshot) {
        if (CameraSnapshot) CameraSnapshot(snapshot);
    }
    static void CallFadeScreen(bool out, float seconds) {
        if (FadeScreen) FadeScreen(out, seconds);
    }
    static void CallSetupCutSceneBall(Engine::GameObject& ball) {
        if (SetupCutSceneBall) SetupCutSceneBall(ball);
    }
    static void CallSetTutorialButtonVisible(bool visible) {
        if (SetTutorialButtonVisible) SetTutorialButtonVisible(visible);
    }

    static void RestoreDefaults() {
        CurrentChapterSkin = nullptr;
        SubtractPenetration = nullptr;
        IsStageEditMode = nullptr;
        MainBall = nullptr;
        CameraFollowHeight = nullptr;
        SetCameraFollow = nullptr;
        CameraSnapshot = nullptr;
        FadeScreen = nullptr;
        SetupCutSceneBall = nullptr;
        SetTutorialButtonVisible = nullptr;
    }
};

}  // namespace Quorvel
