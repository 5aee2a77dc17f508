#pragma once
// The wave recycler: a trigger zone that rides with the camera below the view.
// A wave entering it jumps ahead to the next free slot of the track with the
// next index, so each game grows harder with the waves passed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class WaveMover;

class RepositionerWave final : public Engine::Component {
public:
    Engine::Ref<WaveMover> Mover;

    int NextIndex() const { return index; }
    void SetNextIndex(int next) { index = next; }

    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    int index = 4;
};

}  // namespace Quorvel
