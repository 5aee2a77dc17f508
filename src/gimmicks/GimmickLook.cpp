/*
 * Fills a GimmickLook from JSON by starting with a default look and overwriting it field by field,
 * each read passing the current value as its fallback. Load takes a file and FromText a string;
 * both end in Read, which handles top-level fields first, then the slopes, then one named section
 * per kind of gimmick. The readers within one Read share a single error collector and carry the
 * file label and field path, so a message can point at the exact field. ArcOutline works on the
 * finished look and turns the arc settings into a polygon.
 */
#include "gimmicks/GimmickLook.h"

#include <fmt/format.h>

#include "content/JsonFieldReader.h"
#include "content/JsonFile.h"
#include "platform/core/Log.h"

namespace Quorvel {

using namespace Engine;

namespace {

// One bad point rejects the whole list, because an outline with a corner dropped would be a
// different shape. The loop still runs to the end so that each bad point is reported: four entries
// with "y" absent from entry 2 give one error for point 2 and return the fallback.
std::vector<Vec2> ReadPoints(const JsonFieldReader& r, std::string_view key, std::vector<Vec2> fallback) {
    const Json* list = r.Array(key);
    if (list == nullptr) return fallback;
    std::vector<Vec2> points;
    bool ok = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& p = (*list)[i];
        if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() || !p["y"].is_number()) {
            r.Error(key, fmt::format("point {} is not {{\"x\": number, \"y\": number}}", i));
            ok = false;
            continue;
        }
        points.push_back({p["x"].get<float>(), p["y"].get<float>()});
    }
    // Checked only when every point was readable, so a list that has already failed does not also
    // get a count error.
    if (ok && points.size() < 3) {
        r.Error(key, fmt::format("an outline needs at least 3 points, found {}", points.size()));
        ok = false;
    }
    return ok ? points : fallback;
}

// The member is written out as text and parsed again because the curve is built from a plain
// nlohmann::json value. An absent key returns the fallback with no error raised here.
AnimationCurve ReadCurve(const JsonFieldReader& r, std::string_view key, const AnimationCurve& fallback) {
    const Json* m = r.Member(key);
    if (m == nullptr) return fallback;
    auto curve = AnimationCurve::FromJson(nlohmann::json::parse(m->dump()), r.FieldPath(key));
    if (!curve) {
        r.Error(key, "no usable keys; the template's curve is kept");
        return fallback;
    }
    return *curve;
}

// The outline and both face indices are checked together before anything is stored, since the
// slope builder indexes the outline with them unchecked. A three-point outline with faceB 3 is an
// error, and the slope then keeps all its old values, zone depth included. An outline given alone
// works with the default faces 0 and 2, as it has at least three points.
void ReadSlope(const JsonFieldReader& root, std::string_view key, GimmickLook::Slope& slope) {
    const Json* m = root.Member(key);
    if (m == nullptr) return;
    JsonFieldReader r(*m, root.File(), root.FieldPath(key), root.Errors());
    std::vector<Vec2> outline = ReadPoints(r, "outline", slope.Outline);
    const int a = r.Int("faceA", slope.FaceA);
    const int b = r.Int("faceB", slope.FaceB);
    const int count = static_cast<int>(outline.size());
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) {
        r.Error("faceA", fmt::format("the face {}-{} is not two different points of the outline", a, b));
        return;
    }
    slope.Outline = std::move(outline);
    slope.FaceA = a;
    slope.FaceB = b;
    slope.ZoneDepth = r.Float("zoneDepth", slope.ZoneDepth);
}

// A size, radius or duration that must stay above zero.
float Positive(const JsonFieldReader& r, std::string_view key, float fallback) {
    const float v = r.Float(key, fallback);
    if (v > 0.0f) return v;
    r.Error(key, fmt::format("{} must be above 0; {} is used", v, fallback));
    return fallback;
}

