#pragma once
// The authored geometry and looks of the gimmick templates
// (content/templates/gimmicks.json). Every value has a default, so a missing
// or damaged file still gives working gimmicks; each problem is logged with
// the file and field.

#include <string>
#include <vector>

#include "gimmicks/GimmickSkin.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

struct GimmickLook {
    struct Slope {
        std::vector<Engine::Vec2> Outline;
        int FaceA = 0;
        int FaceB = 2;
        float ZoneDepth = 0.6f;
    };

    std::string Layer = "Solid";
    GimmickSkin Skin;
    float LineWidth = 0.12f;
    /// The faint stroke under every edge: extra width and opacity.
    float HaloWidth = 0.3f;
    float HaloAlpha = 0.3f;
    float FillAlpha = 0.16f;
    int SortingOrder = 20;
    /// The surface of kickers' solid parts. Fully elastic, so a fast ball that
    /// touches the solid before its zone reports it keeps its speed for the kick.
    Engine::PhysicsMaterial KickerMaterial{0.0f, 1.0f};

    Slope Slope45{{{-0.8f, 1.6f}, {-0.8f, -0.8f}, {1.6f, -0.8f}}, 0, 2, 0.6f};
    Slope Slope60{{{-0.5f, 1.733f}, {-0.5f, -0.867f}, {1.0f, -0.867f}}, 0, 2, 0.6f};

    float RoundRadius = 0.75f;
    float RoundZoneRadius = 1.25f;
    float RoundCoreRadius = 0.3f;

    float LinearWidth = 0.5f;
    float LinearBodyLength = 7.2f;
    float LinearZoneWidth = 0.55f;
    float LinearBarWidth = 0.12f;

    float FanRadius = 0.55f;
    float FanZoneWidth = 2.0f;
    float FanZoneLength = 5.5f;
    float FanPower = 60.0f;
    float FanMaxDistance = 5.0f;
    float FanBladeSeconds = 0.6f;

    Engine::Vec2 WallSize{2.0f, 0.6f};
    std::vector<Engine::Vec2> WallTriangle{{-1.0f, -0.6f}, {1.0f, -0.6f}, {0.0f, 1.0f}};
    float ArcRadius = 2.0f;
    float ArcThickness = 0.35f;
    float ArcStartDegree = 0.0f;
    float ArcEndDegree = 90.0f;
    int ArcSegments = 12;

    float HoleRadius = 0.6f;
    float HoleZoneRadius = 0.35f;
    float HoleFireDistance = 1.2f;
    Engine::Vec2 HoleA{-3.0f, 0.0f};
    Engine::Vec2 HoleB{3.0f, 0.0f};
    Engine::Color FlashColor = Engine::Color::White();

    float CannonRadius = 0.8f;
    float BarrelLength = 1.6f;
    float BarrelWidth = 0.55f;
    float MagnetRadius = 0.45f;
    float CannonPower = 360.0f;
    Engine::AnimationCurve SwingCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    float SwingMin = 45.0f;
    float SwingMax = 135.0f;
    float SwingCycle = 2.0f;
    Engine::AnimationCurve SpinCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    float SpinCycle = 1.5f;

    /// The looks in the file at `path`; `label` names it in messages.
    static GimmickLook Load(const std::string& path, const std::string& label);
    /// The looks in a JSON text (for tests and tools).
    static GimmickLook FromText(const std::string& text, const std::string& label);

    /// The band polygon of the arc wall: outer arc, then inner arc backwards.
    std::vector<Engine::Vec2> ArcOutline() const;
};

}  // namespace Quorvel
