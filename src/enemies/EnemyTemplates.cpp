#include "enemies/EnemyTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "ball/ELayer.h"
#include "ball/ReactObject.h"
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
#include "enemies/EnemyShield.h"
#include "enemies/EnemyWeakpoint.h"
#include "enemies/FragmentParticle.h"
#include "enemies/LayerEffector.h"
#include "enemies/LayerExploParticle.h"
#include "enemies/MovingEnemyController.h"
#include "enemies/NormalEnemy.h"
#include "enemies/QueueFollowEnemyCell.h"
#include "enemies/ShieldEnemyController.h"
#include "framework/ContentDirectory.h"
#include "framework/EnumNames.h"
#include "framework/JsonContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Json = nlohmann::json;

constexpr const char* Category = "Enemies";

// Reads members of one object of the content file, logging bad values with
// the file and the field's path and keeping the fallback.
class Reader {
public:
    Reader(const Json& node, std::string file, std::string path)
        : node(node), file(std::move(file)), path(std::move(path)) {}

    Reader Child(const std::string& key) const {
        static const Json empty = Json::object();
        const Json* child = &empty;
        if (node.is_object() && node.contains(key)) {
            if (node[key].is_object() || node[key].is_array()) {
                child = &node[key];
            } else {
                Engine::Log::Error(Category, "{}: {}: expected an object", file, Path(key));
            }
        }
        return Reader(*child, file, Path(key));
    }
    float Number(const std::string& key, float fallback, float min = -1e6f, float max = 1e6f) const {
        if (!node.is_object()) return fallback;
        return JsonContent::ReadFloat(node, key, fallback, min, max, file + ": " + path, Category);
    }
    Color Colour(const std::string& key, Color fallback) const {
        if (!node.is_object() || !node.contains(key)) return fallback;
        const Json& v = node[key];
        if (!v.is_array() || v.size() != 4 ||
            !std::all_of(v.begin(), v.end(), [](const Json& c) { return c.is_number(); })) {
            Engine::Log::Error(Category, "{}: {}: expected a colour [r, g, b, a]", file, Path(key));
            return fallback;
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    const Json& Node() const { return node; }
    const std::string& File() const { return file; }
    std::string Path(const std::string& key) const { return path.empty() ? key : path + "." + key; }

private:
    const Json& node;
    std::string file;
    std::string path;
};

struct ShapeLook {
    int sides = 6;
    float rotation = 0.0f;
    float size = 1.0f;
};

struct PartLook {
    float radius = 1.0f;
    float width = 0.3f;
    Color tint = Color::White();
    float glowSize = 0.4f;
    float glowIntensity = 0.8f;
    int sortingOrder = 10;
    float outlineWidth = 0.1f;
    int spots = 0;
};

struct SpriteLook {
    float radius = 0.2f;
    float thickness = 0.08f;
    float colliderRadius = 0.24f;
    Color tint = Color::White();
    Color lineTint = Color::White();
    float glowSize = 0.4f;
    float glowIntensity = 1.0f;
    float gap = 0.22f;
    int sortingOrder = 10;
    int count = 1;
};

struct ShieldArc {
    float radius = 2.3f;
    float width = 0.24f;
    float arc = 180.0f;
    float start = 0.0f;
};

struct EffectLook {
    std::string kind;
    int count = 24;
    Engine::ParticleRange speed{2.0f, 6.0f};
    Engine::ParticleRange lifetime{0.4f, 0.8f};
    Engine::ParticleRange size{0.1f, 0.3f};
    Color color = Color::White();
    float gravity = 0.0f;
    float radius = 0.0f;
};

struct EnemyLooks {
    std::map<EEnemyShape, ShapeLook> shapes;
    std::map<EEnemyPart, PartLook> parts;
    SpriteLook spot{0.2f, 0.08f, 0.24f, {1.0f, 0.35f, 0.3f, 1.0f}, Color::White(), 0.35f, 1.0f, 0.22f, 16, 1};
    SpriteLook marker{0.36f, 0.08f, 0.0f, {1.0f, 0.2f, 0.25f, 1.0f}, Color::White(), 0.6f, 1.6f, 0.0f, 17, 1};
    SpriteLook pathPoint{0.14f, 0.0f, 0.0f, {1, 1, 1, 0.8f}, {1, 1, 1, 0.55f}, 0.0f, 0.0f, 0.22f, 4, 1};
    SpriteLook orbit{2.4f, 0.05f, 0.0f, {1, 1, 1, 0.35f}, Color::White(), 0.0f, 0.0f, 0.0f, 3, 1};
    SpriteLook heart{0.2f, 0.0f, 0.0f, {1, 1, 1, 0.95f}, Color::White(), 0.45f, 1.2f, 0.0f, 15, 1};
    SpriteLook shield{0.0f, 0.0f, 0.0f, {0.3f, 1.0f, 0.75f, 1.0f}, Color::White(), 0.45f, 1.0f, 0.0f, 11, 18};
    std::map<EEnemyType, std::vector<ShieldArc>> shieldLayouts;
    std::map<std::string, EffectLook> effects;
};

ShapeLook ReadShape(const Reader& r, ShapeLook d) {
    d.sides = static_cast<int>(r.Number("sides", static_cast<float>(d.sides), 3, 16));
    d.rotation = r.Number("rotation", d.rotation);
    d.size = r.Number("size", d.size, 0.1f, 10.0f);
    return d;
}

PartLook ReadPart(const Reader& r, PartLook d) {
    d.radius = r.Number("radius", d.radius, 0.05f, 10.0f);
    d.width = r.Number("width", d.width, 0.01f, 5.0f);
    d.tint = r.Colour("tint", d.tint);
    d.glowSize = r.Number("glowSize", d.glowSize, 0.0f, 5.0f);
    d.glowIntensity = r.Number("glowIntensity", d.glowIntensity, 0.0f, 5.0f);
    d.sortingOrder = static_cast<int>(r.Number("sortingOrder", static_cast<float>(d.sortingOrder)));
    d.outlineWidth = r.Number("outlineWidth", d.outlineWidth, 0.0f, 2.0f);
    d.spots = static_cast<int>(r.Number("spots", static_cast<float>(d.spots), 0, 16));
    return d;
}

SpriteLook ReadSprite(const Reader& r, SpriteLook d) {
    d.radius = r.Number("radius", d.radius, 0.0f, 20.0f);
    d.thickness = r.Number("thickness", r.Number("width", d.thickness, 0.0f, 5.0f), 0.0f, 5.0f);
    d.colliderRadius = r.Number("colliderRadius", d.colliderRadius, 0.0f, 5.0f);
    d.tint = r.Colour("tint", d.tint);
    d.lineTint = r.Colour("lineTint", d.lineTint);
    d.glowSize = r.Number("glowSize", d.glowSize, 0.0f, 5.0f);
    d.glowIntensity = r.Number("glowIntensity", d.glowIntensity, 0.0f, 5.0f);
    d.gap = r.Number("dotGap", d.gap, 0.0f, 5.0f);
    d.sortingOrder = static_cast<int>(r.Number("sortingOrder", static_cast<float>(d.sortingOrder)));
    d.count = static_cast<int>(r.Number("layerSpots", r.Number("segments", static_cast<float>(d.count), 0, 64), 0, 64));
    return d;
}

Engine::ParticleRange ReadRange(const Reader& r, const std::string& key, Engine::ParticleRange d) {
    const Json& n = r.Node();
    if (!n.is_object() || !n.contains(key)) return d;
    const Json& v = n[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Engine::Log::Error(Category, "{}: {}: expected a range [min, max]", r.File(), r.Path(key));
        return d;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

std::shared_ptr<const EnemyLooks> LoadLooks(const std::string& file) {
    auto looks = std::make_shared<EnemyLooks>();
    for (const auto& e : EnumEntries<EEnemyShape>()) looks->shapes[e.value] = {};
    looks->parts[EEnemyPart::Core] = {0.5f, 0.3f, {1.0f, 0.95f, 0.85f, 1.0f}, 0.7f, 1.4f, 14, 0.12f, 0};
    looks->parts[EEnemyPart::Layer] = {1.05f, 0.3f, {0.35f, 0.8f, 1.0f, 0.5f}, 0.35f, 0.6f, 12, 0.08f, 1};
    looks->parts[EEnemyPart::Armor] = {1.5f, 0.32f, {0.75f, 0.8f, 0.95f, 1.0f}, 0.3f, 0.7f, 13, 0.1f, 2};
    looks->parts[EEnemyPart::Weakpoint] = {0.34f, 0.3f, {0.85f, 0.85f, 0.95f, 1.0f}, 0.3f, 0.7f, 15, 0.1f, 1};
    looks->shieldLayouts[EEnemyType::Shield_Half] = {{2.3f, 0.24f, 180.0f, 0.0f}};
    looks->shieldLayouts[EEnemyType::Shield_Split] = {{2.3f, 0.24f, 110.0f, 0.0f}, {2.3f, 0.24f, 110.0f, 180.0f}};
    looks->shieldLayouts[EEnemyType::Shield_CType] = {{2.3f, 0.24f, 270.0f, 135.0f}};
    looks->shieldLayouts[EEnemyType::Shield_Double] = {{2.2f, 0.22f, 150.0f, 0.0f}, {2.8f, 0.22f, 150.0f, 180.0f}};

    const auto doc = JsonContent::ReadFile(file, Category);
    if (!doc) {
        Engine::Log::Error(Category, "{}: enemy looks not read; built-in defaults are used", file);
        return looks;
    }
    const Reader root(*doc, file, "");
    const Reader shapes = root.Child("shapes");
    for (auto& [shape, look] : looks->shapes) look = ReadShape(shapes.Child(std::string(EnumName(shape))), look);
    const Reader parts = root.Child("parts");
    for (auto& [part, look] : looks->parts) look = ReadPart(parts.Child(std::string(EnumName(part))), look);
    looks->spot = ReadSprite(root.Child("weakpointSpot"), looks->spot);
    looks->marker = ReadSprite(root.Child("weakpointMarker"), looks->marker);
    looks->pathPoint = ReadSprite(root.Child("pathPoint"), looks->pathPoint);
    looks->orbit = ReadSprite(root.Child("orbit"), looks->orbit);
    looks->shield = ReadSprite(root.Child("shield"), looks->shield);
    looks->heart = ReadSprite(root.Child("coreHeart"), looks->heart);

    const Reader layouts = root.Child("shieldLayouts");
    for (auto& [type, arcs] : looks->shieldLayouts) {
        const std::string key(EnumName(type));
        const Json& list = layouts.Node().is_object() && layouts.Node().contains(key) ? layouts.Node()[key] : Json();
        if (list.is_null()) continue;
        if (!list.is_array()) {
            Engine::Log::Error(Category, "{}: {}: expected a list of shield arcs", file, layouts.Path(key));
            continue;
        }
        arcs.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Reader a(list[i], file, layouts.Path(key) + "[" + std::to_string(i) + "]");
            ShieldArc arc;
            arc.radius = a.Number("radius", arc.radius, 0.1f, 20.0f);
            arc.width = a.Number("width", arc.width, 0.02f, 5.0f);
            arc.arc = a.Number("arc", arc.arc, 5.0f, 355.0f);
            arc.start = a.Number("start", arc.start);
            arcs.push_back(arc);
        }
    }

    const Reader effects = root.Child("effects");
    if (effects.Node().is_object()) {
        for (const auto& [name, node] : effects.Node().items()) {
            const Reader e(node, file, effects.Path(name));
            EffectLook look;
            look.kind = JsonContent::ReadString(node, "kind", "Core", file + ": " + effects.Path(name), Category);
            look.count = static_cast<int>(e.Number("count", static_cast<float>(look.count), 1, 256));
            look.speed = ReadRange(e, "speed", look.speed);
            look.lifetime = ReadRange(e, "lifetime", look.lifetime);
            look.size = ReadRange(e, "size", look.size);
            look.color = e.Colour("color", look.color);
            look.gravity = e.Number("gravity", look.gravity);
            look.radius = e.Number("radius", look.radius, 0.0f, 10.0f);
            looks->effects[name] = look;
        }
    }
    return looks;
}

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
    for (int i = 0; i <= segments; ++i) {
        const float a =
            (startDegrees + arcDegrees * static_cast<float>(i) / static_cast<float>(segments)) * Engine::Deg2Rad;
        const Vec2 d{std::cos(a), std::sin(a)};
        outer.push_back(d * (radius + width * 0.5f));
        inner.push_back(d * (radius - width * 0.5f));
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

Engine::SpriteRenderer& AddSprite(GameObject& o, Engine::Sprite shape, Color tint, float glowSize, float glowIntensity,
                                  int sortingOrder) {
    auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
    sprite.Shape = std::move(shape);
    sprite.Tint = tint;
    sprite.Glow = glowSize > 0.0f;
    sprite.GlowSize = glowSize;
    sprite.GlowIntensity = glowIntensity;
    sprite.GlowColor = tint.WithAlpha(1.0f);
    sprite.SortingOrder = sortingOrder;
    return sprite;
}

GameObject& Child(GameObject& parent, const std::string& name, Vec2 localPosition) {
    GameObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition({localPosition, 0.0f});
    child.SetLayer(parent.Layer());
    return child;
}

// A weakpoint spot under `part` at a local position.
EnemyWeakpoint& AddSpot(GameObject& part, Vec2 localPosition, float colliderRadius, const EnemyLooks& looks) {
    GameObject& spotObject = Child(part, "Weakpoint", localPosition);
    spotObject.AddComponent<Engine::CircleCollider>(colliderRadius);
    spotObject.AddComponent<ReactObject>(ESolidType::Enemy, ETriggerType::Enemy);
    AddSprite(spotObject, Engine::Sprite::Circle(looks.spot.radius), looks.spot.tint, looks.spot.glowSize,
              looks.spot.glowIntensity, looks.spot.sortingOrder);
    auto& spot = spotObject.AddComponent<EnemyWeakpoint>();
    spot.WeakpointHere = Engine::Ref<GameObject>(Child(spotObject, "WeakpointHere", {}));
    return spot;
}

void BuildPart(GameObject& root, EEnemyShape shape, EEnemyPart kind, const EnemyLooks& looks) {
    const ShapeLook& s = looks.shapes.at(shape);
    const PartLook& p = looks.parts.at(kind);
    root.SetLayer(static_cast<int>(ELayer::Enemy));
    // The ball counts contacts with parts (and their spots) as enemy hits.
    root.AddComponent<ReactObject>(ESolidType::Enemy, ETriggerType::Enemy);
    const float radius = p.radius * s.size;
    const std::vector<Vec2> outline = RegularPolygon(s.sides, radius, s.rotation);

    auto skin = std::make_shared<EnemyPartSkinData>();
    skin->EnemyShape = shape;
    skin->EnemyPart = kind;
    Engine::Sprite filled = Engine::Sprite::Polygon(outline);
    Engine::Sprite edge = Engine::Sprite::Polygon(outline);
    edge.Outline = true;
    edge.Thickness = kind == EEnemyPart::Armor ? p.width : std::max(p.outlineWidth, 0.04f);
    if (kind == EEnemyPart::Armor) filled = edge;  // a plate is a band round the cell
    skin->SpriteSets = {
        {ESpriteType::Normal, filled}, {ESpriteType::ShapeOnly, edge}, {ESpriteType::PreColored, filled}};
    AddSprite(root, filled, p.tint, p.glowSize, p.glowIntensity, p.sortingOrder);

    EnemyParts* part = nullptr;
    switch (kind) {
        case EEnemyPart::Core: {
            root.AddComponent<Engine::PolygonCollider>(outline);
            // A bright heart the chapter colour does not tint, so the core reads apart from its layers.
            GameObject& heart = Child(root, "Heart", {});
            AddSprite(heart, Engine::Sprite::Circle(looks.heart.radius * s.size), looks.heart.tint,
                      looks.heart.glowSize, looks.heart.glowIntensity, p.sortingOrder + 1);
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
            for (int i = 0; i < looks.spot.count; ++i) {
                const int edgeIndex = (i * s.sides) / std::max(1, looks.spot.count);
                const Vec2 mid = (outline[static_cast<std::size_t>(edgeIndex)] +
                                  outline[static_cast<std::size_t>((edgeIndex + 1) % s.sides)]) *
                                 0.5f;
                layer.LinkedWeakpoint.emplace_back(&AddSpot(root, mid, looks.spot.colliderRadius, looks));
            }
            part = &layer;
            break;
        }
        case EEnemyPart::Armor:
        case EEnemyPart::Weakpoint: {
            const bool pod = kind == EEnemyPart::Weakpoint;
            if (pod) {
                root.AddComponent<Engine::PolygonCollider>(outline);
            } else {
                // One collider per side of the band.
                const std::vector<Vec2> outer = RegularPolygon(s.sides, radius + p.width * 0.5f, s.rotation);
                const std::vector<Vec2> inner = RegularPolygon(s.sides, radius - p.width * 0.5f, s.rotation);
                for (int i = 0; i < s.sides; ++i) {
                    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % s.sides);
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
                for (int i = 0; i < p.spots; ++i) {
                    const int edgeIndex = (i * s.sides) / std::max(1, p.spots);
                    const Vec2 mid = (outline[static_cast<std::size_t>(edgeIndex)] +
                                      outline[static_cast<std::size_t>((edgeIndex + 1) % s.sides)]) *
                                     0.5f;
                    const Vec2 out = mid.Normalized() * (mid.Length() + p.width * 0.5f);
                    armor.LinkedWeakpoint.emplace_back(&AddSpot(root, out, looks.spot.colliderRadius, looks));
                }
            }
            part = &armor;
            break;
        }
    }
    part->EnemyPart = kind == EEnemyPart::Weakpoint ? EEnemyPart::Armor : kind;
    part->SkinData = skin;
}

void BuildCell(GameObject& root, EEnemyShape shape) {
    root.SetLayer(static_cast<int>(ELayer::Enemy));
    EnemyCell* cell = nullptr;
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
    root.SetLayer(static_cast<int>(ELayer::Enemy));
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
            AddSprite(ring, Engine::Sprite::Ring(looks.orbit.radius, looks.orbit.thickness), looks.orbit.tint, 0.0f,
                      0.0f, looks.orbit.sortingOrder);
            controller.anchor = Engine::Ref<GameObject>(anchor);
            break;
        }
        default: {
            auto& controller = root.AddComponent<ShieldEnemyController>();
            controller.EnemyType = type;
            const auto it = looks.shieldLayouts.find(type);
            if (it == looks.shieldLayouts.end()) break;
            for (const ShieldArc& arc : it->second) {
                GameObject& shieldObject = Child(root, "Shield", {});
                shieldObject.SetLayer(static_cast<int>(ELayer::Solid));
                shieldObject.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, arc.start});
                const auto band =
                    ArcBand(arc.radius, arc.width, -arc.arc * 0.5f, arc.arc, std::max(2, looks.shield.count));
                shieldObject.AddComponent<Engine::PolygonCollider>(band);
                AddSprite(shieldObject, Engine::Sprite::Polygon(band), looks.shield.tint, looks.shield.glowSize,
                          looks.shield.glowIntensity, looks.shield.sortingOrder);
                shieldObject.AddComponent<EnemyShield>();
            }
            break;
        }
    }
}

