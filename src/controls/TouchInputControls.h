#pragma once
// Builds the touch layer of the play view: the mode manager and zone-state
// keeper, one controller per control mode with its touch pad, the touch
// markers, the aiming arrow, the hyper gauge, warning and read-out, and the
// launch charge effects.
//
//   Engine::GameObject& input = BuildTouchInput(scene, &playView.GetTransform());
//
// `parent` must be a UI element of the play view (an object with a
// RectTransform); the pads stretch over it, so build it below the view's
// buttons. The world pieces (arrow, read-out, effects) go under `worldParent`
// (the scene root when null). The manager starts in mode Block.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Quorvel {

Engine::GameObject& BuildTouchInput(Engine::Scene& scene, Engine::Transform* parent,
                                    Engine::Transform* worldParent = nullptr);

/// Lets the playfield's mode-change zones switch control modes (Playfield::AttachModeChanger
/// adds a ModeChanger). BuildTouchInput calls it; call it yourself when the playfield
/// is built first.
void InstallControlHooks();

/// The two drag-direction buttons (pull back to shoot / push to shoot) side by
/// side under a UI element, for a settings panel.
Engine::GameObject& BuildInputDirectionButtons(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
