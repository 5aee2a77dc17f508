#include "items/ItemTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "ball/BallContentReader.h"
#include "ball/BallPenatrator.h"
#include "ball/BallTemplates.h"
#include "content/ContentDirectory.h"
#include "enemies/AttackableObject.h"
#include "items/AbilityRaiseItem.h"
#include "items/AxeItem.h"
#include "items/BatteryItem.h"
#include "items/BombItem.h"
#include "items/BombWeapon.h"
#include "items/CloneItem.h"
#include "items/CrescentItem.h"
#include "items/CrescentWeapon.h"
#include "items/DrillItem.h"
#include "items/DrillWeapon.h"
#include "items/ElecballItem.h"
#include "items/ElecballWeapon.h"
#include "items/HamburgerItem.h"
#include "items/HeartItem.h"
#include "items/ItemDispatch.h"
#include "items/KnifeItem.h"
#include "items/LaserItem.h"
#include "items/LaserWeapon.h"
#include "items/MaceItem.h"
#include "items/MaceWeapon.h"
#include "items/MissileItem.h"
#include "items/MissileWeapon.h"
#include "items/NinjaItem.h"
#include "items/NinjaParticle.h"
#include "items/PowerupItem.h"
#include "items/SateliteItem.h"
#include "items/SateliteWeapon.h"
#include "items/SlowenItem.h"
#include "items/ThornBullet.h"
#include "items/ThornItem.h"
#include "items/ThrownBlade.h"
#include "items/TimedItemEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

using Engine::GameObject;
using nlohmann::json;

GameObject& Child(GameObject& parent, const std::string& name, Engine::Vec3 local = {}) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(local);
    o.SetLayer(parent.Layer());
    return o;
}

struct ItemContent {
    json doc;
    BallContentReader read;
    ItemContent()
        : doc(BallContentReader::Load(ContentDirectory::PathOf("templates/items.json"))),
          read(ContentDirectory::PathOf("templates/items.json")) {}

    const json& Item(std::string_view name) const { return read.Member(read.Member(doc, "Items", ""), name, "Items"); }
    const json& Weapon(std::string_view kind) const {
        return read.Member(read.Member(doc, "Weapons", ""), kind, "Weapons");
    }
    const json& Effect(std::string_view kind) const {
        return read.Member(read.Member(doc, "Effects", ""), kind, "Effects");
    }
    float F(const json& o, std::string_view key, float fallback, float min, float max, std::string_view where) const {
        return read.Float(o, key, fallback, min, max, where);
    }

