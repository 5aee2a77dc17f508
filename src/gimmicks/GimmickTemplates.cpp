/*
 * Registers one build function per gimmick type; each adds the gimmick component, colliders,
 * trigger zones and renderers to a root object and wires the references between them. The looks
 * are loaded once and shared read-only by all the registered builders. Within a build, a Builder
 * draws the shapes and holds back their halos until Paint moves them into the gimmick's Glows, so
 * drawing must come before Paint. Bodies and Glows are the lists SetSkin recolours, and a renderer
 * left out of both keeps the tint set here.
 */
#include "gimmicks/GimmickTemplates.h"

#include <cmath>
#include <memory>

#include "ball/ReactObject.h"
#include "content/ContentDirectory.h"
#include "framework/TemplateBuild.h"
#include "gimmicks/AudioColliderTrigger.h"
#include "gimmicks/BounceGimmick.h"
#include "gimmicks/FanGimmick.h"
#include "gimmicks/FanTrigger.h"
#include "gimmicks/GimmickBouncer.h"
#include "gimmicks/GimmickFlash.h"
#include "gimmicks/GimmickMagnet.h"
#include "gimmicks/GimmickTunnel.h"
#include "gimmicks/HoleGimmick.h"
#include "gimmicks/LinearGimmick.h"
#include "gimmicks/RoundGimmick.h"
#include "gimmicks/SlopeGimmick.h"
#include "gimmicks/SpinCannonGimmick.h"
#include "gimmicks/SwingCannonGimmick.h"
#include "gimmicks/WallRectangleGimmick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"
#include "types/ELayer.h"
#include "types/EnumNames.h"

namespace Quorvel {

using namespace Engine;

namespace {

using LookPtr = std::shared_ptr<const GimmickLook>;
using TemplateBuild::Child;

// Builds the children of one template. Shapes are drawn in two layers: a
// faint fill (a glow renderer, painted with the chapter's glow colour) and a
// glowing edge (a body renderer, painted with the body colour).
class Builder {
public:
    // Each build function makes its own Builder, so the layer name is parsed per build and an
    // unknown name is logged by every template built from that look.
    Builder(const GimmickLook& look, GameObject& root) : look(look), root(root) {
        const auto parsed = ParseEnum<ELayer>(look.Layer);
        if (!parsed)
            Log::Error("Gimmick", "templates/gimmicks.json: layer: \"{}\" is not a layer; Solid is used", look.Layer);
        layer = LayerIndex(parsed.value_or(ELayer::Solid));
        root.SetLayer(layer);
    }

    // The order is an offset from the look's sorting order, so the layers of one gimmick keep
    // their stacking when the authored base changes. The renderer is not remembered here: the
    // caller must hand it to Paint or push it into a list for the skin to reach it.
    Ref<SpriteRenderer> Fill(GameObject& o, Sprite shape, int order = 0) {
        auto& r = o.AddComponent<SpriteRenderer>();
        r.Shape = std::move(shape);
        r.Tint = look.Skin.GimmickGlowColor.WithAlpha(look.FillAlpha);
        r.SortingOrder = look.SortingOrder + order;
        return r;
    }

    /// A crisp line with a wide, faint halo stroke under it: the neon look. The
    /// halo follows the outline, so it suits shapes of any form.
    Ref<SpriteRenderer> Edge(GameObject& o, Sprite shape, int order = 1, float width = -1.0f) {
        // A line is already a stroke, so only the other shapes are switched to outline drawing.
        // The thickness is set here in every case, which overrides the 1.0 that callers pass to
        // Sprite::Line; a width of zero or less selects the look's line width.
        shape.Outline = shape.Kind != SpriteKind::Line;
        shape.Thickness = width > 0.0f ? width : look.LineWidth;
        auto& halo = o.AddComponent<SpriteRenderer>();
        halo.Shape = shape;
        // With the defaults the halo is 0.12 + 0.3 = 0.42 wide and sorted at 20, one step under
        // the line at 21. The caller gets only the line back, so the halo is kept in the list for
        // Paint.
        halo.Shape.Thickness = shape.Thickness + look.HaloWidth;
        halo.Tint = look.Skin.GimmickGlowColor.WithAlpha(look.HaloAlpha);
        halo.Blend = BlendMode::Additive;
        halo.SortingOrder = look.SortingOrder + order - 1;
        halos.push_back(halo);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.Shape = std::move(shape);
        r.Tint = look.Skin.GimmickBodyColor;
        r.SortingOrder = look.SortingOrder + order;
        return r;
    }

