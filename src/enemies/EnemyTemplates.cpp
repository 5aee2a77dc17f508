/*
 * Turns the loaded looks into builders that assemble enemy objects on demand.
 * RegisterEnemyTemplates loads the looks once and registers named builders for controller types,
 * cell shapes, pairs of shape and part, effects and a few fixed objects; a builder later receives
 * a root object and adds colliders, sprites and components to it. Controllers, cells and parts are
 * separate templates, and nothing here joins them. A part's sprite, colliders and spot positions
 * come from the same sides, radius and rotation, so they line up.
 */
#include "enemies/EnemyTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ball/ReactObject.h"
#include "content/ContentDirectory.h"
#include "enemies/ArmorEffector.h"
#include "enemies/AroundingEnemyController.h"
#include "enemies/BossEnemy.h"
#include "enemies/CircleFollowEnemyCell.h"
#include "enemies/CoreEffector.h"
#include "enemies/CoreExploParticle.h"
#include "enemies/DottedLine.h"
#include "enemies/EnemyArmor.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyLayer.h"
#include "enemies/EnemyLooks.h"
#include "enemies/EnemyShield.h"
#include "enemies/EnemyWeakpoint.h"
#include "enemies/FragmentParticle.h"
#include "enemies/LayerEffector.h"
#include "enemies/LayerExploParticle.h"
#include "enemies/MovingEnemyController.h"
#include "enemies/NormalEnemy.h"
#include "enemies/PartPattern.h"
#include "enemies/QueueFollowEnemyCell.h"
#include "enemies/ShieldEnemyController.h"
#include "framework/TemplateBuild.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using TemplateBuild::AddSprite;
using TemplateBuild::Child;