    /// A polygon loop "[[x, y], ...]" of at least three points; the fallback otherwise (with an error).
    std::vector<Engine::Vec2> Points(const json& o, std::string_view where, std::vector<Engine::Vec2> fallback) const {
        auto it = o.find("Points");
        if (it == o.end()) return fallback;
        std::vector<Engine::Vec2> points;
        bool good = it->is_array() && it->size() >= 3;
        if (good) {
            for (const json& p : *it) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                    good = false;
                    break;
                }
                points.push_back({p[0].get<float>(), p[1].get<float>()});
            }
        }
        if (good) return points;
        Engine::Log::Error("Items",
                           "{}: field '{}.Points' must be a list of at least three [x, y] pairs; using the default",
                           read.Source(), where);
        return fallback;
    }

    /// The physics layer named by "Layer" ("Weapon" or "Ghost"); the fallback for anything else (with an error).
    ELayer Layer(const json& o, std::string_view where, ELayer fallback) const {
        auto it = o.find("Layer");
        if (it == o.end()) return fallback;
        const std::optional<ELayer> layer = it->is_string() ? ParseEnum<ELayer>(it->get<std::string>()) : std::nullopt;
        if (layer && (*layer == ELayer::Weapon || *layer == ELayer::Ghost)) return *layer;
        Engine::Log::Error("Items", "{}: field '{}.Layer' must be \"Weapon\" or \"Ghost\"; using {}", read.Source(),
                           where, EnumName(fallback));
        return fallback;
    }

    /// A neon sprite from a "Look" object: its shape, fill and glow.
    Engine::SpriteRenderer& Sprite(GameObject& o, const json& look, std::string_view where,
                                   Engine::Sprite fallbackShape, Engine::Color fallbackGlow) const {
        auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
        Engine::Sprite shape = fallbackShape;
        auto kind = look.find("Shape");
        const std::string name = kind != look.end() && kind->is_string() ? kind->get<std::string>() : "";
        const float radius = F(look, "Radius", 0.3f, 0.01f, 20.0f, where);
        const Engine::Vec2 size = read.Vec2(look, "Size", fallbackShape.Size, where);
        const float thickness = F(look, "Thickness", 0.1f, 0.001f, 5.0f, where);
        if (name == "Polygon") {
            shape = Engine::Sprite::Polygon(Points(look, where, {{0.0f, 0.4f}, {0.35f, -0.3f}, {-0.35f, -0.3f}}));
        } else if (name == "Circle") {
            shape = Engine::Sprite::Circle(radius);
        } else if (name == "Ring") {
            shape = Engine::Sprite::Ring(radius, thickness);
        } else if (name == "Rect") {
            shape = Engine::Sprite::Rect(size);
        } else if (name == "Capsule") {
            shape = Engine::Sprite::Capsule(size.y, size.x);
        } else if (name == "Line") {
            shape = Engine::Sprite::Line({{0.0f, 0.0f}, {1.0f, 0.0f}}, thickness);
        } else if (!name.empty()) {
            Engine::Log::Error("Items", "{}: field '{}.Shape' names no shape ('{}'); using the default", read.Source(),
                               where, name);
        }
        // "Outline" draws only the edge, Thickness wide: the bright tube of a neon sign. "Fill" adds a
        // translucent body behind it.
        const bool outline = read.Bool(look, "Outline", false, where);
        if (outline && shape.Kind != Engine::SpriteKind::Line && shape.Kind != Engine::SpriteKind::Ring) {
            if (look.contains("Fill")) {
                GameObject& fillObject = Child(o, "Fill");
                auto& fill = fillObject.AddComponent<Engine::SpriteRenderer>();
                fill.Shape = shape;
                fill.Tint = read.Color(look, "Fill", Engine::Color::White(), where);
                fill.SortingOrder = static_cast<int>(F(look, "Order", 60.0f, -10000.0f, 10000.0f, where)) - 1;
            }
            shape.Outline = true;
            shape.Thickness = thickness;
        }
        sprite.Shape = shape;
        sprite.Tint = read.Color(look, "Color", Engine::Color::White(), where);
        sprite.Glow = true;
        sprite.GlowColor = read.Color(look, "GlowColor", fallbackGlow, where);
        sprite.GlowSize = F(look, "GlowSize", 0.35f, 0.0f, 10.0f, where);
        sprite.SortingOrder = static_cast<int>(F(look, "Order", 60.0f, -10000.0f, 10000.0f, where));
        return sprite;
    }

    Engine::ParticleEffect& Particle(GameObject& o, const json& fx, std::string_view where) const {
        auto& effect = o.AddComponent<Engine::ParticleEffect>();
        read.Particle(fx, effect, where);
        return effect;
    }
};

using Content = std::shared_ptr<const ItemContent>;

// Attack objects: a gravity-free dynamic body whose sensor breaks the parts it overlaps.

Engine::Body2D& SensorBody(GameObject& o, float gravityScale = 0.0f) {
    auto& body = o.AddComponent<Engine::Body2D>();
    body.SetGravityScale(gravityScale);
    body.SetFixedRotation(true);
    body.SetBullet(true);
    return body;
}

Engine::CircleCollider& SensorCircle(GameObject& o, float radius, bool enabled) {
    auto& col = o.AddComponent<Engine::CircleCollider>(radius);
    col.SetTrigger(true);
    col.SetEnabled(enabled);
    return col;
}

template <class Blade>
void BuildBlade(GameObject& root, const ItemContent& c, const char* kind, Engine::Color glow) {
    const json& w = c.Weapon(kind);
    const std::string where = std::string("Weapons.") + kind;
    root.SetName(kind);
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    SensorBody(root);
    auto& col = SensorCircle(root, c.F(w, "Radius", 0.3f, 0.02f, 10.0f, where), false);
    GameObject& sprite = Child(root, "Blade");
    c.Sprite(sprite, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Rect({0.2f, 0.8f}), glow);
    auto& blade = root.AddComponent<Blade>();
    blade.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    blade.Blade = Engine::Ref<Engine::GameObject>(&sprite);
    blade.Lifetime = c.F(w, "Lifetime", 4.0f, 0.1f, 60.0f, where);
    blade.SpinSpeed = c.F(w, "SpinSpeed", 540.0f, -10000.0f, 10000.0f, where);
}