    /// Bodies take the chapter's body colour; glows, fills and every halo made so far its glow colour.
    template <class G>
    void Paint(G& g, std::initializer_list<Ref<SpriteRenderer>> bodies,
               std::initializer_list<Ref<SpriteRenderer>> glows) {
        // Appends rather than assigns, because some builders call this more than once or push
        // renderers themselves. The halos are cleared afterwards; otherwise a second call would
        // list the first ones twice, and SetSkin would multiply their opacity by the skin's twice.
        g.Bodies.insert(g.Bodies.end(), bodies);
        g.Glows.insert(g.Glows.end(), glows);
        g.Glows.insert(g.Glows.end(), halos.begin(), halos.end());
        halos.clear();
    }

    /// Marks solid parts as walls for the ball (its wall events) and kick zones as bouncers.
    static void MarkWall(GameObject& o) { o.AddComponent<ReactObject>(ESolidType::Wall, ETriggerType::None); }
    static void MarkBouncer(GameObject& o) { o.AddComponent<ReactObject>(ESolidType::None, ETriggerType::Bouncer); }

    // Both are references, so a Builder must stay within the build call that made it.
    const GimmickLook& look;
    GameObject& root;
    int layer = 0;
    // The halos made since the last Paint call.
    std::vector<Ref<SpriteRenderer>> halos;
};

// Any type other than Slope45 takes the Slope60 shape. The solid collider sits on the root and the
// drawing on the Anchor child, so a tween on the anchor moves the picture and leaves the collision
// outline still.
void BuildSlope(const GimmickLook& look, GameObject& root, EGimmickType type) {
    Builder b(look, root);
    const GimmickLook::Slope& shape = type == EGimmickType::Slope45 ? look.Slope45 : look.Slope60;
    auto& slope = root.AddComponent<SlopeGimmick>();
    slope.GimmickType = type;
    root.AddComponent<PolygonCollider>(shape.Outline).SetMaterial(look.KickerMaterial);
    Builder::MarkWall(root);

    // The indices are used unchecked. ReadSlope admits only two different points of the outline,
    // and a look put together in code has to keep the same rule.
    const Vec2 a = shape.Outline[static_cast<std::size_t>(shape.FaceA)];
    const Vec2 c = shape.Outline[static_cast<std::size_t>(shape.FaceB)];
    slope.PointA = Child(root, "PointA", a);
    slope.PointB = Child(root, "PointB", c);

    GameObject& anchor = Child(root, "Anchor");
    slope.Anchor = anchor;
    auto fill = b.Fill(anchor, Sprite::Polygon(shape.Outline));
    auto edge = b.Edge(anchor, Sprite::Polygon(shape.Outline));
    // The kicking face is drawn brighter and thicker than the other sides.
    auto face = b.Edge(anchor, Sprite::Line({a, c}, 1.0f), 2, look.LineWidth * 2.0f);
    b.Paint(slope, {edge, face}, {fill});

    // The bounce zone lies just in front of the face, as long as the face.
    const Vec2 along = c - a;
    // The mean of the corners serves as an inside point for choosing the outward side of the face.
    const Vec2 centroid = [&] {
        Vec2 sum;
        for (Vec2 p : shape.Outline) sum += p;
        return sum / static_cast<float>(shape.Outline.size());
    }();
    // The perpendicular may point into the slope, depending on the order of the two face points,
    // so it is flipped when it faces the centroid. For the default 45 degree slope the centroid is
    // (0,0) and the face runs from (-0.8,1.6) to (1.6,-0.8); the outward normal is (0.707,0.707),
    // and the zone is centred at about (0.61,0.61), turned by -45 degrees.
    Vec2 normal = Vec2::Perpendicular(along).Normalized();
    if (Vec2::Dot(normal, a - centroid) < 0.0f) normal = -normal;
    const Vec2 middle = (a + c) / 2.0f + normal * (shape.ZoneDepth / 2.0f);
    const float degrees = std::atan2(along.y, along.x) * Rad2Deg;
    GameObject& zone = Child(root, "Bouncer", middle, degrees);
    // The zone covers 90% of the face, leaving 5% free at each end so that it stops short of the
    // corners. Its inner long side lies on the face itself.
    zone.AddComponent<BoxCollider>(Vec2{along.Length() * 0.9f, shape.ZoneDepth}).SetTrigger(true);
    zone.AddComponent<GimmickBouncer>(Ref<GimmickParent>(slope), 0);
    Builder::MarkBouncer(zone);
}

// The trigger circle must be larger than the solid one for the ball to meet the zone first. The
// defaults, 1.25 against 0.75, leave a ring 0.5 wide around the body.
void BuildRound(const GimmickLook& look, GameObject& root) {
    Builder b(look, root);
    auto& round = root.AddComponent<RoundGimmick>();
    round.GimmickType = EGimmickType::Round;
    root.AddComponent<CircleCollider>(look.RoundRadius).SetMaterial(look.KickerMaterial);
    Builder::MarkWall(root);
    round.Center = Child(root, "Center");
    GameObject& anchor = Child(root, "Anchor");
    round.Anchor = anchor;
    auto fill = b.Fill(anchor, Sprite::Circle(look.RoundRadius));
    auto edge = b.Edge(anchor, Sprite::Circle(look.RoundRadius));
    auto core = b.Edge(anchor, Sprite::Circle(look.RoundCoreRadius));
    b.Paint(round, {edge, core}, {fill});
    GameObject& zone = Child(root, "Bouncer");
    zone.AddComponent<CircleCollider>(look.RoundZoneRadius).SetTrigger(true);
    zone.AddComponent<GimmickBouncer>(Ref<GimmickParent>(round), 0);
    Builder::MarkBouncer(zone);
}

// Both long sides are built by one loop, with 0 for left and 1 for right. The same number picks
// the anchor, gives the position in the bar, glow and trigger lists, and is the zone index its
// bouncer is given, so the sides must be added in this order.
void BuildLinear(const GimmickLook& look, GameObject& root) {
    Builder b(look, root);
    auto& bar = root.AddComponent<LinearGimmick>();
    bar.GimmickType = EGimmickType::Linear;
    bar.BodyLength = look.LinearBodyLength;
    const float w = look.LinearWidth;
    const float length = look.LinearBodyLength;
    bar.BodyCollider = root.AddComponent<CapsuleCollider>(Vec2{w, length}, CapsuleDirection::Vertical);
    bar.BodyCollider->SetMaterial(look.KickerMaterial);
    Builder::MarkWall(root);

    GameObject& body = Child(root, "Body");
    // A corner radius of half the width rounds the ends fully, which matches the capsule collider
    // on the root.
    bar.BodyRenderer = b.Fill(body, Sprite::RoundedRect({w, length}, w / 2.0f));
    bar.Glows.push_back(bar.BodyRenderer);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        GameObject& anchor = Child(root, side == 0 ? "AnchorLeft" : "AnchorRight");
        bar.Anchor[static_cast<std::size_t>(side)] = anchor;
        // Bars and glow lines are capsules along x, turned to run along the bar.
        GameObject& stripe = Child(anchor, "Bar", {sign * (w / 2.0f - look.LinearBarWidth / 2.0f), 0.0f}, 90.0f);
        auto barRenderer = b.Edge(stripe, Sprite::Capsule(length - 0.4f, look.LinearBarWidth), 1, look.LinearBarWidth);
        // Edge made the capsule an outline; turning that off fills the bar. The halo holds its own
        // copy of the shape and stays an outline.
        barRenderer->Shape.Outline = false;
        bar.BarRenderer.push_back(barRenderer);
        bar.Bodies.push_back(barRenderer);
        GameObject& glowLine = Child(anchor, "Glow", {sign * w / 4.0f, 0.0f}, 90.0f);
        auto glow = b.Fill(glowLine, Sprite::Capsule(length - 0.46f, look.LinearBarWidth / 2.0f), 2);
        // Replaces the faint fill opacity. SetSkin multiplies by the opacity it finds, so the 0.6
        // carries over into the chapter's colour.
        glow->Tint.a = 0.6f;
        bar.GlowRenderer.push_back(glow);
        bar.Glows.push_back(glow);

        auto& points = side == 0 ? bar.LeftPoints : bar.RightPoints;
        points[0] = Child(root, side == 0 ? "LeftPoint0" : "RightPoint0", {sign * w / 2.0f, -1.0f});
        points[1] = Child(root, side == 0 ? "LeftPoint1" : "RightPoint1", {sign * w / 2.0f, 1.0f});

        // The zone starts at the surface and extends outwards. With the defaults its centre is at
        // x 0.25 + 0.275 = 0.525, so it spans 0.25 to 0.8, and its length of 6.74 ends 0.23 short
        // of the body at each end.
        GameObject& zone = Child(root, side == 0 ? "BouncerLeft" : "BouncerRight",
                                 {sign * (w / 2.0f + look.LinearZoneWidth / 2.0f), 0.0f});
        auto& box = zone.AddComponent<BoxCollider>(Vec2{look.LinearZoneWidth, length - 0.46f});
        box.SetTrigger(true);
        bar.TriggerCollider.push_back(box);
        zone.AddComponent<GimmickBouncer>(Ref<GimmickParent>(bar), side);
        Builder::MarkBouncer(zone);
    }
    // The bars and glows were listed in the loop, but the halos of the two bars are still held by
    // the builder, and this call hands them over.
    b.Paint(bar, {}, {});
}

// Four corners in order round the blade, from a fifth of the radius out to the full radius. The
// outer end reaches 0.22 to one side and 0.08 to the other, which gives the blade its lean; the
// inner end is even at 0.08.
std::vector<Vec2> Blade(float radius, float degrees) {
    const Vec2 dir = Vec2::FromAngle(degrees);
    const Vec2 side = Vec2::Perpendicular(dir);
    return {dir * (radius * 0.2f) + side * 0.08f, dir * radius + side * 0.22f, dir * radius - side * 0.08f,
            dir * (radius * 0.2f) - side * 0.08f};
}

void BuildFan(const GimmickLook& look, GameObject& root) {
    Builder b(look, root);
    auto& fan = root.AddComponent<FanGimmick>();
    fan.GimmickType = EGimmickType::Fan;
    fan.FanPower = look.FanPower;
    fan.MaxDistance = look.FanMaxDistance;
    fan.PointA = Child(root, "PointA");
    fan.PointB = Child(root, "PointB", {0.0f, 1.0f});

    // The housing behind the fan stops the ball; the blades spin in front of it.
    const float housingHeight = 0.3f;
    // The offset leaves a gap behind the blades. With a fan radius of 0.55 the centre is at y
    // -0.85, so the housing spans -1.0 to -0.7, and the blade tips reach only -0.55.
    GameObject& housing = Child(root, "Housing", {0.0f, -look.FanRadius - housingHeight});
    housing.AddComponent<BoxCollider>(Vec2{look.FanZoneWidth, housingHeight});
    Builder::MarkWall(housing);
    auto housingFill = b.Fill(housing, Sprite::RoundedRect({look.FanZoneWidth, housingHeight}, 0.1f));
    auto housingEdge = b.Edge(housing, Sprite::RoundedRect({look.FanZoneWidth, housingHeight}, 0.1f));

    GameObject& hub = Child(root, "Fan");
    fan.Fan = hub;
    auto hubEdge = b.Edge(hub, Sprite::Circle(look.FanRadius * 0.25f));
    GameObject& blades = Child(hub, "Blades");
    std::vector<Ref<SpriteRenderer>> bladeRenderers;
    // The three blades point at 90, 210 and 330 degrees.
    for (int i = 0; i < 3; ++i)
        bladeRenderers.push_back(b.Fill(blades, Sprite::Polygon(Blade(look.FanRadius, 90.0f + 120.0f * i)), 1));
    for (auto& r : bladeRenderers) r->Tint.a = 0.85f;
    // Only the Blades child turns, so the hub's own transform stays still. A full turn at constant
    // speed ends where it began, which hides the seam between loops.
    Tweens::Rotate(blades.GetTransform(), {0.0f, 0.0f, -360.0f}, look.FanBladeSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1);

    // Centred half its length up, so the zone begins at the fan's origin and reaches forwards
    // along y, the direction from PointA to PointB.
    GameObject& zone = Child(root, "Wind", {0.0f, look.FanZoneLength / 2.0f});
    zone.AddComponent<BoxCollider>(Vec2{look.FanZoneWidth, look.FanZoneLength}).SetTrigger(true);
    zone.AddComponent<FanTrigger>();
    zone.AddComponent<AudioColliderTrigger>(EClip::SFX_GimmickThroughFan);
    auto& frame = zone.AddComponent<LineRenderer>();
    const float hw = look.FanZoneWidth / 2.0f;
    const float hl = look.FanZoneLength / 2.0f;
    // The points go up the left side, across the far end and down the right; none is added to
    // close the side at the fan. The frame is a LineRenderer and cannot join the sprite lists, so
    // the fan keeps it in WindFrame.
    frame.Points = {{-hw, -hl}, {-hw, hl}, {hw, hl}, {hw, -hl}};
    frame.Style = LineStyle::Dashed;
    frame.Width = look.LineWidth * 0.5f;
    frame.Tint = look.Skin.GimmickGlowColor.WithAlpha(0.35f);
    frame.SortingOrder = look.SortingOrder;
    fan.WindFrame = frame;

    auto& wind = Child(root, "WindParticle").AddComponent<ParticleEffect>();
    wind.Direction = 90.0f;
    wind.Spread = 12.0f;
    // At constant speed a particle covers between 4 x 0.6 = 2.4 and 6 x 0.9 = 5.4 units, which
    // stays within the default zone length of 5.5. Changing the speed, lifetime or zone length
    // alone can break that match.
    wind.StartSpeed = {4.0f, 6.0f};
    wind.StartLifetime = {0.6f, 0.9f};
    wind.StartSize = {0.15f, 0.3f};
    wind.EmitRadius = look.FanZoneWidth * 0.4f;
    wind.EmissionRate = 30.0f;
    wind.StartColor = look.Skin.GimmickBodyColor;
    wind.SortingOrder = look.SortingOrder - 1;
    fan.WindParticle = wind;
    b.Paint(fan, {housingEdge, hubEdge}, {housingFill});
    // Fill gave the blades the glow colour, but they are listed as bodies, so SetSkin paints them
    // in the body colour.
    for (auto& r : bladeRenderers) fan.Bodies.push_back(r);
}

void BuildWallRectangle(const GimmickLook& look, GameObject& root) {
    Builder b(look, root);
    auto& wall = root.AddComponent<WallRectangleGimmick>();
    wall.GimmickType = EGimmickType::WallRectangle;
    wall.WallSize = look.WallSize;
    wall.Collider = root.AddComponent<PolygonCollider>();
    Builder::MarkWall(root);
    GameObject& body = Child(root, "Renderer");
    auto fill = b.Fill(body, Sprite::Polygon(WallRectangleGimmick::Outline(look.WallSize)));
    fill->DrawMode = SpriteDrawMode::Tiled;
    auto edge = b.Edge(body, Sprite::Polygon(WallRectangleGimmick::Outline(look.WallSize)));
    wall.Renderer = edge;
    b.Paint(wall, {edge}, {fill});
    // Called last, once the size, collider and renderer are assigned. The polygon collider was
    // added without an outline, unlike those of the static walls.
    wall.SetRect();
}

// One outline feeds the collider, the fill and the edge, so the ball hits exactly what is drawn.
// There is no kick zone and the kicker material is not applied.
void BuildStaticWall(const GimmickLook& look, GameObject& root, EGimmickType type, std::vector<Vec2> outline) {
    Builder b(look, root);
    auto& wall = root.AddComponent<BounceGimmick>();
    wall.GimmickType = type;
    root.AddComponent<PolygonCollider>(outline);
    Builder::MarkWall(root);
    GameObject& body = Child(root, "Renderer");
    auto fill = b.Fill(body, Sprite::Polygon(outline));
    auto edge = b.Edge(body, Sprite::Polygon(outline));
    b.Paint(wall, {edge}, {fill});
}

// One component on the root serves both holes. The loop number selects the hole, flash, fire point
// and trigger and is also stored as the tunnel's index, so all of them must agree on which hole is
// which.
void BuildHole(const GimmickLook& look, GameObject& root) {
    Builder b(look, root);
    auto& hole = root.AddComponent<HoleGimmick>();
    hole.GimmickType = EGimmickType::Hole;
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        GameObject& h = Child(root, i == 0 ? "HoleA" : "HoleB", i == 0 ? look.HoleA : look.HoleB);
        hole.Hole[n] = h;
        auto dark = b.Fill(h, Sprite::Circle(look.HoleRadius));
        // Left out of the Paint call below, so the hole stays dark whatever the skin.
        dark->Tint = Color{0.0f, 0.0f, 0.0f, 0.85f};
        auto rim = b.Edge(h, Sprite::Circle(look.HoleRadius));
        auto inner = b.Fill(h, Sprite::Ring(look.HoleRadius * 0.6f, look.LineWidth * 0.6f), 2);
        // An arrow towards the fire point tells which way the ball comes out.
        const float r = look.HoleRadius;
        auto arrow = b.Edge(h, Sprite::Line({{-0.25f, r + 0.15f}, {0.0f, r + 0.4f}, {0.25f, r + 0.15f}}, 1.0f), 2);
        // Called once per hole, and each call adds this hole's renderers and halos to those
        // already listed.
        b.Paint(hole, {rim, arrow}, {inner});

        GameObject& flash = Child(h, "Flash");
        auto& flashRenderer = flash.AddComponent<SpriteRenderer>();
        flashRenderer.Shape = Sprite::Circle(look.HoleRadius * 1.1f);
        flashRenderer.Tint = look.FlashColor;
        flashRenderer.Glow = true;
        flashRenderer.GlowSize = look.HaloWidth * 3.0f;
        flashRenderer.Blend = BlendMode::Additive;
        // Above the highest layer of the hole, which is 2. The flash is in neither paint list, so
        // it keeps the authored flash colour.
        flashRenderer.SortingOrder = look.SortingOrder + 4;
        auto& f = flash.AddComponent<GimmickFlash>();
        f.Renderer = flashRenderer;
        hole.Flash[n] = f;

        // A child of the hole, so it turns and moves with it. The default distance of 1.2 lies
        // beyond the arrow's tip at 1.0 and well outside the trigger radius of 0.35.
        hole.FirePoint[n] = Child(h, "FirePoint", {0.0f, look.HoleFireDistance});
        GameObject& trigger = Child(h, "Trigger");
        trigger.AddComponent<CircleCollider>(look.HoleZoneRadius).SetTrigger(true);
        auto& tunnel = trigger.AddComponent<GimmickTunnel>();
        tunnel.GimmickController = hole;
        tunnel.Index = i;
        hole.Trigger[n] = trigger;
    }
}