void BuildMarker(GameObject& root, const EnemyLooks& looks) {
    AddSprite(root, Engine::Sprite::Ring(looks.marker.radius, looks.marker.thickness), looks.marker.tint,
              looks.marker.glowSize, looks.marker.glowIntensity, looks.marker.sortingOrder);
}

void BuildPathPoint(GameObject& root, const EnemyLooks& looks) {
    const SpriteLook& l = looks.pathPoint;
    AddSprite(root, Engine::Sprite::Circle(l.radius), l.tint, 0.0f, 0.0f, l.sortingOrder);
    GameObject& lineObject = Child(root, "Line", {});
    auto& line = lineObject.AddComponent<Engine::LineRenderer>();
    line.Style = Engine::LineStyle::Dotted;
    line.Width = DottedLine::LineWidth;
    line.GapLength = l.gap;
    line.Tint = l.lineTint;
    line.SortingOrder = l.sortingOrder - 1;
    line.Visible = false;
    auto& marker = root.AddComponent<DottedLine>();
    marker.Renderer = Engine::Ref<Engine::LineRenderer>(line);
}

void BuildEffect(GameObject& root, const EffectLook& look) {
    auto& fx = root.AddComponent<Engine::ParticleEffect>();
    fx.StartLifetime = look.lifetime;
    fx.StartSpeed = look.speed;
    fx.StartSize = look.size;
    fx.StartColor = look.color;
    fx.Gravity = look.gravity;
    fx.EmitRadius = look.radius;
    fx.SortingOrder = 30;
    if (look.kind == "Portal") {
        fx.Looping = true;
        fx.PlayOnAwake = true;
        fx.EmissionRate = static_cast<float>(look.count);
        AddSprite(root, Engine::Sprite::Ring(look.radius, 0.12f), look.color, 0.9f, 1.4f, 29);
        return;
    }
    fx.Looping = false;
    fx.PlayOnAwake = false;
    fx.EmissionRate = 0.0f;
    fx.Duration = 0.2f;
    fx.Drag = 1.5f;
    fx.Bursts = {{0.0f, look.count}};
    BreakParticle* effect = nullptr;
    if (look.kind == "Layer") {
        effect = &root.AddComponent<LayerExploParticle>();
    } else if (look.kind == "Armor") {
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
    const std::shared_ptr<const EnemyLooks> looks = LoadLooks(contentFile);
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
    registry.Register("Enemy.WeakPointMarker", [looks](GameObject& root) { BuildMarker(root, *looks); });
    registry.Register("Hyper.DottedLinePointer", [looks](GameObject& root) { BuildPathPoint(root, *looks); });
    for (const auto& [name, look] : looks->effects) {
        registry.Register(name, [look = look](GameObject& root) { BuildEffect(root, look); });
    }
}

}  // namespace Quorvel
