#pragma once
// A floating "+n" that rises from the ball and fades out over one second of
// game time, then switches its object off (which returns it to its pool).

#include <vector>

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
    /// Dark copies of the number a little offset round it, drawn under it: an outline that keeps it readable over
    /// the bright gimmicks and back tiles of every chapter. Optional.
    std::vector<Engine::Ref<Engine::TextRenderer>> Outline;
    Engine::Color OutlineColor{0.02f, 0.0f, 0.06f, 0.9f};
    /// How far from the field's middle a number's centre may start (the side walls stand at 6.7).
    float FieldHalfWidth = 5.4f;

    void Show(int score);

private:
    Engine::Routine Float(Engine::Vec3 start);
};

}  // namespace Quorvel
