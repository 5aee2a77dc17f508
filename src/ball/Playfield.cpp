/*
 * Turns the playfield's JSON description into scene objects, with a fallback in the code for the
 * numbers and colours it reads. BuildPlayfield drives a Builder, which holds the scene, the parsed
 * document and its reader; the Builder's methods create walls, flippers and zones and wire their
 * components together through Refs, and the root's Playfield component collects the main ones. The
 * order matters: the catch zone has to exist before the spawner takes its height, the mode change
 * zone before it joins the resizer's list, and the resize comes last.
 */
#include "ball/Playfield.h"

#include <cmath>
#include <string>

#include "ball/BallContentReader.h"
#include "ball/BallSeams.h"
#include "ball/BallSpawnController.h"
#include "ball/BallTemplates.h"
#include "ball/CatchZoneJudge.h"
#include "ball/CatcherAreaViewer.h"
#include "ball/DeathZone.h"
#include "ball/FallZoneJudge.h"
#include "ball/FallerAreaJudge.h"
#include "ball/FlipperParent.h"
#include "ball/GhostFlipper.h"
#include "ball/GhostObjectDetector.h"
#include "ball/ReactObject.h"
#include "content/ContentDirectory.h"
#include "controls/FlipTouchListener.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"
#include "walls/WallBoundDetector.h"
#include "walls/WallObject.h"
#include "walls/WallResizer.h"

namespace Quorvel {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;
using nlohmann::json;

namespace {

// Drawing order from back to front: the death zone sits one below ZoneOrder, the dashed catch edge
// and the faller line one above it, then walls, flipper blades, and the pivot caps at FlipperOrder
// + 1.
constexpr int ZoneOrder = 2;
constexpr int WallOrder = 10;
constexpr int FlipperOrder = 20;

struct Builder {
    Engine::Scene& scene;
    json doc;
    BallContentReader r;
    json colors;

    // Members initialise in the order they are declared, so the reader is ready by the time the
    // body uses it to pick out the Colors section.
    Builder(Engine::Scene& s)
        : scene(s),
          doc(BallContentReader::Load(ContentDirectory::PathOf("templates/playfield.json"))),
          r(ContentDirectory::PathOf("templates/playfield.json")) {
        colors = r.Member(doc, "Colors", "");
    }

    Color Col(const char* key, Color fallback) const { return r.Color(colors, key, fallback, "Colors"); }

    // Position and rotation are local to the parent; rotation is in degrees about z,
    // counter-clockwise, and z stays 0.
    GameObject& Object(const std::string& name, Engine::Transform* parent, Vec2 position, ELayer layer,
                       float rotation = 0.0f) {
        GameObject& o = scene.CreateObject(name, parent);
        o.GetTransform().SetLocalPosition({position, 0.0f});
        o.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
        o.SetLayer(LayerIndex(layer));
        return o;
    }

    // The offset moves the box away from the object's origin. Callers use half the height as
    // offset to make the origin an edge of the zone instead of its centre.
    Engine::BoxCollider& Trigger(GameObject& o, Vec2 size, Vec2 offset = {}) {
        auto& box = o.AddComponent<Engine::BoxCollider>(size);
        box.SetOffset(offset);
        box.SetTrigger(true);
        return box;
    }

    // The ReactObject marker is what makes MainBall raise OnEnterWall on contact; a wall built
    // without it would still bounce the ball, but silently. Guides are built here too and so count
    // as walls.
    GameObject& Wall(const std::string& name, Engine::Transform* parent, Vec2 center, Vec2 size, float rotation,
                     Color color, Color glow, float bounciness, float glowSize, float lineWidth) {
        GameObject& o = Object(name, parent, center, ELayer::Solid, rotation);
        o.AddComponent<Engine::BoxCollider>(size).SetMaterial({0.0f, bounciness});
        o.AddComponent<ReactObject>(ESolidType::Wall, ETriggerType::Wall);
        o.AddComponent<WallObject>();
        auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
        // Half the shorter side as radius makes the short ends semicircles: a 5.35 x 0.35 guide
        // gets a radius of 0.175. The collider stays a plain box, so its corners reach slightly
        // past the drawn shape. A line width of 0 draws the shape filled.
        sprite.Shape = Engine::Sprite::RoundedRect(size, std::min(size.x, size.y) * 0.5f);
        // A neon tube: the outline glows, the inside stays dark.
        sprite.Shape.Outline = lineWidth > 0.0f;
        sprite.Shape.Thickness = lineWidth;
        sprite.Tint = color;
        sprite.Glow = true;
        sprite.GlowColor = glow;
        sprite.GlowSize = glowSize;
        sprite.SortingOrder = WallOrder;
        auto& wave = o.AddComponent<WallBoundDetector>();
        // The detector gets the wall's own sprite as its colour target.
        wave.ColorTargetRenderer = Ref<Engine::SpriteRenderer>(&sprite);
        return o;
    }