void BuildLaser(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Laser");
    const std::string where = "Weapons.Laser";
    root.SetName("Laser");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Ghost)));
    GameObject& start = Child(root, "StartEffect");
    c.Particle(start, c.read.Member(w, "StartEffect", where), where + ".StartEffect");
    GameObject& laser = Child(root, "Laser");
    SensorBody(laser);
    auto& col = laser.AddComponent<Engine::BoxCollider>(Engine::Vec2{0.01f, 2.56f});
    col.SetTrigger(true);
    col.SetEnabled(false);
    GameObject& beam = Child(laser, "Beam");
    auto& sprite = c.Sprite(beam, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Rect({0.0f, 2.56f}),
                            {1.0f, 0.18f, 0.39f, 1.0f});
    auto& weapon = root.AddComponent<LaserWeapon>();
    weapon.Col2D = Engine::Ref<Engine::BoxCollider>(&col);
    weapon.Beam = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    weapon.Laser = Engine::Ref<Engine::GameObject>(&laser);
    weapon.StartEffect = Engine::Ref<Engine::GameObject>(&start);
    weapon.FullLength = c.F(w, "FullLength", 120.0f, 0.1f, 10000.0f, where);
    weapon.MaxDistance = c.F(w, "MaxDistance", 1200.0f, 0.1f, 100000.0f, where);
    weapon.Height = c.F(w, "Height", 2.56f, 0.01f, 100.0f, where);
}

void BuildCrescent(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Crescent");
    const std::string where = "Weapons.Crescent";
    root.SetName("Crescent");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    SensorBody(root);
    auto& col = SensorCircle(root, c.F(w, "Radius", 0.38f, 0.02f, 10.0f, where), false);
    root.AddComponent<AttackableObject>();
    GameObject& blade = Child(root, "Blade");
    c.Sprite(blade, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Circle(0.4f),
             {0.55f, 1.0f, 0.24f, 1.0f});
    auto& weapon = root.AddComponent<CrescentWeapon>();
    weapon.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    weapon.Blade = Engine::Ref<Engine::GameObject>(&blade);
    weapon.Speed = c.F(w, "Speed", 14.4f, 0.0f, 1000.0f, where);
    weapon.SpinSpeed = c.F(w, "SpinSpeed", 1080.0f, -100000.0f, 100000.0f, where);
}

void BuildThorn(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Thorn");
    const std::string where = "Weapons.Thorn";
    root.SetName("Thorn");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    auto& body = SensorBody(root, c.F(w, "GravityScale", 0.0f, -100.0f, 100.0f, where));
    body.SetMass(c.F(w, "Mass", 10.0f, 0.01f, 10000.0f, where));
    SensorCircle(root, c.F(w, "Radius", 0.22f, 0.02f, 10.0f, where), true);
    root.AddComponent<AttackableObject>();
    c.Sprite(root, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Circle(0.2f),
             {0.72f, 1.0f, 0.18f, 1.0f});
    auto& thorn = root.AddComponent<ThornBullet>();
    thorn.RB = Engine::Ref<Engine::Body2D>(&body);
    thorn.FirePower = c.F(w, "FirePower", 200.0f, 0.0f, 100000.0f, where);
}

void BuildNinja(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Ninja");
    const std::string where = "Weapons.Ninja";
    root.SetName("NinjaStar");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    auto& body = SensorBody(root);
    SensorCircle(root, c.F(w, "Radius", 0.3f, 0.02f, 10.0f, where), true);
    root.AddComponent<AttackableObject>();
    GameObject& trail = Child(root, "Trail");
    auto& fx = c.Particle(trail, c.read.Member(w, "Trail", where), where + ".Trail");
    c.Sprite(root, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Circle(0.3f),
             {0.48f, 0.36f, 1.0f, 1.0f});
    auto& star = root.AddComponent<NinjaParticle>();
    star.RB = Engine::Ref<Engine::Body2D>(&body);
    star.Effect = Engine::Ref<Engine::ParticleEffect>(&fx);
    star.Speed = c.F(w, "Speed", 14.4f, 0.0f, 1000.0f, where);
}