// Corners run counter-clockwise from the rotation angle in equal steps: 6 sides at rotation 0 give
// 0, 60, 120, 180, 240 and 300 degrees. The radius reaches the corners, so edge midpoints lie
// closer in, at about 0.91 for a hexagon of radius 1.05.
std::vector<Vec2> RegularPolygon(int sides, float radius, float rotationDegrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float a =
            (rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * Engine::Deg2Rad;
        points.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    return points;
}

// A band between two radii over an arc, as one simple polygon (outer edge out, inner edge back).
std::vector<Vec2> ArcBand(float radius, float width, float startDegrees, float arcDegrees, int segments) {
    std::vector<Vec2> outer, inner;
    // One angle more than there are segments, so both ends of the arc are included: 180 degrees in
    // 18 segments gives 19 angles 10 degrees apart and a polygon of 38 points. Radius 2.3 and
    // width 0.24 put the edges at 2.42 and 2.18. The segment count must be above zero because it
    // is the divisor.
    for (int i = 0; i <= segments; ++i) {
        const float a =
            (startDegrees + arcDegrees * static_cast<float>(i) / static_cast<float>(segments)) * Engine::Deg2Rad;
        const Vec2 d{std::cos(a), std::sin(a)};
        outer.push_back(d * (radius + width * 0.5f));
        inner.push_back(d * (radius - width * 0.5f));
    }
    // The inner edge is appended backwards to close the band; in forward order the outline would
    // cross itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

// A weakpoint spot under `part` at a local position.
EnemyWeakpoint& AddSpot(GameObject& part, Vec2 localPosition, float colliderRadius, const EnemyLooks& looks) {
    GameObject& spotObject = Child(part, "Weakpoint", localPosition);
    spotObject.AddComponent<Engine::CircleCollider>(colliderRadius);
    spotObject.AddComponent<ReactObject>(ESolidType::Enemy, ETriggerType::Enemy);
    AddSprite(spotObject, Engine::Sprite::Circle(looks.Spot.Radius), looks.Spot.Tint, looks.Spot.SortingOrder,
              {.Size = looks.Spot.GlowSize, .Intensity = looks.Spot.GlowIntensity});
    PartPattern::BuildSpot(spotObject, looks.Spot.Radius, looks.Spot.SortingOrder);
    auto& spot = spotObject.AddComponent<EnemyWeakpoint>();
    spot.WeakpointHere = Engine::Ref<GameObject>(Child(spotObject, "WeakpointHere", {}));
    return spot;
}

void BuildPart(GameObject& root, EEnemyShape shape, EEnemyPart kind, const EnemyLooks& looks) {
    // Both lookups throw on a missing key. LoadEnemyLooks fills the maps even when the file cannot
    // be read, so a new part kind needs a default there.
    const ShapeLook& s = looks.Shapes.at(shape);
    const PartLook& p = looks.Parts.at(kind);
    root.SetLayer(LayerIndex(ELayer::Enemy));
    // The ball counts contacts with parts (and their spots) as enemy hits.
    root.AddComponent<ReactObject>(ESolidType::Enemy, ETriggerType::Enemy);
    // Shape size scales the radius but not the widths: an armor plate of radius 1.5 on a shape of
    // size 2 gets radius 3 and keeps its 0.32 band.
    const float radius = p.Radius * s.Size;
    const std::vector<Vec2> outline = RegularPolygon(s.Sides, radius, s.Rotation);

    auto skin = std::make_shared<EnemyPartSkinData>();
    skin->EnemyShape = shape;
    skin->EnemyPart = kind;
    Engine::Sprite filled = Engine::Sprite::Polygon(outline);
    Engine::Sprite edge = Engine::Sprite::Polygon(outline);
    edge.Outline = true;
    // The floor of 0.04 keeps a visible line when the file sets outlineWidth to 0. An armor band
    // uses its full width instead.
    edge.Thickness = kind == EEnemyPart::Armor ? p.Width : std::max(p.OutlineWidth, 0.04f);
    if (kind == EEnemyPart::Armor) filled = edge;  // a plate is a band round the cell
    // A sprite type that a chapter skin asks for needs a set here; otherwise SetSkin logs a
    // warning and the part shows nothing.
    skin->SpriteSets = {
        {ESpriteType::Normal, filled}, {ESpriteType::ShapeOnly, edge}, {ESpriteType::PreColored, filled}};
    AddSprite(root, filled, p.Tint, p.SortingOrder, {.Size = p.GlowSize, .Intensity = p.GlowIntensity});
    PartPattern::Build(root, kind, outline, p.Width, p.SortingOrder);

    EnemyParts* part = nullptr;
    switch (kind) {
        case EEnemyPart::Core: {
            root.AddComponent<Engine::PolygonCollider>(outline);
            // A bright heart the chapter colour does not tint, so the core reads apart from its layers.
            GameObject& heart = Child(root, "Heart", {});
            // Drawn one above the core's own order, 15 over 14 by default, so the fill does not
            // cover it. It has a renderer of its own on a child object, while SetSkin tints the
            // renderer on the root.
            AddSprite(heart, Engine::Sprite::Circle(looks.Heart.Radius * s.Size), looks.Heart.Tint, p.SortingOrder + 1,
                      {.Size = looks.Heart.GlowSize, .Intensity = looks.Heart.GlowIntensity});
            auto& core = root.AddComponent<EnemyCore>();
            core.Effector = Engine::Ref<EnemyPartEffector>(root.AddComponent<CoreEffector>());
            part = &core;
            break;
        }
        case EEnemyPart::Layer: {
            root.AddComponent<Engine::PolygonCollider>(outline);
            auto& layer = root.AddComponent<EnemyLayer>();
            layer.Effector = Engine::Ref<EnemyPartEffector>(root.AddComponent<LayerEffector>());
            // Spots on the rim, at edge midpoints, so the ball meets them before the layer itself.
            for (int i = 0; i < looks.Spot.Count; ++i) {
                // Integer division spreads the spots over the sides and stays below Sides because
                // i is below Count: one spot takes edge 0, two on six sides take edges 0 and 3.
                // The second corner wraps to 0 after the last edge.
                const int edgeIndex = (i * s.Sides) / std::max(1, looks.Spot.Count);
                const Vec2 mid = (outline[static_cast<std::size_t>(edgeIndex)] +
                                  outline[static_cast<std::size_t>((edgeIndex + 1) % s.Sides)]) *
                                 0.5f;
                layer.LinkedWeakpoint.emplace_back(&AddSpot(root, mid, looks.Spot.ColliderRadius, looks));
            }
            part = &layer;
            break;
        }
        case EEnemyPart::Armor:
        case EEnemyPart::Weakpoint: {
            // Both kinds become an EnemyArmor but differ in geometry: a pod is a solid polygon
            // with one spot, a plate is a hollow band with as many spots as its look asks for.
            const bool pod = kind == EEnemyPart::Weakpoint;
            if (pod) {
                root.AddComponent<Engine::PolygonCollider>(outline);
            } else {
                // One collider per side of the band.
                const std::vector<Vec2> outer = RegularPolygon(s.Sides, radius + p.Width * 0.5f, s.Rotation);
                const std::vector<Vec2> inner = RegularPolygon(s.Sides, radius - p.Width * 0.5f, s.Rotation);
                // Each side becomes a four-cornered piece, its corners listed in order round its
                // rim. Radius 1.5 and width 0.32 put the corners at 1.34 and 1.66, and the middle
                // stays open for the parts inside.
                for (int i = 0; i < s.Sides; ++i) {
                    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % s.Sides);
                    root.AddComponent<Engine::PolygonCollider>(
                        std::vector<Vec2>{inner[a], outer[a], outer[b], inner[b]});
                }
            }
            auto& armor = root.AddComponent<EnemyArmor>();
            armor.Effector = Engine::Ref<EnemyPartEffector>(root.AddComponent<ArmorEffector>());
            if (pod) {
                // The pod's spot covers it, so a hit always lands on the spot.
                armor.LinkedWeakpoint.emplace_back(&AddSpot(root, {}, radius + 0.05f, looks));
            } else {
                for (int i = 0; i < p.Spots; ++i) {
                    const int edgeIndex = (i * s.Sides) / std::max(1, p.Spots);
                    const Vec2 mid = (outline[static_cast<std::size_t>(edgeIndex)] +
                                      outline[static_cast<std::size_t>((edgeIndex + 1) % s.Sides)]) *
                                     0.5f;
                    // Moves the spot from the middle of the band towards its outer side: on a
                    // six-sided plate of radius 1.5 the edge midpoint lies at 1.299, and half of
                    // 0.32 takes it to 1.459.
                    const Vec2 out = mid.Normalized() * (mid.Length() + p.Width * 0.5f);
                    armor.LinkedWeakpoint.emplace_back(&AddSpot(root, out, looks.Spot.ColliderRadius, looks));
                }
            }
            part = &armor;
            break;
        }
    }
    // The switch has no default, so a new kind needs a case that sets part before this line uses
    // it. A pod reports itself as Armor, while its skin data keeps the Weakpoint kind.
    part->EnemyPart = kind == EEnemyPart::Weakpoint ? EEnemyPart::Armor : kind;
    part->SkinData = skin;
}

void BuildCell(GameObject& root, EEnemyShape shape) {
    root.SetLayer(LayerIndex(ELayer::Enemy));
    EnemyCell* cell = nullptr;
    // These two shapes need their own cell classes; the others share the plain cell and are told
    // apart by the stored shape value. No parts are added here.
    if (shape == EEnemyShape::Follower) {
        cell = &root.AddComponent<QueueFollowEnemyCell>();
    } else if (shape == EEnemyShape::Arounder) {
        cell = &root.AddComponent<CircleFollowEnemyCell>();
    } else {
        cell = &root.AddComponent<EnemyCell>();
    }
    cell->SetShapeEnum(shape);
}

void BuildController(GameObject& root, EEnemyType type, const EnemyLooks& looks) {
    root.SetLayer(LayerIndex(ELayer::Enemy));
    switch (type) {
        case EEnemyType::Normal:
            root.AddComponent<NormalEnemy>();
            break;
        case EEnemyType::Boss:
            root.AddComponent<BossEnemy>();
            break;
        case EEnemyType::LineFollow:
            root.AddComponent<MovingEnemyController>();
            break;
        case EEnemyType::MoveRound: {
            auto& controller = root.AddComponent<AroundingEnemyController>();
            GameObject& anchor = Child(root, "Anchor", {});
            GameObject& ring = Child(anchor, "Orbit", {});
            AddSprite(ring, Engine::Sprite::Ring(looks.Orbit.Radius, looks.Orbit.Thickness), looks.Orbit.Tint,
                      looks.Orbit.SortingOrder);
            controller.anchor = Engine::Ref<GameObject>(anchor);
            break;
        }
        // A type not named above is built as a shield enemy, so a new type of another sort needs
        // its own case. A type without a layout entry gets the controller and no shields.
        default: {
            auto& controller = root.AddComponent<ShieldEnemyController>();
            controller.EnemyType = type;
            const auto it = looks.ShieldLayouts.find(type);
            if (it == looks.ShieldLayouts.end()) break;
            for (const ShieldArc& arc : it->second) {
                GameObject& shieldObject = Child(root, "Shield", {});
                shieldObject.SetLayer(LayerIndex(ELayer::Solid));
                // The band is built symmetric about 0 degrees and the object is then turned by
                // Start, so Start is the direction of the band's middle: an arc of 270 with Start
                // 135 covers 0 to 270.
                shieldObject.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, arc.Start});
                // At least 2 segments, since the file may set the count to 0 and ArcBand divides
                // by it.
                const auto band =
                    ArcBand(arc.Radius, arc.Width, -arc.Arc * 0.5f, arc.Arc, std::max(2, looks.Shield.Count));
                shieldObject.AddComponent<Engine::PolygonCollider>(band);
                AddSprite(shieldObject, Engine::Sprite::Polygon(band), looks.Shield.Tint, looks.Shield.SortingOrder,
                          {.Size = looks.Shield.GlowSize, .Intensity = looks.Shield.GlowIntensity});
                shieldObject.AddComponent<EnemyShield>();
            }
            break;
        }
    }
}