    WallResizer& Walls(GameObject& root) {
        const json& w = r.Member(doc, "Walls", "");
        const float half = r.Float(w, "HalfWidth", 7.2f, 1.0f, 100.0f, "Walls");
        const float thick = r.Float(w, "Thickness", 0.5f, 0.05f, 10.0f, "Walls");
        const float bottom = r.Float(w, "Bottom", -17.0f, -1000.0f, 0.0f, "Walls");
        const float bounce = r.Float(w, "Bounciness", 0.55f, 0.0f, 2.0f, "Walls");
        const float glowSize = r.Float(w, "GlowSize", 0.45f, 0.0f, 10.0f, "Walls");
        const float line = r.Float(w, "LineWidth", 0.08f, 0.0f, 5.0f, "Walls");
        const Color color = Col("Wall", {0.12f, 0.85f, 1.0f, 1.0f});
        const Color glow = Col("WallGlow", {0.04f, 0.49f, 1.0f, 1.0f});

        GameObject& walls = Object("Walls", &root.GetTransform(), {}, ELayer::Solid);
        auto& resizer = walls.AddComponent<WallResizer>();
        resizer.Bottom = bottom;
        resizer.Thickness = thick;
        // Inner faces at +-(half - thick): the view's edges are the walls' outer faces.
        const float x = half - thick * 0.5f;
        // With the defaults, half 7.2 and thickness 0.5, x is 6.95, the inner face lies at 6.7 and
        // the outer one at 7.2. The height of 1 and the y of 0 are provisional: the final ones
        // depend on the ceiling height, which BuildPlayfield passes to Resize at the end.
        resizer.LeftWall = Ref<GameObject>(&Wall("LeftWall", &walls.GetTransform(), {-x, 0}, {thick, 1.0f}, 0.0f, color,
                                                 glow, bounce, glowSize, line));
        resizer.RightWall = Ref<GameObject>(&Wall("RightWall", &walls.GetTransform(), {x, 0}, {thick, 1.0f}, 0.0f,
                                                  color, glow, bounce, glowSize, line));
        // Spans both outer faces, 14.4 wide by default, so it also covers the thickness of the
        // side walls.
        resizer.Ceiling = Ref<GameObject>(&Wall("Ceiling", &walls.GetTransform(), {0, 0}, {half * 2.0f, thick}, 0.0f,
                                                color, glow, bounce, glowSize, line));

        const Color guide = Col("Guide", {0.48f, 0.36f, 1.0f, 1.0f});
        const Color guideGlow = Col("GuideGlow", {0.35f, 0.17f, 1.0f, 1.0f});
        auto list = doc.find("Guides");
        // Guides are optional: a missing or non-array entry leaves the field without them.
        if (list != doc.end() && list->is_array()) {
            int i = 0;
            for (const json& g : *list) {
                // The increment happens here, so the label counts from 0 and the object name below
                // from 1: Guides[0] becomes Guide1. Skipped entries use up a number too, which
                // keeps names and file positions in step.
                const std::string where = "Guides[" + std::to_string(i++) + "]";
                if (!g.is_object()) continue;
                const Vec2 from = r.Vec2(g, "From", {}, where);
                const Vec2 to = r.Vec2(g, "To", {}, where);
                const float t = r.Float(g, "Thickness", 0.35f, 0.05f, 10.0f, where);
                const Vec2 d = to - from;
                // Too short to give a direction; an entry lacking both From and To ends here as
                // well, since both default to the origin.
                if (d.Length() < 0.01f) continue;
                // The extra t lets the rounded ends reach half a thickness past the end points, so
                // their arcs are centred on From and To. From (0, 0) to (3, 4) with t = 0.35 gives
                // a 5.35 x 0.35 box centred at (1.5, 2) and turned by about 53.1 degrees.
                Wall("Guide" + std::to_string(i), &walls.GetTransform(), (from + to) * 0.5f, {d.Length() + t, t},
                     std::atan2(d.y, d.x) * Engine::Rad2Deg, guide, guideGlow, bounce, glowSize * 0.8f, line);
            }
        }
        return resizer;
    }

