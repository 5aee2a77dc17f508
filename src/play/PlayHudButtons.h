#pragma once
// The play HUD's two round buttons in the top corners, clear of the stage
// clock, the score and the hyper pips: pause on the left (a phone has no
// back key to reach the pause popup with, so it does what the back key
// does) and the tutorial's "?" on the right (shown only in the tutorial
// chapter; it reopens the stage's guide).

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class PlayManager;

namespace PlayHudButtons {

inline constexpr float Size = 132.0f;
/// Distance of each button's centre from the top corner it sits in, in canvas units.
inline constexpr float Inset = 96.0f;

/// The pause button (the play controller's PauseButtonUI); it calls the play controller's back-button step.
Engine::GameObject& BuildPauseButton(Engine::Scene& scene, Engine::RectTransform& canvas, PlayManager& play);
/// The tutorial button, hidden until a tutorial stage shows it (the play controller's TutorialButtonUI).
Engine::GameObject& BuildTutorialButton(Engine::Scene& scene, Engine::RectTransform& canvas, PlayManager& play);

}  // namespace PlayHudButtons

}  // namespace Quorvel