void BuildMissile(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Missile");
    const std::string where = "Weapons.Missile";
    root.SetName("Missile");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    SensorBody(root);
    auto& col = SensorCircle(root, c.F(w, "Radius", 0.24f, 0.02f, 10.0f, where), false);
    root.AddComponent<AttackableObject>();
    GameObject& trail = Child(root, "Trail", {0.0f, -0.35f, 0.0f});
    c.Particle(trail, c.read.Member(w, "Trail", where), where + ".Trail");
    GameObject& look = Child(root, "Body");
    look.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    c.Sprite(look, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Capsule(0.7f, 0.3f),
             {1.0f, 0.6f, 0.12f, 1.0f});
    auto& missile = root.AddComponent<MissileWeapon>();
    missile.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    missile.Duration = c.F(w, "Duration", 2.0f, 0.05f, 60.0f, where);
    missile.FreeSpeed = c.F(w, "Speed", 14.4f, 0.0f, 1000.0f, where);
}

void BuildBomb(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Bomb");
    const std::string where = "Weapons.Bomb";
    root.SetName("Bomb");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Ghost)));
    SensorBody(root);
    auto& col = SensorCircle(root, c.F(w, "Radius", 2.4f, 0.05f, 50.0f, where), false);
    GameObject& explosion = Child(root, "Explosion");
    auto& fx = c.Particle(explosion, c.read.Member(w, "Explosion", where), where + ".Explosion");
    fx.PlayOnAwake = false;
    GameObject& ring = Child(explosion, "Ring");
    c.Particle(ring, c.read.Member(w, "Ring", where), where + ".Ring").PlayOnAwake = false;
    auto& bomb = root.AddComponent<BombWeapon>();
    bomb.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    bomb.Explosion = Engine::Ref<Engine::ParticleEffect>(&fx);
    bomb.EffectDuration = c.F(w, "EffectDuration", 0.8f, 0.0f, 30.0f, where);
}

void BuildDrill(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Drill");
    const std::string where = "Weapons.Drill";
    root.SetName("Drill");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    SensorBody(root);
    auto& col = SensorCircle(root, c.F(w, "Radius", 0.3f, 0.02f, 10.0f, where), false);
    GameObject& bodyObject = Child(root, "Body");
    auto& body = c.Sprite(bodyObject, c.read.Member(w, "Look", where), where + ".Look",
                          Engine::Sprite::Rect({0.8f, 0.4f}), {0.18f, 1.0f, 0.78f, 1.0f});
    GameObject& head = Child(root, "Head");
    c.Sprite(head, c.read.Member(w, "Head", where), where + ".Head", Engine::Sprite::Ring(0.16f, 0.06f),
             {0.18f, 1.0f, 0.78f, 1.0f});
    auto& drill = root.AddComponent<DrillWeapon>();
    drill.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    drill.Head = Engine::Ref<Engine::GameObject>(&head);
    drill.Body = Engine::Ref<Engine::SpriteRenderer>(&body);
    drill.Speed = c.F(w, "Speed", 10.0f, 0.0f, 1000.0f, where);
}

void BuildElecball(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Elecball");
    const std::string where = "Weapons.Elecball";
    root.SetName("Elecball");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Weapon)));
    SensorBody(root);
    auto& col = SensorCircle(root, c.F(w, "Radius", 0.3f, 0.02f, 10.0f, where), true);
    GameObject& strike = Child(root, "Strike");
    strike.SetLayer(LayerIndex(ELayer::Ghost));
    auto& zone = SensorCircle(strike, c.F(w, "StrikeRadius", 1.6f, 0.05f, 20.0f, where), false);
    c.Sprite(root, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Circle(0.26f),
             {0.3f, 0.65f, 1.0f, 1.0f});
    GameObject& spark = Child(root, "Spark");
    auto& fx = c.Particle(spark, c.read.Member(w, "Spark", where), where + ".Spark");
    auto& ball = root.AddComponent<ElecballWeapon>();
    ball.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    ball.GhostCollider = Engine::Ref<Engine::Collider2D>(&zone);
    ball.Effect = Engine::Ref<Engine::ParticleEffect>(&fx);
    ball.SecondPerDistance = c.F(w, "SecondPerDistance", 3.0f, 0.01f, 100.0f, where);
    ball.Delay = c.F(w, "Delay", 0.3f, 0.0f, 10.0f, where);
    // Easing shapes for the two axes: the path bends because x and y ease differently.
    ball.Curves = {Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                   Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                   Engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}},
                   Engine::AnimationCurve{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
                   Engine::AnimationCurve{{0.0f, 0.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 3.0f, 3.0f}}};
}