    /// A tapered blade from the pivot along +x: round base, round tip.
    static std::vector<Vec2> BladeOutline(float length, float baseRadius, float tipRadius) {
        // Twelve points, six for each arc, in one counter-clockwise loop; the straight edges arise
        // where one arc's last point joins the next arc's first.
        std::vector<Vec2> pts;
        constexpr int Arc = 5;
        // The tangent lines between the two circles meet them at +-(90 + a) from +x.
        const float a = std::asin((baseRadius - tipRadius) / length);
        // With the default radii 0.31 and 0.18 and length 3.7, a is about 2 degrees: the tip arc
        // runs from -88 to 88 degrees and the base arc from 88 to 272, so the two share their
        // tangent directions and the edges meet the arcs without a kink.
        for (int i = 0; i <= Arc; ++i) {  // tip, lower tangent to upper tangent
            const float ang = -(Engine::Pi * 0.5f - a) + (Engine::Pi - 2.0f * a) * i / Arc;
            pts.push_back({length + tipRadius * std::cos(ang), tipRadius * std::sin(ang)});
        }
        for (int i = 0; i <= Arc; ++i) {  // base, upper tangent to lower tangent
            const float ang = (Engine::Pi * 0.5f - a) + (Engine::Pi + 2.0f * a) * i / Arc;
            pts.push_back({baseRadius * std::cos(ang), baseRadius * std::sin(ang)});
        }
        return pts;
    }