template <class C>
C& BuildCannon(const GimmickLook& look, GameObject& root, EGimmickType type) {
    // Both cannons share this body, and the component is returned so that the caller can add what
    // differs, such as the curve. The template argument and the type are passed separately and
    // must name the same cannon. The only collider added is the magnet's trigger, so the cannon
    // has no solid part.
    Builder b(look, root);
    auto& cannon = root.AddComponent<C>();
    cannon.GimmickType = type;
    cannon.CannonPower = look.CannonPower;
    Child(root, "Guide", {look.BarrelLength, 0.0f});

    // The barrel lies under the base, whose dark disc hides the barrel's root.
    GameObject& barrel = Child(root, "Barrel", {look.BarrelLength / 2.0f, 0.0f});
    // Half a barrel width is added to the length while the centre stays at half the barrel length.
    // With the defaults the barrel is 1.875 long and spans x -0.14 to 1.74, so its root lies under
    // the base disc of radius 0.8.
    const Vec2 barrelSize{look.BarrelLength + look.BarrelWidth / 2.0f, look.BarrelWidth};
    auto barrelFill = b.Fill(barrel, Sprite::RoundedRect(barrelSize, 0.12f), 0);
    barrelFill->Tint.a = 0.45f;
    auto barrelEdge = b.Edge(barrel, Sprite::RoundedRect(barrelSize, 0.12f), 1);
    GameObject& base = Child(root, "Base");
    auto baseDark = b.Fill(base, Sprite::Circle(look.CannonRadius), 2);
    // Not handed to Paint, so the disc stays black in every skin and goes on covering the barrel's
    // root.
    baseDark->Tint = Color{0.0f, 0.0f, 0.0f, 0.9f};
    auto baseFill = b.Fill(base, Sprite::Circle(look.CannonRadius), 3);
    auto baseEdge = b.Edge(base, Sprite::Circle(look.CannonRadius), 4);
    auto core = b.Fill(base, Sprite::Circle(look.CannonRadius * 0.22f), 5);
    core->Tint.a = 0.9f;
    b.Paint(cannon, {baseEdge, barrelEdge}, {baseFill, barrelFill, core});
    if (type == EGimmickType::SpinCannon) {
        // A faint orbit marks the cannon that turns all the way round.
        std::vector<Vec2> orbit;
        // Clears the barrel as it turns: the default radius is 1.6 + 0.275 + 0.1 = 1.975, while
        // the barrel's tip reaches about 1.74.
        const float radius = look.BarrelLength + look.BarrelWidth / 2.0f + 0.1f;
        // 48 steps of 7.5 degrees make 360, so the last point is at 352.5 and the first is not
        // repeated.
        for (int i = 0; i < 48; ++i) orbit.push_back(Vec2::FromAngle(7.5f * static_cast<float>(i)) * radius);
        auto ring = b.Fill(base, Sprite::Line(std::move(orbit), look.LineWidth * 0.5f, true), -1);
        ring->Tint.a = 0.35f;
        // Added after the Paint call, so it has to be put into the list by hand for the skin to
        // reach it.
        cannon.Glows.push_back(ring);
    }

    GameObject& magnet = Child(root, "Magnet");
    magnet.AddComponent<CircleCollider>(look.MagnetRadius).SetTrigger(true);
    magnet.AddComponent<GimmickMagnet>(Ref<GimmickParent>(cannon));
    return cannon;
}

