#pragma once
// The ball-skin floor of the upgrade screen and the display-ball template.
//
// RegisterProgressionTemplates adds "Ball.Display" (a ball viewer with its body
// and no physics). BuildBallSkinFloor creates, under `parent`, the floor with
// one anchor "Point - <ball>" every 14.4 world units in floor order, a display
// ball on each wearing its skin, and the floor camera (BallSkinCameraController
// with a Camera) that the skin selector moves. Geometry and colours come from
// content/templates/progression.json.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"

namespace Quorvel {

namespace ProgressionTemplateNames {
inline constexpr std::string_view DisplayBall = "Ball.Display";
}

void RegisterProgressionTemplates(Engine::TemplateRegistry& registry);

Engine::GameObject& BuildBallSkinFloor(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