    // Reads one set of values, written for the left flipper, and mirrors it for the right one, so
    // the two stay symmetrical whatever the file says. The blade's rest tilt belongs to the child
    // object; the flipper object itself stands at angle 0 at rest, and the joint limits and the
    // ghost's angles count from there.
    FlipperParent& Flipper(GameObject& parent, bool right, GameObject*& ghostOut) {
        const json& f = r.Member(doc, "Flippers", "");
        Vec2 pivot = r.Vec2(f, "Pivot", {-4.3f, -10.9f}, "Flippers");
        const float length = r.Float(f, "Length", 3.7f, 0.5f, 20.0f, "Flippers");
        const float base = r.Float(f, "BaseWidth", 0.62f, 0.05f, 5.0f, "Flippers") * 0.5f;
        // Widths are halved to radii, and the tip is held to the base radius at most, so the blade
        // never widens outwards and BladeOutline's angle a is not negative.
        const float tip = std::min(r.Float(f, "TipWidth", 0.36f, 0.05f, 5.0f, "Flippers") * 0.5f, base);
        const float rest = r.Float(f, "RestAngle", -26.0f, -89.0f, 89.0f, "Flippers");
        const float up = r.Float(f, "UpLimit", 54.0f, 1.0f, 170.0f, "Flippers");
        const float down = r.Float(f, "DownLimit", 2.0f, 0.0f, 45.0f, "Flippers");
        Vec2 over = r.Vec2(f, "OverFlipDegree", {44.0f, 70.0f}, "Flippers");
        Vec2 below = r.Vec2(f, "BelowFlipDegree", {340.0f, 8.0f}, "Flippers");
        const float glowSize = r.Float(f, "GlowSize", 0.35f, 0.0f, 10.0f, "Flippers");
        if (right) {
            // Mirror about x = 0: angles change sign, so intervals flip round 360.
            pivot.x = -pivot.x;
            // The ends swap as well as change sign, which keeps each interval running upwards:
            // {44, 70} becomes {290, 316}. The second interval passes through 360, so {340, 8}
            // becomes {352, 20}; fmod turns an upper end of 360 into 0.
            over = {360.0f - over.y, 360.0f - over.x};
            below = {360.0f - below.y, std::fmod(360.0f - below.x, 360.0f)};
        }
        const std::string side = right ? "Right" : "Left";
        // Mirrors the direction about the vertical axis: a rest angle of -26 becomes 206, pointing
        // left and equally far down.
        const float bladeAngle = right ? 180.0f - rest : rest;

        GameObject& o = Object(side + "Flipper", &parent.GetTransform(), pivot, ELayer::Flipper);
        auto& body = o.AddComponent<Engine::Body2D>();
        body.SetMass(r.Float(f, "Mass", 3.0f, 0.01f, 1000.0f, "Flippers"));
        // Without gravity the flipper does not sag under its own weight.
        body.SetGravityScale(0.0f);
        body.SetInterpolate(true);
        auto& hinge = o.AddComponent<Engine::HingeJoint2D>();
        // With the default limits the left joint may move from -54 to 2 and the right one from -2
        // to 54: both swing the blade up by 54 degrees and leave 2 degrees of give below rest.
        hinge.SetUseLimits(true);
        // Joint angles grow as the flipper turns clockwise.
        hinge.SetLimits(right ? Engine::JointAngleLimits2D{-down, up} : Engine::JointAngleLimits2D{-up, down});
        auto& flipper = o.AddComponent<FlipperParent>();
        flipper.RotateClockwise = right;
        flipper.ReleaseForce = r.Float(f, "ReleaseForce", 180.0f, 1.0f, 100000.0f, "Flippers");
        flipper.OverFlipDegree = over;
        flipper.BelowFlipDegree = below;
        o.AddComponent<ReactObject>(ESolidType::Flipper, ETriggerType::Flipper);

        // The blade object sits at the blade's middle so its glow is centred on it.
        std::vector<Vec2> outline = BladeOutline(length, base, tip);
        // Shifts the outline back by half its length, 1.85 by default, while the child object
        // moves forward by the same amount along the blade. The two cancel, so the centre of the
        // base circle stays on the pivot. Change one and the blade no longer turns about its round
        // end.
        for (Vec2& p : outline) p.x -= length * 0.5f;
        const Vec2 middle = Vec2::FromAngle(bladeAngle) * (length * 0.5f);
        GameObject& blade = Object("Blade", &o.GetTransform(), middle, ELayer::Flipper, bladeAngle);
        // One outline serves the collider, the sprite and the ghost's collider, so what is seen
        // and what is hit stay the same shape.
        blade.AddComponent<Engine::PolygonCollider>(outline).SetMaterial(
            {0.0f, r.Float(f, "Bounciness", 0.1f, 0.0f, 2.0f, "Flippers")});
        auto& sprite = blade.AddComponent<Engine::SpriteRenderer>();
        sprite.Shape = Engine::Sprite::Polygon(outline);
        sprite.Tint = Col("Flipper", {1.0f, 0.25f, 0.82f, 1.0f});
        sprite.Glow = true;
        sprite.GlowColor = Col("FlipperGlow", {1.0f, 0.12f, 0.63f, 1.0f});
        sprite.GlowSize = glowSize;
        sprite.GlowIntensity = r.Float(f, "GlowIntensity", 0.5f, 0.0f, 4.0f, "Flippers");
        sprite.SortingOrder = FlipperOrder;
        GameObject& cap = Object("Pivot", &o.GetTransform(), {}, ELayer::Flipper);
        auto& capSprite = cap.AddComponent<Engine::SpriteRenderer>();
        capSprite.Shape = Engine::Sprite::Circle(base * 0.45f);
        capSprite.Tint = Col("Pivot", {1.0f, 0.9f, 0.97f, 1.0f});
        capSprite.SortingOrder = FlipperOrder + 1;

        // The ghost follows the flipper with its ends snapped to the stops.
        GameObject& ghost = Object(side + "Ghost", &parent.GetTransform(), pivot, ELayer::Ghost);
        // Same pivot, offset and angle as the real blade, so at equal rotation the two coincide.
        // The ghost is the flipper's sibling, not its child, and therefore does not inherit its
        // rotation.
        GameObject& ghostBlade = Object("Blade", &ghost.GetTransform(), middle, ELayer::Ghost, bladeAngle);
        // A trigger, so it notices overlaps without pushing anything.
        ghostBlade.AddComponent<Engine::PolygonCollider>(outline).SetTrigger(true);
        auto& g = ghost.AddComponent<GhostFlipper>();
        g.targetFlipper = Ref<GameObject>(&o);
        g.Flipper = Ref<FlipperParent>(&flipper);
        // Angles here lie between 0 and 360. For an up limit of 54 the left ghost has stops at 0
        // and 54 with ranges 0 to 8 and 46 to 114; the right one mirrors them, with a maximum of
        // 306 and ranges 352 to 360 and 246 to 314.
        g.minZ = 0.0f;
        g.rangeToMin = right ? Vec2{352.0f, 360.0f} : Vec2{0.0f, 8.0f};
        g.maxZ = right ? 360.0f - up : up;
        g.rangeToMax = right ? Vec2{300.0f - up, 368.0f - up} : Vec2{up - 8.0f, up + 60.0f};
        ghostOut = &ghost;
        return flipper;
    }

