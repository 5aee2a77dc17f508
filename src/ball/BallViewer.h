#pragma once
// The look of a ball: its body sprite and up to seven effects spawned from
// the skin's templates as children of the viewer. In the On mode (a hyper
// shot is available) the glow and tail effects run; in the Off mode the body
// shows its off sprite and the blink and inner effects run instead.

#include <functional>
#include <memory>

#include "ball/BallSkinLook.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "types/EBallMode.h"

namespace Quorvel::Engine {
class ParticleEffect;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BallViewer : public Engine::Component {
public:
    static constexpr float AppearDuration = 0.2f;

    Engine::Ref<Engine::SpriteRenderer> Body;
    std::shared_ptr<const BallSkinLook> SkinData;
    Engine::Ref<Engine::ParticleEffect> Glow, Tail, TailGlow, Emit, Only, Blink, Inner;

    void Setup(std::shared_ptr<const BallSkinLook> skinData, bool forceSetSkin);
    void SetSkin(bool force);
    void SetMode(EBallMode mode);
    EBallMode Mode() const { return mode; }
    /// Over 0.2 s of game time the body grows from nothing to the ball's scale
    /// and brightens from black; `onEnd` runs once it is exact.
    void AppearFromDark(std::function<void()> onEnd);
    void ShowVFX(bool onoff);

    void OnEnable() override;
    /// Applies the current mode to the effects spawned for the first showing.
    void Start() override;

private:
    Engine::Routine Appear(Engine::Vec3 targetScale, std::function<void()> onEnd);
    void ShowBody(const std::optional<BallBodySprite>& look);
    template <class F>
    void ForEachEffect(F&& f);

    EBallMode mode = EBallMode::On;
    Engine::RoutineHandle appearing;
    Engine::Color bodyColor = Engine::Color::White();
};

}  // namespace Quorvel
