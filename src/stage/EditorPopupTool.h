#pragma once
// The tuning panel of the stage editor: eleven values of the ball, the
// flippers, the walls and the slow motions, shown with their current value
// and changed live by typing a number and applying. A panel without
// EDITOR_MODE destroys itself; a normal game has none.
//
// Applying is all or nothing: every dirty value must read as a number within
// its range (and the ball's values need a ball on the screen), otherwise the
// panel says which value is wrong and changes nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsMaterial.h"
#include "stage/EditBundle.h"

namespace Quorvel::Engine {
class Button;
class Collider2D;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class FlipperParent;
class GhostFlipper;
class MainBall;
class PlayManager;

class EditorPopupTool : public Engine::Component {
public:
    /// What each bundle is called, in panel order.
    static constexpr std::array<std::string_view, 11> BundleNames = {
        "BallMass",     "BallFriction", "BallBounciness", "BallMaxSpeed", "BallHyperForce", "FlipperForce",
        "FlipperAngle", "WallFriction", "WallBounciness", "SlowFlipper",  "SlowHyper"};
    static constexpr const char* NoBallMessage = "화면 상에 볼이 없습니다.";

    bool EDITOR_MODE = false;
    Engine::Ref<Engine::GameObject> Window;
    Engine::Ref<Engine::Button> EditButton;
    Engine::Ref<Engine::Button> CancelButton;
    Engine::Ref<Engine::Button> ConfirmButton;
    std::vector<EditBundle> Bundles;
    /// The materials last applied to the ball and to the walls.
    Engine::PhysicsMaterial BallPM2D;
    Engine::PhysicsMaterial WallPM2D;
    std::vector<Engine::Ref<Engine::Collider2D>> WallColliders;
    /// Left first.
    std::array<Engine::Ref<FlipperParent>, 2> Flippers;
    std::array<Engine::Ref<GhostFlipper>, 2> GhostFlippers;
    Engine::Ref<PlayManager> playMgr;
    Engine::Ref<MainBall> MainBall_;
    /// Where the panel says what it did or why it refused (a line under the values).
    Engine::Ref<Engine::Text> Status;

    void Awake() override;
    void Start() override;

    /// Shows the window with empty fields and the current values.
    void Open();
    void Cancel();
    /// Empties every field and clears every dirty mark.
    void Clear();
    /// Applies every dirty bundle; false (nothing changed, the reason in Status) when one cannot be applied.
    bool Apply();
    void ShowCurrentValues();
    void SetDirty(std::string_view bundle);

    /// The value `name` has now; none for an unknown name, or a ball value without a ball.
    std::optional<float> CurrentValue(std::string_view name);
    /// The label shown before a value ("질량 : (현재) " in Korean).
    static std::string LabelOf(std::string_view name);

private:
    MainBall* FindBall();
    void SetValue(std::string_view name, float value);
    void SetStatus(const std::string& text, bool error);
    EditBundle* Find(std::string_view name);
};

}  // namespace Quorvel