void BuildMace(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Mace");
    const std::string where = "Weapons.Mace";
    const float distance = c.F(w, "Distance", 1.3f, 0.0f, 20.0f, where);
    root.SetName("Mace");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Ghost)));
    GameObject& chain = Child(root, "Chain");
    auto& line = c.Sprite(chain, c.read.Member(w, "Chain", where), where + ".Chain",
                          Engine::Sprite::Line({{0.0f, 0.0f}, {1.0f, 0.0f}}, 0.06f), {1.0f, 0.31f, 0.85f, 1.0f});
    line.Shape = Engine::Sprite::Line({{0.0f, 0.0f}, {distance, 0.0f}}, line.Shape.Thickness);
    GameObject& head = Child(root, "MaceHead", {distance, 0.0f, 0.0f});
    // Its own body keeps the head's sensor off the ball's body.
    SensorBody(head);
    SensorCircle(head, c.F(w, "Radius", 0.4f, 0.02f, 10.0f, where), true);
    c.Sprite(head, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Circle(0.4f),
             {1.0f, 0.31f, 0.85f, 1.0f});
    auto& mace = root.AddComponent<MaceWeapon>();
    mace.Mace = Engine::Ref<Engine::GameObject>(&head);
    mace.AnchorDegree = c.F(w, "AnchorDegree", 6.0f, -360.0f, 360.0f, where);
    mace.MaceDegree = c.F(w, "MaceDegree", 6.0f, -360.0f, 360.0f, where);
}

void BuildSatelite(GameObject& root, const ItemContent& c) {
    const json& w = c.Weapon("Satelite");
    const std::string where = "Weapons.Satelite";
    root.SetName("Satelite");
    root.SetLayer(LayerIndex(c.Layer(w, where, ELayer::Ghost)));
    GameObject& moon = Child(root, "Moon", {c.F(w, "Distance", 1.2f, 0.0f, 20.0f, where), 0.0f, 0.0f});
    SensorBody(moon);
    auto& col = SensorCircle(moon, c.F(w, "Radius", 0.3f, 0.02f, 10.0f, where), false);
    auto& look = c.Sprite(moon, c.read.Member(w, "Look", where), where + ".Look", Engine::Sprite::Circle(0.22f),
                          {1.0f, 0.82f, 0.25f, 1.0f});
    auto& fx = c.Particle(moon, c.read.Member(w, "Effect", where), where + ".Effect");
    fx.PlayOnAwake = false;
    auto& satelite = root.AddComponent<SateliteWeapon>();
    satelite.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    satelite.Effect = Engine::Ref<Engine::ParticleEffect>(&fx);
    satelite.Look = Engine::Ref<Engine::Renderer>(&look);
    satelite.Speed = c.F(w, "Speed", 180.0f, -100000.0f, 100000.0f, where);
}

template <class Effect>
void BuildTimedEffect(GameObject& root, const ItemContent& c, const char* kind) {
    const json& e = c.Effect(kind);
    const std::string where = std::string("Effects.") + kind;
    root.SetName(kind);
    c.Particle(root, c.read.Member(e, "Particle", where), where + ".Particle").PlayOnAwake = false;
    root.AddComponent<Effect>().Lifetime = c.F(e, "Lifetime", 1.0f, 0.0f, 30.0f, where);
}

// Item objects.

template <class T>
T& ItemObject(GameObject& root, const char* name) {
    root.SetName(name);
    return root.AddComponent<T>();
}