// The stored function holds its own share of the looks, which keeps them alive for as long as the
// registry keeps the function. Builders that need no type are wrapped in lambdas to fit this one
// signature.
void Register(TemplateRegistry& registry, EGimmickType type, const LookPtr& look,
              void (*build)(const GimmickLook&, GameObject&, EGimmickType)) {
    registry.Register(GimmickTemplateName(type), [look, type, build](GameObject& root) { build(*look, root, type); });
}

}  // namespace

// Templates are registered under this name, so code that spawns one should build the name here
// too; it changes whenever the enum's text does.
std::string GimmickTemplateName(EGimmickType type) {
    return "Gimmick." + std::string(EnumName(type));
}

// A file that cannot be read still registers every template, since Load then returns the built-in
// looks.
void RegisterGimmickTemplates(TemplateRegistry& registry) {
    RegisterGimmickTemplates(
        registry, GimmickLook::Load(ContentDirectory::PathOf("templates/gimmicks.json"), "templates/gimmicks.json"));
}

void RegisterGimmickTemplates(TemplateRegistry& registry, GimmickLook look) {
    // Done once per registration, not per cannon built.
    CannonGimmick::ConnectInput();
    // The looks are fixed from here on: later builds read this copy, and changing them takes a new
    // registration.
    const auto shared = std::make_shared<const GimmickLook>(std::move(look));
    Register(registry, EGimmickType::Slope45, shared, BuildSlope);
    Register(registry, EGimmickType::Slope60, shared, BuildSlope);
    Register(registry, EGimmickType::Round, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType) { BuildRound(l, r); });
    Register(registry, EGimmickType::Linear, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType) { BuildLinear(l, r); });
    Register(registry, EGimmickType::Fan, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType) { BuildFan(l, r); });
    Register(registry, EGimmickType::WallRectangle, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType) { BuildWallRectangle(l, r); });
    Register(registry, EGimmickType::WallTriangle, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType t) { BuildStaticWall(l, r, t, l.WallTriangle); });
    // The arc polygon is worked out again on each build from the shared settings.
    Register(registry, EGimmickType::WallArc, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType t) { BuildStaticWall(l, r, t, l.ArcOutline()); });
    Register(registry, EGimmickType::Hole, shared,
             [](const GimmickLook& l, GameObject& r, EGimmickType) { BuildHole(l, r); });
    Register(registry, EGimmickType::SwingCannon, shared, [](const GimmickLook& l, GameObject& r, EGimmickType t) {
        auto& cannon = BuildCannon<SwingCannonGimmick>(l, r, t);
        cannon.Curve = l.SwingCurve;
        cannon.CycleDuration = l.SwingCycle;
        cannon.MinDegree = l.SwingMin;
        cannon.MaxDegree = l.SwingMax;
    });
    // The spinning cannon gets only a curve and a cycle time; the degree limits belong to the
    // swinging one.
    Register(registry, EGimmickType::SpinCannon, shared, [](const GimmickLook& l, GameObject& r, EGimmickType t) {
        auto& cannon = BuildCannon<SpinCannonGimmick>(l, r, t);
        cannon.Curve = l.SpinCurve;
        cannon.CycleDuration = l.SpinCycle;
    });
}

}  // namespace Quorvel
