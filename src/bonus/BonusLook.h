#pragma once
// The authored layout and look of the bonus game (content/templates/bonus.json):
// the board's speeds and camera placement, the track's spacing, the geometry
// of walls, coins and decorations, the ball holder's positions and curves and
// the colours. Every field has a default; a missing file or a bad field logs
// an error naming file and field and keeps the default.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

struct BonusLook {
    // Where the board sits in the world, away from the playfield.
    Engine::Vec2 Origin{-60.0f, 0.0f};

    // Board motion and camera.
    float StartSpeed = 20.0f;
    float MaxSpeed = 36.0f;
    float Accelation = 0.8f;
    Engine::Vec3 BonusCamStartPosition{0.0f, 8.0f, 0.0f};
    Engine::Vec3 CameraOffset{0.0f, 8.0f, 0.0f};
    Engine::Color BackgroundColor{0.03f, 0.02f, 0.08f, 1.0f};

    // Track: waves and decoration rows.
    int PrepareCount = 4;
    Engine::Vec3 WaveFirstPosition{0.0f, 30.0f, 0.0f};
    Engine::Vec3 WaveDistance{0.0f, 30.0f, 0.0f};
    int DecoRowCount = 13;
    Engine::Vec3 DecoFirstPosition{0.0f, -12.0f, 0.0f};
    Engine::Vec3 DecoDistance{0.0f, 3.0f, 0.0f};

    // A wave: three wall rows and a column of five coin slots per lane (local y).
    float WallRowBottomY = 0.0f;
    float WallRowCenterY = 10.0f;
    float WallRowTopY = 20.0f;
    Engine::Vec2 WallSize{2.7f, 1.1f};
    float CoinFirstY = 5.2f;
    float CoinSpacing = 2.4f;
    float CoinRadius = 0.42f;
    float GemSize = 0.62f;
    Engine::Color WallColor{1.0f, 0.2f, 0.45f, 1.0f};
    Engine::Color GoldColor{1.0f, 0.82f, 0.22f, 1.0f};
    Engine::Color GemColor{0.3f, 0.95f, 1.0f, 1.0f};

    // Decoration rows: posts at the sides, rails along the track, lane dashes.
    float RailX = 4.9f;
    Engine::Color RailColor{0.35f, 0.45f, 1.0f, 1.0f};
    Engine::Color TrackColor{0.05f, 0.04f, 0.14f, 1.0f};
    Engine::Color LaneDashColor{0.5f, 0.4f, 1.0f, 0.35f};
    // Kept apart from the gold and gem colours so that only pickups read as pickups.
    std::vector<Engine::Color> GlowColors{
        {1.0f, 0.3f, 0.85f, 1.0f}, {0.6f, 0.4f, 1.0f, 1.0f}, {0.4f, 0.5f, 1.0f, 1.0f}, {0.9f, 0.3f, 1.0f, 1.0f}};

    // The ball and its holder (local to the moving platform).
    float BallRadius = 0.5f;
    Engine::Vec3 StartPosition{0.0f, -12.0f, 0.0f};
    Engine::Vec3 PlayPosition{0.0f, -2.5f, 0.0f};
    Engine::Vec3 FlyoutPosition{0.0f, 30.0f, 0.0f};
    float DragInDuration = 0.8f;
    float DragOutDuration = 0.9f;
    Engine::AnimationCurve DragInCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve DragOutCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};

    // Recyclers (local y on the platform, below the view).
    float WaveRecyclerY = -12.0f;
    float DecoRecyclerY = -13.0f;

    // Signs and speed lines.
    Engine::Color SignColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color ClearColor{1.0f, 0.82f, 0.22f, 1.0f};
    Engine::Color HintColor{0.3f, 0.95f, 1.0f, 1.0f};
    int SpeedLineCount = 14;
    Engine::Color SpeedLineColor{0.6f, 0.8f, 1.0f, 0.5f};

    static BonusLook LoadFromText(std::string_view jsonText, std::string_view sourceName);
    static BonusLook LoadFromFile(const std::string& path);
    /// The look of content/templates/bonus.json, read once.
    static const BonusLook& Get();
};

}  // namespace Quorvel