// A problem in one field leaves the others in effect: {"lineWidth": 0.2, "round": {"radius": -1}}
// gives a line width of 0.2, logs one error and keeps the round radius of 0.75. If the document
// itself is not valid, the defaults are returned untouched.
GimmickLook Read(const Json& doc, const std::string& label) {
    GimmickLook look;
    ContentErrors errors;
    JsonFieldReader r(doc, label, "", errors);
    if (!r.Valid()) return look;
    look.Layer = r.String("layer", look.Layer);
    look.Skin.GimmickBodyColor = r.Color("bodyColor", look.Skin.GimmickBodyColor);
    look.Skin.GimmickGlowColor = r.Color("glowColor", look.Skin.GimmickGlowColor);
    look.LineWidth = Positive(r, "lineWidth", look.LineWidth);
    look.HaloWidth = r.Float("haloWidth", look.HaloWidth);
    look.HaloAlpha = r.Float("haloAlpha", look.HaloAlpha);
    look.FillAlpha = r.Float("fillAlpha", look.FillAlpha);
    look.SortingOrder = r.Int("sortingOrder", look.SortingOrder);
    look.KickerMaterial.Friction = r.Float("kickerFriction", look.KickerMaterial.Friction);
    look.KickerMaterial.Bounciness = r.Float("kickerBounciness", look.KickerMaterial.Bounciness);
    ReadSlope(r, "slope45", look.Slope45);
    ReadSlope(r, "slope60", look.Slope60);

    // Runs the given function only when the section exists, so an absent section keeps its whole
    // group of defaults. The nested reader gets the section's path, which puts the section name
    // into its error messages.
    auto section = [&](std::string_view key, auto read) {
        if (const Json* m = r.Member(key)) read(JsonFieldReader(*m, label, r.FieldPath(key), errors));
    };
    section("round", [&](const JsonFieldReader& s) {
        look.RoundRadius = Positive(s, "radius", look.RoundRadius);
        look.RoundZoneRadius = Positive(s, "zoneRadius", look.RoundZoneRadius);
        look.RoundCoreRadius = Positive(s, "coreRadius", look.RoundCoreRadius);
    });
    section("linear", [&](const JsonFieldReader& s) {
        look.LinearWidth = Positive(s, "width", look.LinearWidth);
        look.LinearBodyLength = Positive(s, "bodyLength", look.LinearBodyLength);
        look.LinearZoneWidth = Positive(s, "zoneWidth", look.LinearZoneWidth);
        look.LinearBarWidth = Positive(s, "barWidth", look.LinearBarWidth);
    });
    section("fan", [&](const JsonFieldReader& s) {
        look.FanRadius = Positive(s, "radius", look.FanRadius);
        look.FanZoneWidth = Positive(s, "zoneWidth", look.FanZoneWidth);
        look.FanZoneLength = Positive(s, "zoneLength", look.FanZoneLength);
        look.FanPower = s.Float("power", look.FanPower);
        look.FanMaxDistance = Positive(s, "maxDistance", look.FanMaxDistance);
        look.FanBladeSeconds = Positive(s, "bladeSeconds", look.FanBladeSeconds);
    });
    section("wallRectangle", [&](const JsonFieldReader& s) { look.WallSize = s.Vec2("size", look.WallSize); });
    section("wallTriangle",
            [&](const JsonFieldReader& s) { look.WallTriangle = ReadPoints(s, "outline", look.WallTriangle); });
    section("wallArc", [&](const JsonFieldReader& s) {
        look.ArcRadius = Positive(s, "radius", look.ArcRadius);
        look.ArcThickness = Positive(s, "thickness", look.ArcThickness);
        look.ArcStartDegree = s.Float("startDegree", look.ArcStartDegree);
        look.ArcEndDegree = s.Float("endDegree", look.ArcEndDegree);
        // Values below 2 are raised to 2 without an error. ArcOutline divides by this number, so
        // it must never be 0.
        look.ArcSegments = std::max(2, s.Int("segments", look.ArcSegments));
        // Compared after both values are read, because either may come from the file or from the
        // defaults. A radius of 0.3 with the default thickness of 0.35 is an error and gives a
        // thickness of 0.15, which keeps the inner radius above zero.
        if (look.ArcThickness >= look.ArcRadius) {
            s.Error("thickness", "must be less than the radius");
            look.ArcThickness = look.ArcRadius / 2.0f;
        }
    });
    section("hole", [&](const JsonFieldReader& s) {
        look.HoleRadius = Positive(s, "radius", look.HoleRadius);
        look.HoleZoneRadius = Positive(s, "zoneRadius", look.HoleZoneRadius);
        look.HoleFireDistance = Positive(s, "fireDistance", look.HoleFireDistance);
        look.HoleA = s.Vec2("holeA", look.HoleA);
        look.HoleB = s.Vec2("holeB", look.HoleB);
        look.FlashColor = s.Color("flashColor", look.FlashColor);
    });
    section("cannon", [&](const JsonFieldReader& s) {
        look.CannonRadius = Positive(s, "radius", look.CannonRadius);
        look.BarrelLength = Positive(s, "barrelLength", look.BarrelLength);
        look.BarrelWidth = Positive(s, "barrelWidth", look.BarrelWidth);
        look.MagnetRadius = Positive(s, "magnetRadius", look.MagnetRadius);
        // The power and the swing limits get no sign check here, unlike the sizes and cycle times
        // around them.
        look.CannonPower = s.Float("power", look.CannonPower);
        look.SwingCurve = ReadCurve(s, "swingCurve", look.SwingCurve);
        look.SwingMin = s.Float("swingMin", look.SwingMin);
        look.SwingMax = s.Float("swingMax", look.SwingMax);
        look.SwingCycle = Positive(s, "swingCycle", look.SwingCycle);
        look.SpinCurve = ReadCurve(s, "spinCurve", look.SpinCurve);
        look.SpinCycle = Positive(s, "spinCycle", look.SpinCycle);
    });
    return look;
}

}  // namespace

GimmickLook GimmickLook::Load(const std::string& path, const std::string& label) {
    ContentErrors errors;
    auto doc = ReadJsonFile(path, label, errors);
    if (!doc) {
        Log::Warning("Gimmick", "{}: the gimmick looks could not be read; the built-in looks are used", label);
        return {};
    }
    return Read(*doc, label);
}

// Text that cannot be parsed gives the default look, without the extra warning that Load logs.
GimmickLook GimmickLook::FromText(const std::string& text, const std::string& label) {
    ContentErrors errors;
    auto doc = ParseJsonText(text, label, "", errors);
    if (!doc) return {};
    return Read(*doc, label);
}

std::vector<Vec2> GimmickLook::ArcOutline() const {
    std::vector<Vec2> points;
    const float inner = ArcRadius - ArcThickness;
    for (int i = 0; i <= ArcSegments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(ArcSegments);
        points.push_back(Vec2::FromAngle(Mathf::LerpUnclamped(ArcStartDegree, ArcEndDegree, t)) * ArcRadius);
    }
    // The inner side runs from the end angle back to the start; running it forwards would make the
    // polygon cross itself.
    for (int i = ArcSegments; i >= 0; --i) {
        const float t = static_cast<float>(i) / static_cast<float>(ArcSegments);
        points.push_back(Vec2::FromAngle(Mathf::LerpUnclamped(ArcStartDegree, ArcEndDegree, t)) * inner);
    }
    return points;
}

}  // namespace Quorvel
