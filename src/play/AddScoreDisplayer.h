#pragma once
// A floating "+n" that rises from the ball and fades out over one second of
// game time, then switches its object off (which returns it to its pool).

#include "framework/PooledEffect.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class TextRenderer;
}

namespace Quorvel {

class AddScoreDisplayer : public PooledEffect<AddScoreDisplayer> {
public:
    Engine::Ref<Engine::TextRenderer> Text_;
    /// The colour at full opacity (authored to stand out on the playfield).
    Engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Show(int score);

private:
    Engine::Routine Float(Engine::Vec3 start);
};

}  // namespace Quorvel