// The ball that rises through the stage-move cut scene: a glowing body the
// ball subsystem may dress in the player's skin (IEnemyStage::SetupCutSceneBall).
void BuildCutSceneBall(GameObject& root, const EnemyLooks& looks) {
    const SpriteLook& l = looks.CutSceneBall;
    root.SetLayer(LayerIndex(ELayer::CutScene));
    AddSprite(root, Engine::Sprite::Circle(l.Radius), l.Tint, l.SortingOrder,
              {.Size = l.GlowSize, .Intensity = l.GlowIntensity});
    root.AddComponent<Engine::CircleCollider>(l.ColliderRadius);
    auto& body = root.AddComponent<Engine::Body2D>();
    body.SetGravityScale(0.0f);
    body.SetInterpolate(true);
}

void BuildMarker(GameObject& root, const EnemyLooks& looks) {
    AddSprite(root, Engine::Sprite::Ring(looks.Marker.Radius, looks.Marker.Thickness), looks.Marker.Tint,
              looks.Marker.SortingOrder, {.Size = looks.Marker.GlowSize, .Intensity = looks.Marker.GlowIntensity});
}

void BuildPathPoint(GameObject& root, const EnemyLooks& looks) {
    const SpriteLook& l = looks.PathPoint;
    AddSprite(root, Engine::Sprite::Circle(l.Radius), l.Tint, l.SortingOrder);
    GameObject& lineObject = Child(root, "Line", {});
    auto& line = lineObject.AddComponent<Engine::LineRenderer>();
    line.Style = Engine::LineStyle::Dotted;
    line.Width = DottedLine::LineWidth;
    line.GapLength = l.Gap;
    line.Tint = l.LineTint;
    // One below the point's order, so the dot is drawn over the line where they meet.
    line.SortingOrder = l.SortingOrder - 1;
    line.Visible = false;
    auto& marker = root.AddComponent<DottedLine>();
    marker.Renderer = Engine::Ref<Engine::LineRenderer>(line);
}

