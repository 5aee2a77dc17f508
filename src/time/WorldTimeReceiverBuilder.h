#pragma once
// Scene piece of the trusted clock: the receiver object of the loading scene.

namespace Quorvel::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

/// Creates "WorldTimeAPIReciever", whose receiver fetches the trusted time as
/// soon as it first runs (the loading screen waits for it) and keeps it across
/// scene loads. Build it in the loading scene; `parent` is normally null,
/// because surviving a scene load keeps the whole root alive.
Engine::GameObject& BuildWorldTimeReceiver(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
