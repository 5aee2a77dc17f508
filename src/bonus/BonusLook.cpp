/*
 * Fills a BonusLook from JSON by starting with the struct's defaults and overwriting them field by
 * field, so a document that fails to parse still gives a complete look. A file is read, dumped
 * back to text and parsed once more by LoadFromText, so text and file input pass through the same
 * checks. Get keeps the first result for the rest of the run, and later edits to the file have no
 * effect until a restart.
 */
#include "bonus/BonusLook.h"

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "content/LookReader.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Bonus";
}  // namespace

BonusLook BonusLook::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    BonusLook look;
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    if (!doc) return look;
    // Valid JSON need not be an object: a list such as [1, 2] parses, but has no named fields to
    // read.
    if (!doc->is_object()) {
        Engine::Log::Error(Category, "{}: the document must be an object; defaults are used", sourceName);
        return look;
    }
    const LookReader r(*doc, sourceName, Category);
    r.Vec2("Origin", look.Origin);
    r.Float("StartSpeed", look.StartSpeed, 0.0f, 500.0f);
    r.Float("MaxSpeed", look.MaxSpeed, 0.0f, 500.0f);
    r.Float("Accelation", look.Accelation, 0.0f, 500.0f);
    // Checked after both reads because either value may still be its default: a file that sets
    // just StartSpeed to 50 leaves MaxSpeed at 36, which is then raised to 50.
    if (look.MaxSpeed < look.StartSpeed) {
        Engine::Log::Error(Category,
                           "{}: field \"MaxSpeed\" ({}) is below \"StartSpeed\" ({}); MaxSpeed is raised to it",
                           sourceName, look.MaxSpeed, look.StartSpeed);
        look.MaxSpeed = look.StartSpeed;
    }
    r.Vec3("BonusCamStartPosition", look.BonusCamStartPosition);
    r.Vec3("CameraOffset", look.CameraOffset);
    r.Color("BackgroundColor", look.BackgroundColor);
    r.Int("PrepareCount", look.PrepareCount, 1, 32);
    r.Vec3("WaveFirstPosition", look.WaveFirstPosition);
    r.Vec3("WaveDistance", look.WaveDistance);
    r.Int("DecoRowCount", look.DecoRowCount, 1, 128);
    r.Vec3("DecoFirstPosition", look.DecoFirstPosition);
    r.Vec3("DecoDistance", look.DecoDistance);
    r.Float("WallRowBottomY", look.WallRowBottomY, -100.0f, 100.0f);
    r.Float("WallRowCenterY", look.WallRowCenterY, -100.0f, 100.0f);
    r.Float("WallRowTopY", look.WallRowTopY, -100.0f, 100.0f);
    r.Vec2("WallSize", look.WallSize);
    r.Float("CoinFirstY", look.CoinFirstY, -100.0f, 100.0f);
    // The lower bound stays above zero so that the slots of a lane can't fall on one spot.
    r.Float("CoinSpacing", look.CoinSpacing, 0.1f, 20.0f);
    r.Float("CoinRadius", look.CoinRadius, 0.05f, 3.0f);
    r.Float("GemSize", look.GemSize, 0.05f, 3.0f);
    r.Color("WallColor", look.WallColor);
    r.Color("GoldColor", look.GoldColor);
    r.Color("GemColor", look.GemColor);
    r.Float("RailX", look.RailX, 0.0f, 50.0f);
    r.Color("RailColor", look.RailColor);
    r.Color("TrackColor", look.TrackColor);
    r.Color("LaneDashColor", look.LaneDashColor);
    r.Colors("GlowColors", look.GlowColors);
    r.Float("BallRadius", look.BallRadius, 0.05f, 3.0f);
    r.Vec3("StartPosition", look.StartPosition);
    r.Vec3("PlayPosition", look.PlayPosition);
    r.Vec3("FlyoutPosition", look.FlyoutPosition);
    r.Float("DragInDuration", look.DragInDuration, 0.01f, 30.0f);
    r.Float("DragOutDuration", look.DragOutDuration, 0.01f, 30.0f);
    r.Curve("DragInCurve", look.DragInCurve);
    r.Curve("DragOutCurve", look.DragOutCurve);
    r.Float("WaveRecyclerY", look.WaveRecyclerY, -200.0f, 200.0f);
    r.Float("DecoRecyclerY", look.DecoRecyclerY, -200.0f, 200.0f);
    r.Color("SignColor", look.SignColor);
    r.Color("ClearColor", look.ClearColor);
    r.Color("HintColor", look.HintColor);
    // Zero is a valid count here: BuildCamera then creates no streaks.
    r.Int("SpeedLineCount", look.SpeedLineCount, 0, 64);
    r.Color("SpeedLineColor", look.SpeedLineColor);
    return look;
}

BonusLook BonusLook::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    // A failed read gives the plain defaults. On success the path goes along as the source name,
    // so messages point to the file.
    return doc ? LoadFromText(doc->dump(), path) : BonusLook{};
}

const BonusLook& BonusLook::Get() {
    // A function-local static is initialised once, on the first call, so the content directory
    // must be known by then. The returned reference stays valid until the program ends.
    static const BonusLook look = LoadFromFile(ContentDirectory::PathOf("templates/bonus.json"));
    return look;
}

}  // namespace Quorvel