void RegisterItems(Engine::TemplateRegistry& registry, const Content& content) {
    namespace N = ItemTemplateNames;
    struct Passive {
        const char* name;
        EItem item;
        EAbility fallback;
    };
    static const Passive passives[] = {{"AbilityRaiseItem_Clock", EItem::CLOCK, EAbility::TIMELIMIT},
                                       {"AbilityRaiseItem_Shoe", EItem::SHOE, EAbility::MOVESPEED},
                                       {"AbilityRaiseItem_Ingot", EItem::INGOT, EAbility::GOLDGAIN},
                                       {"AbilityRaiseItem_Magnifier", EItem::MAGNIFIER, EAbility::WEAKPOINT},
                                       {"AbilityRaiseItem_Wing", EItem::WING, EAbility::HYPERSHOT}};
    for (const Passive& p : passives) {
        registry.Register(p.name, [content, p](GameObject& root) {
            auto& item = ItemObject<AbilityRaiseItem>(root, p.name);
            item.Item = p.item;
            item.TargetAbility = p.fallback;
            const json& o = content->Item(p.name);
            if (auto it = o.find("TargetAbility"); it != o.end()) {
                const auto ability = it->is_string() ? ParseEnum<EAbility>(it->get<std::string>()) : std::nullopt;
                if (ability) {
                    item.TargetAbility = *ability;
                } else {
                    Engine::Log::Error("Items", "{}: field 'Items.{}.TargetAbility' names no ability; using {}",
                                       content->read.Source(), p.name, EnumName(p.fallback));
                }
            }
        });
    }
    registry.Register("HeartItem", [content](GameObject& root) {
        auto& item = ItemObject<HeartItem>(root, "HeartItem");
        item.HeartParticleTemplate = N::HeartEffect;
        item.ReviveDelay = content->F(content->Item("HeartItem"), "ReviveDelay", 2.02f, 0.0f, 30.0f, "Items.HeartItem");
    });
    registry.Register("HamburgerItem", [](GameObject& root) { ItemObject<HamburgerItem>(root, "HamburgerItem"); });
    registry.Register("SlowenItem", [content](GameObject& root) {
        auto& item = ItemObject<SlowenItem>(root, "SlowenItem");
        const json& o = content->Item("SlowenItem");
        item.fromMinValue = content->F(o, "fromMinValue", 0.2f, 0.0f, 1.0f, "Items.SlowenItem");
        item.fromMaxValue = content->F(o, "fromMaxValue", 0.6f, 0.0f, 1.0f, "Items.SlowenItem");
        item.toMinValue = content->F(o, "toMinValue", 0.1f, 0.0f, 1.0f, "Items.SlowenItem");
        item.toMaxValue = content->F(o, "toMaxValue", 0.3f, 0.0f, 1.0f, "Items.SlowenItem");
    });
    registry.Register("CloneItem", [content](GameObject& root) {
        auto& item = ItemObject<CloneItem>(root, "CloneItem");
        item.CloneWeapon = BallTemplateNames::CloneBall;
        item.EachSpawnRate =
            content->F(content->Item("CloneItem"), "EachSpawnRate", 0.1f, 0.0f, 1.0f, "Items.CloneItem");
    });
    registry.Register("BatteryItem", [](GameObject& root) {
        ItemObject<BatteryItem>(root, "BatteryItem").BatteryFillSignTemplate = N::BatteryFillSign;
    });
    registry.Register("PowerUpItem", [](GameObject& root) {
        ItemObject<PowerupItem>(root, "PowerUpItem").PenatratorTemplate = N::Penatrator;
    });
    registry.Register(
        "KnifeItem", [](GameObject& root) { ItemObject<KnifeItem>(root, "KnifeItem").KnifeWeaponTemplate = N::Knife; });
    registry.Register("AxeItem",
                      [](GameObject& root) { ItemObject<AxeItem>(root, "AxeItem").AxeWeaponTemplate = N::Axe; });
    registry.Register(
        "LaserItem", [](GameObject& root) { ItemObject<LaserItem>(root, "LaserItem").LaserWeaponTemplate = N::Laser; });
    registry.Register("CrescentItem", [](GameObject& root) {
        ItemObject<CrescentItem>(root, "CrescentItem").CrescentWeaponTemplate = N::Crescent;
    });
    registry.Register("ThornItem", [content](GameObject& root) {
        auto& item = ItemObject<ThornItem>(root, "ThornItem");
        item.ThornTemplate = N::Thorn;
        item.FirePower =
            content->F(content->Item("ThornItem"), "FirePower", 200.0f, 0.0f, 100000.0f, "Items.ThornItem");
    });
    registry.Register("NinjaItem", [content](GameObject& root) {
        auto& item = ItemObject<NinjaItem>(root, "NinjaItem");
        item.NinjaWeapon = N::Ninja;
        item.Speed = content->F(content->Item("NinjaItem"), "Speed", 14.4f, 0.0f, 1000.0f, "Items.NinjaItem");
    });
    registry.Register("MissileItem", [](GameObject& root) {
        ItemObject<MissileItem>(root, "MissileItem").MissileTemplate = N::Missile;
    });
    registry.Register("BombItem",
                      [](GameObject& root) { ItemObject<BombItem>(root, "BombItem").BombWeaponTemplate = N::Bomb; });
    registry.Register("DrillItem", [content](GameObject& root) {
        auto& item = ItemObject<DrillItem>(root, "DrillItem");
        item.DrillWeaponTemplate = N::Drill;
        item.TEST = content->read.Bool(content->Item("DrillItem"), "TEST", true, "Items.DrillItem");
    });
    registry.Register("ElecballItem", [content](GameObject& root) {
        auto& item = ItemObject<ElecballItem>(root, "ElecballItem");
        item.ElectricBallTemplate = N::Elecball;
        item.TEST = content->read.Bool(content->Item("ElecballItem"), "TEST", true, "Items.ElecballItem");
    });
    registry.Register("MaceItem", [content](GameObject& root) {
        auto& item = ItemObject<MaceItem>(root, "MaceItem");
        item.MaceTemplate = N::Mace;
        item.MaceSpinDuration =
            content->F(content->Item("MaceItem"), "MaceSpinDuration", 3.0f, 0.0f, 60.0f, "Items.MaceItem");
    });
    registry.Register("SateliteItem", [](GameObject& root) {
        ItemObject<SateliteItem>(root, "SateliteItem").SateliteWeaponTemplate = N::Satelite;
    });
}

