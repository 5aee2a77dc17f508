#include "time/WorldTimeReceiverBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

Engine::GameObject& BuildWorldTimeReceiver(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::GameObject& object = scene.CreateObject("WorldTimeAPIReciever", parent);
    WorldTimeAPIReciever& receiver = object.AddComponent<WorldTimeAPIReciever>();
    // Only a fetch begun at start can be answered within the loading screen's time limit.
    receiver.GetTimeOnAwake = true;
    return object;
}

}  // namespace Quorvel