    // Creates the effect on a child object of its own and hands it back through out, so several
    // effects can hang on one parent.
    void ParticleChild(GameObject& parent, const std::string& name, const json& fx, const std::string& where,
                       Ref<Engine::ParticleEffect>& out, Vec2 position = {}) {
        GameObject& o = Object(name, &parent.GetTransform(), position, ELayer::Judge);
        auto& effect = o.AddComponent<Engine::ParticleEffect>();
        r.Particle(fx, effect, where);
        out = Ref<Engine::ParticleEffect>(&effect);
    }

    GameObject& CatchZone(GameObject& root, Playfield& field) {
        const json& c = r.Member(doc, "CatchZone", "");
        const Vec2 origin = r.Vec2(c, "Origin", {0.0f, -10.7f}, "CatchZone");
        const float width = r.Float(c, "Width", 8.6f, 0.5f, 100.0f, "CatchZone");
        const float height = r.Float(c, "Height", 4.1f, 0.1f, 100.0f, "CatchZone");
        GameObject& zone = Object("CatchZone", &root.GetTransform(), origin, ELayer::Judge);
        // Half the height as offset puts the box's bottom edge on the origin: by default it
        // reaches from -10.7 up to -6.6, where the mode change zone begins.
        auto& box = Trigger(zone, {width, height}, {0.0f, height * 0.5f});
        zone.AddComponent<CatchZoneJudge>();
        auto& viewer = zone.AddComponent<CatcherAreaViewer>();
        // The viewer's own colours serve as fallback, so a file without these keys leaves them
        // unchanged.
        viewer.ZoneInColor = Col("CatchIn", viewer.ZoneInColor);
        viewer.ZoneOutColor = Col("CatchOut", viewer.ZoneOutColor);
        viewer.ZoneCollider = Ref<Engine::BoxCollider>(&box);

        GameObject& spriteObject = Object("ZoneSprite", &zone.GetTransform(), {}, ELayer::Judge);
        auto& sprite = spriteObject.AddComponent<Engine::SpriteRenderer>();
        sprite.Shape = Engine::Sprite::RoundedRect({width, height}, 0.4f);
        sprite.Tint = viewer.ZoneOutColor;
        sprite.SortingOrder = ZoneOrder;
        viewer.ZoneSprite = Ref<Engine::SpriteRenderer>(&sprite);

        // The dashed edge and the nova's offset object both hang on this one, so moving it carries
        // them along together.
        GameObject& top = Object("LineNovaOffsetHeight", &zone.GetTransform(), {}, ELayer::Judge);
        auto& edge = top.AddComponent<Engine::LineRenderer>();
        edge.Points = {{-width * 0.5f, 0.0f}, {width * 0.5f, 0.0f}};
        edge.Width = 0.07f;
        edge.Style = Engine::LineStyle::Dashed;
        edge.Tint = Col("CatchEdge", {0.37f, 1.0f, 0.69f, 0.5f});
        edge.SortingOrder = ZoneOrder + 1;
        viewer.LineNovaOffsetHeight = Ref<GameObject>(&top);
        GameObject& nova = Object("LineNovaOffset", &top.GetTransform(), {}, ELayer::Judge);
        viewer.LineNovaOffset = Ref<GameObject>(&nova);
        ParticleChild(nova, "LineNova", r.Member(c, "LineNova", "CatchZone"), "CatchZone.LineNova",
                      viewer.LineNovaParticle);

        const json& charge = r.Member(c, "Charge", "CatchZone");
        // The explosion and both lightning effects read the same Charge section; a change in the
        // file affects the three alike.
        ParticleChild(zone, "ChargeExplosion", charge, "CatchZone.Charge", viewer.ChargeExplosionParticle);
        ParticleChild(zone, "ChargeLightningA", charge, "CatchZone.Charge", viewer.ChargeLightningParticle[0]);
        ParticleChild(zone, "ChargeLightningB", charge, "CatchZone.Charge", viewer.ChargeLightningParticle[1]);
        // Called once the references above are set, with the same height the collider and the
        // sprite were built with.
        viewer.SetZoneHeight(height);
        field.CatchArea = Ref<CatcherAreaViewer>(&viewer);
        return zone;
    }