void RegisterWeapons(Engine::TemplateRegistry& registry, const Content& content) {
    namespace N = ItemTemplateNames;
    registry.Register(N::Knife, [content](GameObject& root) {
        BuildBlade<KnifeWeapon>(root, *content, "Knife", {0.24f, 0.9f, 1.0f, 1.0f});
    });
    registry.Register(N::Axe, [content](GameObject& root) {
        BuildBlade<AxeWeapon>(root, *content, "Axe", {1.0f, 0.25f, 0.7f, 1.0f});
    });
    registry.Register(N::Laser, [content](GameObject& root) { BuildLaser(root, *content); });
    registry.Register(N::Crescent, [content](GameObject& root) { BuildCrescent(root, *content); });
    registry.Register(N::Thorn, [content](GameObject& root) { BuildThorn(root, *content); });
    registry.Register(N::Ninja, [content](GameObject& root) { BuildNinja(root, *content); });
    registry.Register(N::Missile, [content](GameObject& root) { BuildMissile(root, *content); });
    registry.Register(N::Bomb, [content](GameObject& root) { BuildBomb(root, *content); });
    registry.Register(N::Drill, [content](GameObject& root) { BuildDrill(root, *content); });
    registry.Register(N::Elecball, [content](GameObject& root) { BuildElecball(root, *content); });
    registry.Register(N::Mace, [content](GameObject& root) { BuildMace(root, *content); });
    registry.Register(N::Satelite, [content](GameObject& root) { BuildSatelite(root, *content); });
    registry.Register(N::HeartEffect,
                      [content](GameObject& root) { BuildTimedEffect<HeartEffect>(root, *content, "Heart"); });
    registry.Register(N::BatteryFillSign, [content](GameObject& root) {
        BuildTimedEffect<BatteryFillSign>(root, *content, "BatteryFillSign");
    });
    // Only used when a ball comes without its own penetrator.
    registry.Register(N::Penatrator, [](GameObject& root) {
        root.SetName("Penatrator");
        auto& col = root.AddComponent<Engine::CircleCollider>(0.55f);
        col.SetTrigger(true);
        col.SetEnabled(false);
        root.AddComponent<BallPenatrator>().Col = Engine::Ref<Engine::CircleCollider>(&col);
    });
}

}  // namespace

void RegisterItemTemplates(Engine::TemplateRegistry& registry) {
    auto content = std::make_shared<const ItemContent>();
    RegisterItems(registry, content);
    RegisterWeapons(registry, content);
    InstallItemPlayHooks();
}

}  // namespace Quorvel