void BuildEffect(GameObject& root, const EffectLook& look) {
    auto& fx = root.AddComponent<Engine::ParticleEffect>();
    fx.StartLifetime = look.Lifetime;
    fx.StartSpeed = look.Speed;
    fx.StartSize = look.Size;
    fx.StartColor = look.Color;
    fx.Gravity = look.Gravity;
    fx.EmitRadius = look.Radius;
    fx.SortingOrder = 30;
    if (look.Kind == "Portal") {
        fx.Looping = true;
        fx.PlayOnAwake = true;
        // Count has two meanings: a continuing emission rate for a portal, and the size of a
        // single burst for the other kinds.
        fx.EmissionRate = static_cast<float>(look.Count);
        AddSprite(root, Engine::Sprite::Ring(look.Radius, 0.12f), look.Color, 29, {.Size = 0.9f, .Intensity = 1.4f});
        // A portal gets no BreakParticle, so EnemyPartEffector::SpawnEffect would destroy it and
        // return null; it has to be instantiated another way.
        return;
    }
    fx.Looping = false;
    fx.PlayOnAwake = false;
    // With the rate at 0, the burst at time 0 emits everything: a count of 24 gives 24 particles
    // at once. PlayOnAwake is off, so the effect waits to be started.
    fx.EmissionRate = 0.0f;
    fx.Duration = 0.2f;
    fx.Drag = 1.5f;
    fx.Bursts = {{0.0f, look.Count}};
    BreakParticle* effect = nullptr;
    if (look.Kind == "Layer") {
        effect = &root.AddComponent<LayerExploParticle>();
    } else if (look.Kind == "Armor") {
        effect = &root.AddComponent<FragmentParticle>();
    } else {
        effect = &root.AddComponent<CoreExploParticle>();
    }
    effect->particle = Engine::Ref<Engine::ParticleEffect>(fx);
}

}  // namespace