    void Zones(GameObject& root, Playfield& field) {
        const json& fz = r.Member(doc, "FallZone", "");
        GameObject& fall =
            Object("FallZone", &root.GetTransform(), r.Vec2(fz, "Center", {0.0f, -12.6f}, "FallZone"), ELayer::Judge);
        // No offset here: Center really is the middle of the box, which by default covers y from
        // -14.65 to -10.55.
        Trigger(fall, r.Vec2(fz, "Size", {7.4f, 4.1f}, "FallZone"));
        fall.AddComponent<FallZoneJudge>();
        field.FallZone = Ref<GameObject>(&fall);

        const json& fl = r.Member(doc, "FallerLine", "");
        const float lineY = r.Float(fl, "Y", -12.95f, -1000.0f, 1000.0f, "FallerLine");
        const float lineHalf = r.Float(fl, "HalfWidth", 3.6f, 0.1f, 100.0f, "FallerLine");
        const float zoneH = r.Float(fl, "ZoneHeight", 0.5f, 0.05f, 100.0f, "FallerLine");
        GameObject& faller = Object("FallerLine", &root.GetTransform(), {0.0f, lineY}, ELayer::Judge);
        // The box hangs below the line, by default from -12.95 down to -13.45, so the ball has to
        // reach the line before it counts. The sprite has no such offset and is drawn on the line
        // itself.
        Trigger(faller, {lineHalf * 2.0f, zoneH}, {0.0f, -zoneH * 0.5f});
        auto& judge = faller.AddComponent<FallerAreaJudge>();
        auto& line = faller.AddComponent<Engine::SpriteRenderer>();
        line.Shape = Engine::Sprite::RoundedRect(
            {lineHalf * 2.0f, r.Float(fl, "Width", 0.08f, 0.01f, 5.0f, "FallerLine")}, 0.04f);
        // RestAlpha dims the tint alone; the glow colour below keeps the alpha of the palette.
        line.Tint = Col("FallerLine", {1.0f, 0.2f, 0.33f, 1.0f})
                        .WithAlpha(r.Float(fl, "RestAlpha", 0.35f, 0.0f, 1.0f, "FallerLine"));
        line.Glow = true;
        line.GlowColor = Col("FallerLine", {1.0f, 0.2f, 0.33f, 1.0f});
        line.GlowSize = 0.3f;
        line.SortingOrder = ZoneOrder + 1;
        judge.Blinker = Ref<Engine::SpriteRenderer>(&line);

        const json& dz = r.Member(doc, "DeathZone", "");
        const float top = r.Float(dz, "Top", -14.3f, -1000.0f, 1000.0f, "DeathZone");
        const float h = r.Float(dz, "Height", 3.0f, 0.1f, 100.0f, "DeathZone");
        const float half = r.Float(dz, "HalfWidth", 8.0f, 0.1f, 100.0f, "DeathZone");
        // Top is the upper edge, so the centre lies half a height lower: -14.3 with height 3 gives
        // -15.8 and a lower edge at -17.3.
        GameObject& death = Object("DeathZone", &root.GetTransform(), {0.0f, top - h * 0.5f}, ELayer::Judge);
        Trigger(death, {half * 2.0f, h});
        death.AddComponent<DeathZone>();
        auto& deathSprite = death.AddComponent<Engine::SpriteRenderer>();
        deathSprite.Shape = Engine::Sprite::Rect({half * 2.0f, h});
        deathSprite.Tint = Col("DeathZone", {1.0f, 0.2f, 0.33f, 0.1f});
        deathSprite.SortingOrder = ZoneOrder - 1;
        field.DeathZone = Ref<GameObject>(&death);

        const json& gd = r.Member(doc, "GhostDetector", "");
        const float gTop = r.Float(gd, "Top", -17.5f, -1000.0f, 1000.0f, "GhostDetector");
        const float gH = r.Float(gd, "Height", 2.0f, 0.1f, 100.0f, "GhostDetector");
        // By default its upper edge at -17.5 lies just under the death zone, and it is wider, 18
        // against 16. It has the Detector layer, unlike the Judge zones above.
        GameObject& detector =
            Object("GhostDetector", &root.GetTransform(), {0.0f, gTop - gH * 0.5f}, ELayer::Detector);
        Trigger(detector, {r.Float(gd, "HalfWidth", 9.0f, 0.1f, 100.0f, "GhostDetector") * 2.0f, gH});
        detector.AddComponent<GhostObjectDetector>();

        const json& mz = r.Member(doc, "ModeChangeZone", "");
        GameObject& mode =
            Object("ModeChangeZone", &root.GetTransform(),
                   {0.0f, r.Float(mz, "Bottom", -6.6f, -1000.0f, 1000.0f, "ModeChangeZone")}, ELayer::Judge);
        // One unit high with its bottom edge on the object's origin, so scaling the object in y
        // extends it upwards only and leaves the lower edge in place.
        Trigger(mode, {r.Float(mz, "HalfWidth", 6.9f, 0.1f, 100.0f, "ModeChangeZone") * 2.0f, 1.0f}, {0.0f, 0.5f});
        field.ModeChangeZone = Ref<GameObject>(&mode);
        // Happens once, during the build: the touch controls have to be installed by then, or the
        // base implementation answers and the zone stays unmarked.
        PlayfieldControls().AttachModeChanger(mode, EControlMode::Hyper);
    }
};

}  // namespace

GameObject& BuildPlayfield(Engine::Scene& scene, Engine::Transform* parent) {
    // Lives until the function returns, so the whole build, the final resize included, falls
    // within the scope.
    Engine::Scene::ConstructionScope scope(scene);
    Builder b(scene);
    GameObject& root = scene.CreateObject("Playfield", parent);
    auto& field = root.AddComponent<Playfield>();

    WallResizer& walls = b.Walls(root);
    field.Walls = Ref<WallResizer>(&walls);

    // Sits at the root's origin without rotation, so pivots read as playfield coordinates and
    // mirroring about x = 0 is mirroring about the field's middle.
    GameObject& flippers = b.Object("Flippers", &root.GetTransform(), {}, ELayer::Flipper);
    GameObject* leftGhost = nullptr;
    GameObject* rightGhost = nullptr;
    FlipperParent& left = b.Flipper(flippers, false, leftGhost);
    FlipperParent& right = b.Flipper(flippers, true, rightGhost);
    auto& touch = flippers.AddComponent<FlipTouchListener>();
    touch.LeftFlipper = Ref<FlipperParent>(&left);
    touch.RightFlipper = Ref<FlipperParent>(&right);
    field.LeftFlipper = Ref<FlipperParent>(&left);
    field.RightFlipper = Ref<FlipperParent>(&right);
    field.Touch = Ref<FlipTouchListener>(&touch);

    GameObject& catchZone = b.CatchZone(root, field);
    field.CatchZone = Ref<GameObject>(&catchZone);
    b.Zones(root, field);
    // Has to come after Zones, which fills the reference, and before the resize below, which would
    // otherwise run without this entry.
    walls.UpToCeiling.push_back(field.ModeChangeZone);

    auto& spawner = root.AddComponent<BallSpawnController>();
    spawner.CatchZone = Ref<GameObject>(&catchZone);
    // Takes the world height, not the local Origin, so the spawn height stays right when the
    // parent is moved.
    spawner.BallSpawnY = catchZone.GetTransform().Position().y;
    // A null result is tolerated: the spawner's Hole then stays unset and the rest of the field is
    // still built.
    if (GameObject* hole = Engine::InstantiateLocal(BallTemplateNames::SpawnHole, &root.GetTransform())) {
        hole->SetName("SpawnHole");
        spawner.Hole = Ref<Engine::ParticleEffect>(hole->GetComponent<Engine::ParticleEffect>());
    }
    field.Spawner = Ref<BallSpawnController>(&spawner);

    // Gives the side walls and the ceiling their first real dimensions. Callers may resize again
    // for a stage's own ceiling height.
    walls.Resize(b.r.Float(b.doc, "DefaultCeilingHeight", 14.8f, 0.0f, 1000.0f, ""));
    return root;
}

}  // namespace Quorvel
