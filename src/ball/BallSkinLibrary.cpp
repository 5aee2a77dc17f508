/*
 * Builds the table of ball skins from JSON and answers look-ups on it. LoadFromFile passes the
 * document's text to LoadFromText, which reads the records into one slot per ball, fills the gaps,
 * checks the floor order and finally builds the shared looks. ReadSkin and ReadBody turn a record
 * into a look, using the outline helpers for polygon bodies. `looks` runs parallel to BallSkins by
 * index, so BuildLooks must follow any change to the skins. Install publishes the finished
 * library, and EquippedLook reads from it.
 */
#include "ball/BallSkinLibrary.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "data/PlayDataManager.h"

namespace Quorvel {

namespace {

// A regular polygon of `sides` corners on a circle of `radius`, the first corner at the top.
Engine::Sprite RegularPolygon(int sides, float radius) {
    // Corners run anticlockwise from a quarter turn: 4 sides at radius 1 give (0, 1), (-1, 0), (0,
    // -1) and (1, 0).
    std::vector<Engine::Vec2> loop;
    for (int i = 0; i < sides; ++i) {
        const float a = Engine::Pi * 0.5f + 2.0f * Engine::Pi * static_cast<float>(i) / static_cast<float>(sides);
        loop.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return Engine::Sprite::Polygon(std::move(loop));
}

// A star of `points` tips on a circle of `radius`, its inner corners at `inner` x radius, a tip at the top.
Engine::Sprite StarPolygon(int points, float radius, float inner) {
    std::vector<Engine::Vec2> loop;
    // Tips and inner corners alternate, so there are twice as many corners as points: 5 points
    // give 10 corners 36 degrees apart, the even ones at full radius.
    for (int i = 0; i < points * 2; ++i) {
        const float a = Engine::Pi * 0.5f + Engine::Pi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? radius : radius * inner;
        loop.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return Engine::Sprite::Polygon(std::move(loop));
}

// Outlines traced from a curve t in [0, 1) sampled `steps` times.
template <class F>
Engine::Sprite Traced(int steps, F&& at) {
    std::vector<Engine::Vec2> loop;
    // t stops one step before 1, because 1 would repeat the first point of a closed curve; with 40
    // steps the last t is 0.975.
    for (int i = 0; i < steps; ++i) loop.push_back(at(static_cast<float>(i) / static_cast<float>(steps)));
    return Engine::Sprite::Polygon(std::move(loop));
}

// Named body outlines beyond circles and regular polygons; nullopt for an unknown name.
std::optional<Engine::Sprite> NamedShape(std::string_view name, float r, int points, float inner) {
    const float turn = 2.0f * Engine::Pi;
    // The authored count is clamped, not refused: 2 becomes 3 and 20 becomes 12.
    if (name == "Star") return StarPolygon(std::clamp(points, 3, 12), r, inner);
    if (name == "Heart") {
        return Traced(40, [&](float t) {
            const float a = t * turn;
            const float x = 16.0f * std::pow(std::sin(a), 3.0f);
            const float y = 13.0f * std::cos(a) - 5.0f * std::cos(2 * a) - 2.0f * std::cos(3 * a) - std::cos(4 * a);
            // The curve's x runs from -16 to 16, so r / 16 makes the half width r. The lift of 2
            // balances the height around the centre: the bottom moves from -17 to -15 and the top
            // from about 12 to 14.
            return Engine::Vec2{x, y + 2.0f} * (r / 16.0f);
        });
    }
    if (name == "Drop") {
        // A round bottom drawn to a point at the top: the tip and the arc between its two tangent points.
        const Engine::Vec2 tip{0.0f, r * 1.1f}, centre{0.0f, -r * 0.15f};
        const float radius = r * 0.8f;
        // The angle at the centre between the tip and a tangent point, from its cosine, radius
        // over distance. Here that is 0.8 / 1.25 = 0.64, about 50 degrees, so the straight sides
        // meet the arc without a kink. The distance must stay greater than the radius for acos to
        // be defined.
        const float spread = std::acos(radius / (tip - centre).Length());
        std::vector<Engine::Vec2> loop{tip};
        // Both ends are included, since they are the two tangent points; the arc covers the
        // remaining 260 degrees or so.
        for (int i = 0; i <= 28; ++i) {
            const float a = Engine::Pi * 0.5f + spread + (turn - 2.0f * spread) * static_cast<float>(i) / 28.0f;
            loop.push_back(centre + Engine::Vec2{std::cos(a), std::sin(a)} * radius);
        }
        return Engine::Sprite::Polygon(std::move(loop));
    }
    if (name == "Crescent") {
        // The outer rim between the points where a smaller circle, shifted right, cuts it, then back along
        // that circle: the two arcs meet without crossing.
        std::vector<Engine::Vec2> loop;
        // For r = 1 the circles cross at x of about 0.76. That is 40.5 degrees on the rim, or
        // 0.225 pi, and 64.5 degrees on the smaller circle, or 0.358 pi. The angles in both loops
        // follow from the shift 0.45 and the radius 0.72, so changing either means working them
        // out again.
        for (int i = 0; i <= 20; ++i) {
            const float a = Engine::Pi * (0.225f + 1.55f * static_cast<float>(i) / 20.0f);
            loop.push_back({r * std::cos(a), r * std::sin(a)});
        }
        // Steps 0 and 20 are left out because they are the crossing points the rim has already
        // placed. Counting down leads from the lower crossing back to the upper one.
        for (int i = 19; i >= 1; --i) {
            const float a = Engine::Pi * (0.358f + 1.284f * static_cast<float>(i) / 20.0f);
            loop.push_back({r * 0.45f + r * 0.72f * std::cos(a), r * 0.72f * std::sin(a)});
        }
        return Engine::Sprite::Polygon(std::move(loop));
    }
    if (name == "Chevron") {
        // The corners go round the outline in order; the one at 0.1 r cuts the notch into the
        // underside, which makes the shape concave.
        return Engine::Sprite::Polygon({{0.0f, r},
                                        {r, -r * 0.7f},
                                        {r * 0.55f, -r * 0.85f},
                                        {0.0f, r * 0.1f},
                                        {-r * 0.55f, -r * 0.85f},
                                        {-r, -r * 0.7f}});
    }
    return std::nullopt;
}

BallBodySprite ReadBody(const ProgressionContent& read, const nlohmann::json& o, const std::string& where,
                        const BallBodySprite& fallback) {
    BallBodySprite body = fallback;
    // A missing member arrives here as null and keeps the whole fallback, shape included.
    if (!o.is_object()) return body;
    // The default radius is half the fallback's width, so a width of 0.4 gives 0.2.
    const float radius = read.Float(o, "Radius", fallback.Shape.Size.x * 0.5f, where);
    const int sides = read.Int(o, "Sides", 0, where);
    const std::string shape = read.String(o, "Shape", "", where);
    // A named shape wins over Sides. An object with neither gets a circle, even when the fallback
    // has another shape.
    if (!shape.empty()) {
        const std::optional<Engine::Sprite> named =
            NamedShape(shape, radius, read.Int(o, "Points", 5, where), read.Float(o, "Inner", 0.5f, where));
        if (named) {
            body.Shape = *named;
        } else {
            read.Error(where, "Shape", "must be Star, Heart, Drop, Crescent or Chevron; a circle is used");
            body.Shape = Engine::Sprite::Circle(radius);
        }
    } else if (sides >= 3 && sides <= 8) {
        body.Shape = RegularPolygon(sides, radius);
    } else {
        if (sides != 0) read.Error(where, "Sides", "must be 0 (a circle) or 3 to 8; a circle is used");
        body.Shape = Engine::Sprite::Circle(radius);
    }
    body.Color = read.Color(o, "Color", fallback.Color, where);
    body.GlowColor = read.Color(o, "GlowColor", fallback.GlowColor, where);
    body.GlowSize = std::max(0.0f, read.Float(o, "GlowSize", fallback.GlowSize, where));
    // Glow is not authored separately: a size of zero, or a negative one raised to zero, turns it
    // off.
    body.Glow = body.GlowSize > 0.0f;
    return body;
}

BallSkinData ReadSkin(const ProgressionContent& read, const nlohmann::json& o, const std::string& where,
                      EBallName ball) {
    const BallSkinLook& basic = BallSkinLook::Default();
    BallSkinData skin;
    skin.BallName = ball;
    // Without a usable Payment the skin counts as earned, so a faulty record cannot put it up for
    // sale.
    skin.Payment = read.Enum<EPayment>(o, "Payment", where).value_or(EPayment::Achievement);
    skin.Price = std::max(0, read.Int(o, "Price", 0, where));
    skin.AchievementDetailKey = read.String(o, "AchievementDetailKey", "", where);
    skin.NameKey = read.String(o, "NameKey", "BALL_" + std::string(EnumName(ball)) + "_NAME", where);
    // The default is the ball's own enum value, which is the floor order LoadFromText asks for.
    skin.SortingOrder = read.Int(o, "SortingOrder", static_cast<int>(ball), where);

    BallSkinLook& look = skin.Look;
    // The copy has to come before the reads below, because they use the look's current values as
    // fallbacks.
    look = basic;
    const auto body = [&](const char* key, const std::optional<BallBodySprite>& fallback) {
        const auto it = o.find(key);
        return ReadBody(read, it == o.end() ? nlohmann::json() : *it, where + "." + key,
                        fallback.value_or(BallBodySprite{}));
    };
    look.BodyOnStateSprite = body("BodyOnStateSprite", basic.BodyOnStateSprite);
    look.BodyOffStateSprite = body("BodyOffStateSprite", basic.BodyOffStateSprite);
    // The slot is both fallback and target, so a record without the key keeps the basic template
    // name.
    const auto effect = [&](const char* key, std::string& slot) { slot = read.String(o, key, slot, where); };
    effect("BodyEmitParticleTemplate", look.BodyEmitParticleTemplate);
    effect("BodyEffectParticleTemplate", look.BodyEffectParticleTemplate);
    effect("GlowBaseParticleTemplate", look.GlowBaseParticleTemplate);
    effect("TailParticleTemplate", look.TailParticleTemplate);
    effect("TailGlowParticleTemplate", look.TailGlowParticleTemplate);
    effect("OffInnerParticleTemplate", look.OffInnerParticleTemplate);
    effect("OffGlowParticleTemplate", look.OffGlowParticleTemplate);
    look.HideEmitWhenOffmode = read.Bool(o, "HideEmitWhenOffmode", look.HideEmitWhenOffmode, where);
    look.HideEffectWhenOffmode = read.Bool(o, "HideEffectWhenOffmode", look.HideEffectWhenOffmode, where);
    look.HideInnerWhenOnMode = read.Bool(o, "HideInnerWhenOnMode", look.HideInnerWhenOnMode, where);
    look.OffRingColor = read.Color(o, "OffRingColor", look.OffRingColor, where);
    return skin;
}

}  // namespace

// The pointer refers into BallSkins and is valid only while the library lives and that list is
// unchanged. A ball without a record gives null.
const BallSkinData* BallSkinLibrary::Get(EBallName ball) const {
    for (const BallSkinData& skin : BallSkins) {
        if (skin.BallName == ball) return &skin;
    }
    return nullptr;
}

std::shared_ptr<const BallSkinLook> BallSkinLibrary::LookOf(EBallName ball) const {
    // The second bound covers a library whose looks have not been built. That case and an unknown
    // ball both fall through to a fresh copy of the default look, so callers need no null check.
    for (std::size_t i = 0; i < BallSkins.size() && i < looks.size(); ++i) {
        if (BallSkins[i].BallName == ball) return looks[i];
    }
    return std::make_shared<const BallSkinLook>(BallSkinLook::Default());
}

std::vector<EBallName> BallSkinLibrary::FloorOrder() const {
    std::vector<const BallSkinData*> sorted;
    for (const BallSkinData& skin : BallSkins) sorted.push_back(&skin);
    // Pointers are sorted so that BallSkins keeps its own order. The sort is stable: skins with
    // equal SortingOrder stay in list order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BallSkinData* a, const BallSkinData* b) { return a->SortingOrder < b->SortingOrder; });
    std::vector<EBallName> order;
    for (const BallSkinData* skin : sorted) order.push_back(skin->BallName);
    return order;
}

void BallSkinLibrary::BuildLooks() {
    // Clearing first keeps the indexes aligned with BallSkins on a second call. Looks handed out
    // earlier stay alive through their shared pointers, but do not follow later edits to the
    // skins.
    looks.clear();
    for (const BallSkinData& skin : BallSkins) looks.push_back(std::make_shared<const BallSkinLook>(skin.Look));
}

BallSkinLibrary BallSkinLibrary::LoadFromText(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    BallSkinLibrary library;
    // Slots are indexed by the enum's value, so the values must run from 0 without gaps.
    std::vector<std::optional<BallSkinData>> byBall(EnumEntries<EBallName>().size());
    // If the text does not parse or has no list, the slots stay empty and the loop over the enum
    // below fills them all.
    if (auto doc = read.Parse(text)) {
        if (const nlohmann::json* list = read.Array(*doc, "BallSkins", "", true)) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string where = "BallSkins[" + std::to_string(i) + "]";
                const nlohmann::json& o = (*list)[i];
                const std::optional<EBallName> ball = read.Enum<EBallName>(o, "BallName", where);
                if (!ball) continue;
                auto& slot = byBall[static_cast<std::size_t>(*ball)];
                if (slot) {
                    read.Error(where, "BallName", "repeats a skin listed before; this record is ignored");
                    continue;
                }
                slot = ReadSkin(read, o, where, *ball);
            }
        }
    }
    // Going through the enum instead of the file gives BallSkins exactly one entry per ball, in
    // enum order, whatever order the records had.
    for (const auto& entry : EnumEntries<EBallName>()) {
        auto& slot = byBall[static_cast<std::size_t>(entry.value)];
        if (!slot) {
            Engine::Log::Error(ProgressionContent::Category,
                               "{}: no record for ball skin {}; it shows the basic look and cannot be bought",
                               sourceName, entry.name);
            // A minimal record goes through ReadSkin so that a gap gets the same defaults as a
            // record with missing members.
            slot = ReadSkin(read, nlohmann::json::object({{"Payment", "Achievement"}}), std::string(entry.name),
                            entry.value);
        }
        library.BallSkins.push_back(*slot);
    }
    const std::vector<EBallName> floor = library.FloorOrder();
    // Position k must hold the ball with value k. If balls 0, 1 and 2 have orders 0, 2 and 1, the
    // floor is 0, 2, 1 and the check fails at k = 1.
    for (std::size_t k = 0; k < floor.size(); ++k) {
        if (static_cast<std::size_t>(floor[k]) == k) continue;
        Engine::Log::Error(ProgressionContent::Category,
                           "{}: SortingOrder puts {} at floor position {}; the floor must follow the ball order, "
                           "so the ball order is used",
                           sourceName, EnumName(floor[k]), k);
        // One misplaced ball renumbers every skin by its list index. `floor` is out of date after
        // that, so the loop ends with a single message.
        for (std::size_t i = 0; i < library.BallSkins.size(); ++i)
            library.BallSkins[i].SortingOrder = static_cast<int>(i);
        break;
    }
    // Comes last because it copies each skin's Look as it stands.
    library.BuildLooks();
    return library;
}

BallSkinLibrary BallSkinLibrary::LoadFromFile(const std::string& path) {
    ProgressionContent read(path);
    // The document is turned back into text so that files and plain text share one loading path;
    // the path stays as the name in messages.
    if (auto doc = read.Read()) return LoadFromText(doc->dump(), path);
    // An unreadable file takes the same route with an empty list, so every ball still gets an
    // entry, with one error logged for each.
    return LoadFromText("{\"BallSkins\": []}", path);
}

void BallSkinLibrary::Install() {
    // Stored as a shared pointer to const, so users of the library can read it but not change it.
    Library::Set<BallSkinLibrary>(
        std::make_shared<const BallSkinLibrary>(LoadFromFile(ContentDirectory::PathOf("progression/ballskins.json"))));
}

std::shared_ptr<const BallSkinLook> BallSkinLibrary::EquippedLook() {
    const EBallName ball = PlayDataManager::GetSelectedBallSkin(true);
    // Tested before the look-up, so the ball can be drawn with the default look even when no
    // library has been installed.
    if (!Library::Has<BallSkinLibrary>()) return std::make_shared<const BallSkinLook>(BallSkinLook::Default());
    return Library::BallSkin().LookOf(ball);
}

}  // namespace Quorvel