void RegisterEnemyTemplates(Engine::TemplateRegistry& registry) {
    RegisterEnemyTemplates(registry, ContentDirectory::PathOf("templates/enemies.json"));
}

void RegisterEnemyTemplates(Engine::TemplateRegistry& registry, const std::string& contentFile) {
    // Read once per call. The builders capture the shared pointer, which keeps the looks alive
    // after this function returns, and later edits to the file do not reach templates already
    // registered.
    const std::shared_ptr<const EnemyLooks> looks = LoadEnemyLooks(contentFile);
    for (const auto& t : EnumEntries<EEnemyType>()) {
        const EEnemyType type = t.value;
        registry.Register("EnemyController." + std::string(t.name),
                          [looks, type](GameObject& root) { BuildController(root, type, *looks); });
    }
    for (const auto& s : EnumEntries<EEnemyShape>()) {
        const EEnemyShape shape = s.value;
        registry.Register("EnemyCell." + std::string(s.name), [shape](GameObject& root) { BuildCell(root, shape); });
        for (const auto& p : EnumEntries<EEnemyPart>()) {
            const EEnemyPart part = p.value;
            registry.Register("EnemyPart." + std::string(s.name) + "." + std::string(p.name),
                              [looks, shape, part](GameObject& root) { BuildPart(root, shape, part, *looks); });
        }
    }
    registry.Register("Ball.CutScene", [looks](GameObject& root) { BuildCutSceneBall(root, *looks); });
    registry.Register("Enemy.WeakPointMarker", [looks](GameObject& root) { BuildMarker(root, *looks); });
    registry.Register("Hyper.DottedLinePointer", [looks](GameObject& root) { BuildPathPoint(root, *looks); });
    // An effect is registered under its bare key from the file, so keys must not collide with the
    // names above. The capture copies the entry, so this builder does not depend on the shared
    // looks.
    for (const auto& [name, look] : looks->Effects) {
        registry.Register(name, [look = look](GameObject& root) { BuildEffect(root, look); });
    }
}

}  // namespace Quorvel
