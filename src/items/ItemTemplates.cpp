/*
 * Registers the build functions for the templates of items, weapons and their effects.
 * RegisterItemTemplates loads items.json into one ItemContent, which the functions that read it
 * keep alive through a shared pointer. Constant spec tables hold names, defaults and ranges;
 * BuildWeapon and BuildItem turn a spec into an object. For a weapon, the root's body and sensor
 * come first, then its Parts function adds children and the component wired to them, and last the
 * table's numbers are written into that component. An item mostly stores the name of the template
 * it launches.
 */
#include "items/ItemTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "ball/BallContentReader.h"
#include "ball/BallPenatrator.h"
#include "ball/BallTemplates.h"
#include "content/ContentDirectory.h"
#include "enemies/AttackableObject.h"
#include "framework/TemplateBuild.h"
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

using TemplateBuild::Child;

// The parsed items.json together with the reader that checks its values. The lookups below return
// references, not copies, so the content has to outlive their use; the shared pointer in the
// registered functions sees to that. `doc` is filled by the static Load and so does not depend on
// `read`, which is constructed after it.
struct ItemContent {
    json doc;
    BallContentReader read;
    ItemContent()
        : doc(BallContentReader::Load(ContentDirectory::PathOf("templates/items.json"))),
          read(ContentDirectory::PathOf("templates/items.json")) {}

    // Two steps: the section first, then the entry in it, such as "Items" and then "HeartItem".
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
        // An absent field is normal and takes the fallback silently; only a present but malformed
        // one reaches the error below.
        if (it == o.end()) return fallback;
        std::vector<Engine::Vec2> points;
        bool good = it->is_array() && it->size() >= 3;
        if (good) {
            // One bad pair rejects the whole loop, since dropping a point would give a different
            // shape. [[0, 1], [1, 0], [2]] passes the count of three, fails on its last entry, and
            // the fallback is used.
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
        // The type is tested first because get<std::string> throws on a value of another type. A
        // non-string becomes nullopt and shares the error path with unknown names.
        const std::optional<ELayer> layer = it->is_string() ? ParseEnum<ELayer>(it->get<std::string>()) : std::nullopt;
        // Parsing is not enough: another valid ELayer name is refused here too.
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
        // A missing or non-string Shape becomes an empty name, which keeps the fallback shape
        // without an error. An unknown name keeps it as well, but is logged.
        const std::string name = kind != look.end() && kind->is_string() ? kind->get<std::string>() : "";
        // Radius, Size and Thickness are read before the shape is chosen, so they go through the
        // reader even when the shape does not use them. Without a named Shape, Radius and Size
        // leave the fallback shape unchanged.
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
            // Size is [x, y], but the capsule takes y first: a Size of [0.3, 0.7] gives
            // Capsule(0.7, 0.3), the missile's default.
            shape = Engine::Sprite::Capsule(size.y, size.x);
        } else if (name == "Line") {
            // A unit segment along x. A weapon that needs another length sets it afterwards, as
            // MaceParts does.
            shape = Engine::Sprite::Line({{0.0f, 0.0f}, {1.0f, 0.0f}}, thickness);
        } else if (!name.empty()) {
            Engine::Log::Error("Items", "{}: field '{}.Shape' names no shape ('{}'); using the default", read.Source(),
                               where, name);
        }
        // "Outline" draws only the edge, Thickness wide: the bright tube of a neon sign. "Fill" adds a
        // translucent body behind it.
        const bool outline = read.Bool(look, "Outline", false, where);
        // Lines and rings already got their thickness when they were made, so both Outline and
        // Fill are ignored for them.
        if (outline && shape.Kind != Engine::SpriteKind::Line && shape.Kind != Engine::SpriteKind::Ring) {
            if (look.contains("Fill")) {
                GameObject& fillObject = Child(o, "Fill");
                auto& fill = fillObject.AddComponent<Engine::SpriteRenderer>();
                // Copied before Outline is set on `shape` below, so the body stays solid while the
                // main sprite becomes an edge.
                fill.Shape = shape;
                fill.Tint = read.Color(look, "Fill", Engine::Color::White(), where);
                // One below the outline's own order, which keeps the body behind it: the default
                // 60 gives 59.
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

    // The values from items.json go in first, so a caller that sets PlayOnAwake on the returned
    // effect has the last word.
    Engine::ParticleEffect& Particle(GameObject& o, const json& fx, std::string_view where) const {
        auto& effect = o.AddComponent<Engine::ParticleEffect>();
        read.Particle(fx, effect, where);
        return effect;
    }
};

using Content = std::shared_ptr<const ItemContent>;

/// An authored number of a component: read from `Key` (clamped to [Min, Max], `Default` when missing).
template <class T>
struct FloatField {
    const char* Key;
    float Default, Min, Max;
    // The field that receives the value, written as component.*Member, so one loop can fill
    // components of different types.
    float T::*Member;
};

// Attack objects: a gravity-free dynamic body whose sensor breaks the parts it overlaps.

Engine::Body2D& SensorBody(GameObject& o, float gravityScale = 0.0f) {
    // Fixed rotation keeps the physics from turning the body; any turning is left to code that
    // moves the object.
    auto& body = o.AddComponent<Engine::Body2D>();
    body.SetGravityScale(gravityScale);
    body.SetFixedRotation(true);
    body.SetBullet(true);
    return body;
}

Engine::CircleCollider& SensorCircle(GameObject& o, float radius, bool enabled) {
    // As a trigger the circle reports overlaps without pushing what it touches. With `enabled`
    // false it reports nothing until it is switched on.
    auto& col = o.AddComponent<Engine::CircleCollider>(radius);
    col.SetTrigger(true);
    col.SetEnabled(enabled);
    return col;
}

/// The sensor on a weapon's root: its circle ("Radius") and whether it starts on. A thrown weapon falls:
/// its body takes "GravityScale" and "Mass".
struct SensorSpec {
    // Radius is the default for the "Radius" field of items.json, and Min and Max are the range
    // allowed for it. The bomb passes 2.4, 0.05 and 50 to leave room for a larger zone.
    float Radius, Min = 0.02f, Max = 10.0f;
    bool Enabled = false;
    bool Thrown = false;
};

/// One weapon template being built: its root, its entry of "Weapons", and the sensor made for it.
struct WeaponBuild {
    // Exists for a single BuildWeapon call. Root, C and W are references, so nothing may keep this
    // struct after the call.
    GameObject& Root;
    const ItemContent& C;
    const json& W;
    std::string Where;
    // Body and Sensor stay null when the table has no SensorSpec, as for the laser, mace and
    // satelite; their Parts functions make their own on a child.
    Engine::Body2D* Body = nullptr;
    Engine::CircleCollider* Sensor = nullptr;

    float F(std::string_view key, float fallback, float min, float max) const {
        return C.F(W, key, fallback, min, max, Where);
    }
    Engine::SpriteRenderer& Look(GameObject& o, const std::string& key, Engine::Sprite shape,
                                 Engine::Color glow) const {
        // The joined path is what error messages show: a bad polygon in the knife's look is
        // reported as 'Weapons.Knife.Look.Points'.
        return C.Sprite(o, C.read.Member(W, key, Where), Where + "." + key, std::move(shape), glow);
    }
    Engine::ParticleEffect& Effect(GameObject& o, const std::string& key) const {
        return C.Particle(o, C.read.Member(W, key, Where), Where + "." + key);
    }
};

/// A weapon template: what every weapon's root shares comes from the table, its own parts from `Parts`,
/// which adds the weapon component wired to them; `Floats` are then read into that component.
template <class W>
struct WeaponSpec {
    // The names are independent: the ninja reads the entry "Ninja", but its object is called
    // "NinjaStar".
    const char* Template;
    const char* Kind;  // the entry of "Weapons" in templates/items.json
    const char* ObjectName;
    // Used when the entry has no valid "Layer".
    ELayer DefaultLayer;
    std::optional<SensorSpec> Sensor;
    bool Attackable;
    // A plain function pointer, so a lambda given here must not capture. The knife and axe use one
    // to pass their glow to BladeParts.
    W& (*Parts)(WeaponBuild&);
    std::vector<FloatField<W>> Floats;
};

template <class W>
void BuildWeapon(GameObject& root, const ItemContent& c, const WeaponSpec<W>& s) {
    // The members are filled in declaration order; Body and Sensor start null until the block
    // below sets them.
    WeaponBuild b{root, c, c.Weapon(s.Kind), std::string("Weapons.") + s.Kind};
    root.SetName(s.ObjectName);
    root.SetLayer(LayerIndex(c.Layer(b.W, b.Where, s.DefaultLayer)));
    if (s.Sensor) {
        // Made before Parts runs, because Parts stores the addresses of the body and sensor in the
        // weapon's references. GravityScale and Mass are looked up only for thrown weapons; for
        // the others the scale is 0 and the mass is left alone.
        b.Body = &SensorBody(root, s.Sensor->Thrown ? b.F("GravityScale", 0.0f, -100.0f, 100.0f) : 0.0f);
        if (s.Sensor->Thrown) b.Body->SetMass(b.F("Mass", 10.0f, 0.01f, 10000.0f));
        b.Sensor =
            &SensorCircle(root, b.F("Radius", s.Sensor->Radius, s.Sensor->Min, s.Sensor->Max), s.Sensor->Enabled);
    }
    if (s.Attackable) root.AddComponent<AttackableObject>();
    W& weapon = s.Parts(b);
    // Has to come after Parts, which creates the component these values are written into. A number
    // that Parts itself needs, such as the mace's Distance, is read there instead.
    for (const FloatField<W>& f : s.Floats) weapon.*f.Member = b.F(f.Key, f.Default, f.Min, f.Max);
}

// The parts shared by knife and axe. The sprite sits on a child while collider and component stay
// on the root, so turning or hiding the child leaves the sensor as it is. `Blade` must have Col2D
// and Blade members of these reference types.
template <class Blade>
Blade& BladeParts(WeaponBuild& b, Engine::Color glow) {
    GameObject& sprite = Child(b.Root, "Blade");
    b.Look(sprite, "Look", Engine::Sprite::Rect({0.2f, 0.8f}), glow);
    auto& blade = b.Root.AddComponent<Blade>();
    blade.Col2D = Engine::Ref<Engine::Collider2D>(b.Sensor);
    blade.Blade = Engine::Ref<Engine::GameObject>(&sprite);
    return blade;
}

// The laser's table has no sensor, so the child "Laser" gets its own body and a box collider in
// place of the usual circle. The beam's sprite is a child of that object and moves with it.
LaserWeapon& LaserParts(WeaponBuild& b) {
    GameObject& start = Child(b.Root, "StartEffect");
    b.Effect(start, "StartEffect");
    GameObject& laser = Child(b.Root, "Laser");
    SensorBody(laser);
    // Starts almost without width, and switched off. Its height of 2.56 matches the defaults of
    // the beam's look and of the Height field; a different Height in items.json goes to the weapon
    // and does not resize the box here.
    auto& col = laser.AddComponent<Engine::BoxCollider>(Engine::Vec2{0.01f, 2.56f});
    col.SetTrigger(true);
    col.SetEnabled(false);
    GameObject& beam = Child(laser, "Beam");
    auto& sprite = b.Look(beam, "Look", Engine::Sprite::Rect({0.0f, 2.56f}), {1.0f, 0.18f, 0.39f, 1.0f});
    auto& weapon = b.Root.AddComponent<LaserWeapon>();
    weapon.Col2D = Engine::Ref<Engine::BoxCollider>(&col);
    weapon.Beam = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    weapon.Laser = Engine::Ref<Engine::GameObject>(&laser);
    weapon.StartEffect = Engine::Ref<Engine::GameObject>(&start);
    return weapon;
}

CrescentWeapon& CrescentParts(WeaponBuild& b) {
    GameObject& blade = Child(b.Root, "Blade");
    // The default look reaches slightly beyond the default sensor, 0.4 against 0.38.
    b.Look(blade, "Look", Engine::Sprite::Circle(0.4f), {0.55f, 1.0f, 0.24f, 1.0f});
    auto& weapon = b.Root.AddComponent<CrescentWeapon>();
    weapon.Col2D = Engine::Ref<Engine::Collider2D>(b.Sensor);
    weapon.Blade = Engine::Ref<Engine::GameObject>(&blade);
    return weapon;
}

ThornBullet& ThornParts(WeaponBuild& b) {
    b.Look(b.Root, "Look", Engine::Sprite::Circle(0.2f), {0.72f, 1.0f, 0.18f, 1.0f});
    auto& thorn = b.Root.AddComponent<ThornBullet>();
    // Filled because the thorn's table has a SensorSpec; without one, BuildWeapon would leave
    // b.Body null.
    thorn.RB = Engine::Ref<Engine::Body2D>(b.Body);
    return thorn;
}

NinjaParticle& NinjaParts(WeaponBuild& b) {
    GameObject& trail = Child(b.Root, "Trail");
    auto& fx = b.Effect(trail, "Trail");
    b.Look(b.Root, "Look", Engine::Sprite::Circle(0.3f), {0.48f, 0.36f, 1.0f, 1.0f});
    auto& star = b.Root.AddComponent<NinjaParticle>();
    // Like the thorn, the star takes the root's body rather than the collider, so its table must
    // keep a SensorSpec.
    star.RB = Engine::Ref<Engine::Body2D>(b.Body);
    star.Effect = Engine::Ref<Engine::ParticleEffect>(&fx);
    return star;
}

MissileWeapon& MissileParts(WeaponBuild& b) {
    // The offset is half of the default capsule's 0.7. It is fixed, so a longer body in items.json
    // does not move the trail.
    GameObject& trail = Child(b.Root, "Trail", {0.0f, -0.35f, 0.0f});
    b.Effect(trail, "Trail");
    GameObject& look = Child(b.Root, "Body");
    // The quarter turn is on the child, so the root's rotation, the sensor and the trail are not
    // affected.
    look.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    b.Look(look, "Look", Engine::Sprite::Capsule(0.7f, 0.3f), {1.0f, 0.6f, 0.12f, 1.0f});
    auto& missile = b.Root.AddComponent<MissileWeapon>();
    missile.Col2D = Engine::Ref<Engine::Collider2D>(b.Sensor);
    return missile;
}

BombWeapon& BombParts(WeaponBuild& b) {
    GameObject& explosion = Child(b.Root, "Explosion");
    auto& fx = b.Effect(explosion, "Explosion");
    // Set after the particle was read, so items.json cannot make the explosion play as soon as the
    // bomb appears. The ring below gets the same treatment; it is a child of the explosion, and
    // the weapon receives a reference to the outer effect alone.
    fx.PlayOnAwake = false;
    GameObject& ring = Child(explosion, "Ring");
    b.Effect(ring, "Ring").PlayOnAwake = false;
    auto& bomb = b.Root.AddComponent<BombWeapon>();
    bomb.Col2D = Engine::Ref<Engine::Collider2D>(b.Sensor);
    bomb.Explosion = Engine::Ref<Engine::ParticleEffect>(&fx);
    return bomb;
}

DrillWeapon& DrillParts(WeaponBuild& b) {
    GameObject& bodyObject = Child(b.Root, "Body");
    auto& body = b.Look(bodyObject, "Look", Engine::Sprite::Rect({0.8f, 0.4f}), {0.18f, 1.0f, 0.78f, 1.0f});
    GameObject& head = Child(b.Root, "Head");
    // The drill's entry holds two looks: "Look" for the body and "Head" for the head.
    b.Look(head, "Head", Engine::Sprite::Ring(0.16f, 0.06f), {0.18f, 1.0f, 0.78f, 1.0f});
    auto& drill = b.Root.AddComponent<DrillWeapon>();
    drill.Col2D = Engine::Ref<Engine::Collider2D>(b.Sensor);
    drill.Head = Engine::Ref<Engine::GameObject>(&head);
    drill.Body = Engine::Ref<Engine::SpriteRenderer>(&body);
    return drill;
}

ElecballWeapon& ElecballParts(WeaponBuild& b) {
    GameObject& strike = Child(b.Root, "Strike");
    // The strike zone has a layer and a switch of its own, apart from the root's sensor. The
    // root's circle (0.3 by default) starts on, while this wider one (1.6) starts off, and the
    // weapon gets a reference to both.
    strike.SetLayer(LayerIndex(ELayer::Ghost));
    auto& zone = SensorCircle(strike, b.F("StrikeRadius", 1.6f, 0.05f, 20.0f), false);
    b.Look(b.Root, "Look", Engine::Sprite::Circle(0.26f), {0.3f, 0.65f, 1.0f, 1.0f});
    GameObject& spark = Child(b.Root, "Spark");
    auto& fx = b.Effect(spark, "Spark");
    auto& ball = b.Root.AddComponent<ElecballWeapon>();
    ball.Col2D = Engine::Ref<Engine::Collider2D>(b.Sensor);
    ball.GhostCollider = Engine::Ref<Engine::Collider2D>(&zone);
    ball.Effect = Engine::Ref<Engine::ParticleEffect>(&fx);
    // Easing shapes for the two axes: the path bends because x and y ease differently.
    ball.Curves = {Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                   Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                   Engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}},
                   Engine::AnimationCurve{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
                   Engine::AnimationCurve{{0.0f, 0.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 3.0f, 3.0f}}};
    return ball;
}

MaceWeapon& MaceParts(WeaponBuild& b) {
    // Read once and used twice, so the chain's end and the head's position agree: a Distance of 2
    // draws the line from (0, 0) to (2, 0) and puts the head at (2, 0).
    const float distance = b.F("Distance", 1.3f, 0.0f, 20.0f);
    GameObject& chain = Child(b.Root, "Chain");
    auto& line =
        b.Look(chain, "Chain", Engine::Sprite::Line({{0.0f, 0.0f}, {1.0f, 0.0f}}, 0.06f), {1.0f, 0.31f, 0.85f, 1.0f});
    // Replaces whatever shape the look chose with a line of the real length and keeps the
    // thickness alone. Colour, glow and order were already set on the renderer and remain.
    line.Shape = Engine::Sprite::Line({{0.0f, 0.0f}, {distance, 0.0f}}, line.Shape.Thickness);
    GameObject& head = Child(b.Root, "MaceHead", {distance, 0.0f, 0.0f});
    // Its own body keeps the head's sensor off the ball's body.
    SensorBody(head);
    // The table has no SensorSpec, so "Radius" is read here. This sensor starts on, unlike the
    // satelite's.
    SensorCircle(head, b.F("Radius", 0.4f, 0.02f, 10.0f), true);
    b.Look(head, "Look", Engine::Sprite::Circle(0.4f), {1.0f, 0.31f, 0.85f, 1.0f});
    auto& mace = b.Root.AddComponent<MaceWeapon>();
    mace.Mace = Engine::Ref<Engine::GameObject>(&head);
    return mace;
}

SateliteWeapon& SateliteParts(WeaponBuild& b) {
    // Distance is only the moon's offset from the root along x; the root itself carries the
    // component and no collider.
    GameObject& moon = Child(b.Root, "Moon", {b.F("Distance", 1.2f, 0.0f, 20.0f), 0.0f, 0.0f});
    SensorBody(moon);
    // Starts off; the weapon receives the collider, effect and renderer it needs to switch the
    // moon's parts.
    auto& col = SensorCircle(moon, b.F("Radius", 0.3f, 0.02f, 10.0f), false);
    auto& look = b.Look(moon, "Look", Engine::Sprite::Circle(0.22f), {1.0f, 0.82f, 0.25f, 1.0f});
    auto& fx = b.Effect(moon, "Effect");
    fx.PlayOnAwake = false;
    auto& satelite = b.Root.AddComponent<SateliteWeapon>();
    satelite.Col2D = Engine::Ref<Engine::Collider2D>(&col);
    satelite.Effect = Engine::Ref<Engine::ParticleEffect>(&fx);
    satelite.Look = Engine::Ref<Engine::Renderer>(&look);
    return satelite;
}

namespace N = ItemTemplateNames;
// A wide limit for fields that need a large range. It is used with both signs where a value may
// run either way, as for the crescent's SpinSpeed.
constexpr float Huge = 100000.0f;

// clang-format off
const WeaponSpec<KnifeWeapon> Knife{N::Knife, "Knife", "Knife", ELayer::Weapon, SensorSpec{0.3f}, false,
    [](WeaponBuild& b) -> KnifeWeapon& { return BladeParts<KnifeWeapon>(b, {0.24f, 0.9f, 1.0f, 1.0f}); },
    {{"Lifetime", 4.0f, 0.1f, 60.0f, &KnifeWeapon::Lifetime},
     {"SpinSpeed", 540.0f, -10000.0f, 10000.0f, &KnifeWeapon::SpinSpeed}}};
// The same sensor, numbers and ranges as the knife; the names, the component type and the default
// glow differ.
const WeaponSpec<AxeWeapon> Axe{N::Axe, "Axe", "Axe", ELayer::Weapon, SensorSpec{0.3f}, false,
    [](WeaponBuild& b) -> AxeWeapon& { return BladeParts<AxeWeapon>(b, {1.0f, 0.25f, 0.7f, 1.0f}); },
    {{"Lifetime", 4.0f, 0.1f, 60.0f, &AxeWeapon::Lifetime},
     {"SpinSpeed", 540.0f, -10000.0f, 10000.0f, &AxeWeapon::SpinSpeed}}};
// The nullopt makes BuildWeapon skip the root's body and sensor.
const WeaponSpec<LaserWeapon> Laser{N::Laser, "Laser", "Laser", ELayer::Ghost, std::nullopt, false, &LaserParts,
    {{"FullLength", 120.0f, 0.1f, 10000.0f, &LaserWeapon::FullLength},
     {"MaxDistance", 1200.0f, 0.1f, Huge, &LaserWeapon::MaxDistance},
     {"Height", 2.56f, 0.01f, 100.0f, &LaserWeapon::Height}}};
// SensorSpec{0.38f} sets the radius alone, so the sensor keeps the range 0.02 to 10 and starts
// off. The `true` after it adds an AttackableObject to the root.
const WeaponSpec<CrescentWeapon> Crescent{N::Crescent, "Crescent", "Crescent", ELayer::Weapon, SensorSpec{0.38f}, true,
    &CrescentParts,
    {{"Speed", 14.4f, 0.0f, 1000.0f, &CrescentWeapon::Speed},
     {"SpinSpeed", 1080.0f, -Huge, Huge, &CrescentWeapon::SpinSpeed}}};
// Thrown makes BuildWeapon read GravityScale and Mass. With neither in items.json the body gets
// scale 0 and mass 10, so the thorn falls only once a GravityScale is given.
const WeaponSpec<ThornBullet> Thorn{N::Thorn, "Thorn", "Thorn", ELayer::Weapon,
    SensorSpec{.Radius = 0.22f, .Enabled = true, .Thrown = true}, true, &ThornParts,
    {{"FirePower", 200.0f, 0.0f, Huge, &ThornBullet::FirePower}}};
const WeaponSpec<NinjaParticle> Ninja{N::Ninja, "Ninja", "NinjaStar", ELayer::Weapon,
    SensorSpec{.Radius = 0.3f, .Enabled = true}, true, &NinjaParts,
    {{"Speed", 14.4f, 0.0f, 1000.0f, &NinjaParticle::Speed}}};
// The key "Speed" fills the field FreeSpeed; the names differ, so a rename on one side does not
// carry over to the other.
const WeaponSpec<MissileWeapon> Missile{N::Missile, "Missile", "Missile", ELayer::Weapon, SensorSpec{0.24f}, true,
    &MissileParts,
    {{"Duration", 2.0f, 0.05f, 60.0f, &MissileWeapon::Duration},
     {"Speed", 14.4f, 0.0f, 1000.0f, &MissileWeapon::FreeSpeed}}};
const WeaponSpec<BombWeapon> Bomb{N::Bomb, "Bomb", "Bomb", ELayer::Ghost, SensorSpec{2.4f, 0.05f, 50.0f}, false,
    &BombParts,
    {{"EffectDuration", 0.8f, 0.0f, 30.0f, &BombWeapon::EffectDuration}}};
const WeaponSpec<DrillWeapon> Drill{N::Drill, "Drill", "Drill", ELayer::Weapon, SensorSpec{0.3f}, false, &DrillParts,
    {{"Speed", 10.0f, 0.0f, 1000.0f, &DrillWeapon::Speed}}};
const WeaponSpec<ElecballWeapon> Elecball{N::Elecball, "Elecball", "Elecball", ELayer::Weapon,
    SensorSpec{.Radius = 0.3f, .Enabled = true}, false, &ElecballParts,
    {{"SecondPerDistance", 3.0f, 0.01f, 100.0f, &ElecballWeapon::SecondPerDistance},
     {"Delay", 0.3f, 0.0f, 10.0f, &ElecballWeapon::Delay}}};
const WeaponSpec<MaceWeapon> Mace{N::Mace, "Mace", "Mace", ELayer::Ghost, std::nullopt, false, &MaceParts,
    {{"AnchorDegree", 6.0f, -360.0f, 360.0f, &MaceWeapon::AnchorDegree},
     {"MaceDegree", 6.0f, -360.0f, 360.0f, &MaceWeapon::MaceDegree}}};
// The range is symmetric around zero, so a negative Speed is accepted.
const WeaponSpec<SateliteWeapon> Satelite{N::Satelite, "Satelite", "Satelite", ELayer::Ghost, std::nullopt, false,
    &SateliteParts,
    {{"Speed", 180.0f, -Huge, Huge, &SateliteWeapon::Speed}}};
// clang-format on

template <class... W>
void RegisterWeaponSpecs(Engine::TemplateRegistry& registry, const Content& content, const WeaponSpec<W>&... specs) {
    (registry.Register(specs.Template, [content, &specs](GameObject& root) { BuildWeapon(root, *content, specs); }),
     ...);
}

// `kind` is both the entry under "Effects" and the object's name. `Effect` must be a component
// with a float Lifetime.
template <class Effect>
void BuildTimedEffect(GameObject& root, const ItemContent& c, const char* kind) {
    const json& e = c.Effect(kind);
    const std::string where = std::string("Effects.") + kind;
    root.SetName(kind);
    // Overrides any start setting that came with the particle, so the effect waits to be played.
    c.Particle(root, c.read.Member(e, "Particle", where), where + ".Particle").PlayOnAwake = false;
    root.AddComponent<Effect>().Lifetime = c.F(e, "Lifetime", 1.0f, 0.0f, 30.0f, where);
}

// Item objects: the template they launch or show, and their authored numbers and switches.

template <class T>
struct BoolField {
    // The switch counterpart of FloatField, with no range to check.
    const char* Key;
    bool Default;
    bool T::*Member;
};

// One item template. The defaults let a spec stop after the last part it needs: the hamburger
// gives just its name.
template <class T>
struct ItemSpec {
    // Serves as template name, object name and entry under "Items", so a rename has to reach
    // items.json and whatever spawns the template by name.
    const char* Name;
    // The string field that receives `Spawned`. Set both or neither: building a std::string from a
    // null pointer is undefined.
    std::string T::*Spawns = nullptr;
    const char* Spawned = nullptr;
    std::vector<FloatField<T>> Floats = {};
    std::vector<BoolField<T>> Flags = {};
};

template <class T>
void BuildItem(GameObject& root, const ItemContent& c, const ItemSpec<T>& s) {
    root.SetName(s.Name);
    T& item = root.AddComponent<T>();
    if (s.Spawns) item.*s.Spawns = s.Spawned;
    // Leaves before the lookup, so items without numbers or switches, such as the hamburger and
    // the battery, need no entry in items.json.
    if (s.Floats.empty() && s.Flags.empty()) return;
    const json& o = c.Item(s.Name);
    const std::string where = std::string("Items.") + s.Name;
    for (const FloatField<T>& f : s.Floats) item.*f.Member = c.F(o, f.Key, f.Default, f.Min, f.Max, where);
    for (const BoolField<T>& f : s.Flags) item.*f.Member = c.read.Bool(o, f.Key, f.Default, where);
}

// Each function holds its spec by reference and the content by shared ownership. The specs must
// therefore outlive the registry's use of them, which the constants at namespace scope do. The
// parameter pack lets every spec keep its own item type, which one array could not.
template <class... T>
void RegisterItemSpecs(Engine::TemplateRegistry& registry, const Content& content, const ItemSpec<T>&... specs) {
    (registry.Register(specs.Name, [content, &specs](GameObject& root) { BuildItem(root, *content, specs); }), ...);
}

// clang-format off
const ItemSpec<HeartItem> Heart{"HeartItem", &HeartItem::HeartParticleTemplate, N::HeartEffect,
    {{"ReviveDelay", 2.02f, 0.0f, 30.0f, &HeartItem::ReviveDelay}}};
const ItemSpec<HamburgerItem> Hamburger{"HamburgerItem"};
// Launches nothing; the two null pointers are there to reach the list of numbers. These keys begin
// in lower case and must match items.json exactly.
const ItemSpec<SlowenItem> Slowen{"SlowenItem", nullptr, nullptr,
    {{"fromMinValue", 0.2f, 0.0f, 1.0f, &SlowenItem::fromMinValue},
     {"fromMaxValue", 0.6f, 0.0f, 1.0f, &SlowenItem::fromMaxValue},
     {"toMinValue", 0.1f, 0.0f, 1.0f, &SlowenItem::toMinValue},
     {"toMaxValue", 0.3f, 0.0f, 1.0f, &SlowenItem::toMaxValue}}};
// Names a ball template, which is not among those registered here.
const ItemSpec<CloneItem> Clone{"CloneItem", &CloneItem::CloneWeapon, BallTemplateNames::CloneBall,
    {{"EachSpawnRate", 0.1f, 0.0f, 1.0f, &CloneItem::EachSpawnRate}}};
const ItemSpec<BatteryItem> Battery{"BatteryItem", &BatteryItem::BatteryFillSignTemplate, N::BatteryFillSign};
const ItemSpec<PowerupItem> PowerUp{"PowerUpItem", &PowerupItem::PenatratorTemplate, N::Penatrator};
const ItemSpec<KnifeItem> KnifeLauncher{"KnifeItem", &KnifeItem::KnifeWeaponTemplate, N::Knife};
const ItemSpec<AxeItem> AxeLauncher{"AxeItem", &AxeItem::AxeWeaponTemplate, N::Axe};
const ItemSpec<LaserItem> LaserLauncher{"LaserItem", &LaserItem::LaserWeaponTemplate, N::Laser};
const ItemSpec<CrescentItem> CrescentLauncher{"CrescentItem", &CrescentItem::CrescentWeaponTemplate, N::Crescent};
// This FirePower comes from Items.ThornItem and is separate from the one in Weapons.Thorn. Both
// default to 200, but changing one leaves the other as it was. The ninja's Speed is split in the
// same way.
const ItemSpec<ThornItem> ThornLauncher{"ThornItem", &ThornItem::ThornTemplate, N::Thorn,
    {{"FirePower", 200.0f, 0.0f, Huge, &ThornItem::FirePower}}};
const ItemSpec<NinjaItem> NinjaLauncher{"NinjaItem", &NinjaItem::NinjaWeapon, N::Ninja,
    {{"Speed", 14.4f, 0.0f, 1000.0f, &NinjaItem::Speed}}};
const ItemSpec<MissileItem> MissileLauncher{"MissileItem", &MissileItem::MissileTemplate, N::Missile};
const ItemSpec<BombItem> BombLauncher{"BombItem", &BombItem::BombWeaponTemplate, N::Bomb};
// The empty braces stand for the list of numbers, so that the next list lands in Flags.
const ItemSpec<DrillItem> DrillLauncher{"DrillItem", &DrillItem::DrillWeaponTemplate, N::Drill, {},
    {{"TEST", true, &DrillItem::TEST}}};
const ItemSpec<ElecballItem> ElecballLauncher{"ElecballItem", &ElecballItem::ElectricBallTemplate, N::Elecball, {},
    {{"TEST", true, &ElecballItem::TEST}}};
const ItemSpec<MaceItem> MaceLauncher{"MaceItem", &MaceItem::MaceTemplate, N::Mace,
    {{"MaceSpinDuration", 3.0f, 0.0f, 60.0f, &MaceItem::MaceSpinDuration}}};
const ItemSpec<SateliteItem> SateliteLauncher{"SateliteItem", &SateliteItem::SateliteWeaponTemplate, N::Satelite};
// clang-format on

void RegisterItems(Engine::TemplateRegistry& registry, const Content& content) {
    // Passive items carry two enum values, which ItemSpec has no fields for, so they get their own
    // small table.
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
        // `p` is copied into the function. Its name is a pointer to a string literal, so the copy
        // stays valid.
        registry.Register(p.name, [content, p](GameObject& root) {
            root.SetName(p.name);
            auto& item = root.AddComponent<AbilityRaiseItem>();
            item.Item = p.item;
            // Set before the lookup, so a missing TargetAbility keeps this value silently and an
            // unknown or non-string one keeps it with an error.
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
    // Pass only objects of static lifetime here, since the registered functions refer back to
    // them. A spec missing from this list is never registered.
    RegisterItemSpecs(registry, content, Heart, Hamburger, Slowen, Clone, Battery, PowerUp, KnifeLauncher, AxeLauncher,
                      LaserLauncher, CrescentLauncher, ThornLauncher, NinjaLauncher, MissileLauncher, BombLauncher,
                      DrillLauncher, ElecballLauncher, MaceLauncher, SateliteLauncher);
}

void RegisterWeapons(Engine::TemplateRegistry& registry, const Content& content) {
    // The same lifetime rule holds for these specs as for the items' specs.
    RegisterWeaponSpecs(registry, content, Knife, Axe, Laser, Crescent, Thorn, Ninja, Missile, Bomb, Drill, Elecball,
                        Mace, Satelite);
    // The entry under "Effects" is "Heart", and the built object takes that name too, not the
    // template's.
    registry.Register(N::HeartEffect,
                      [content](GameObject& root) { BuildTimedEffect<HeartEffect>(root, *content, "Heart"); });
    registry.Register(N::BatteryFillSign, [content](GameObject& root) {
        BuildTimedEffect<BatteryFillSign>(root, *content, "BatteryFillSign");
    });
    // Only used when a ball comes without its own penetrator.
    registry.Register(N::Penatrator, [](GameObject& root) {
        root.SetName("Penatrator");
        // The radius is fixed here and not read from items.json, which is why this function does
        // not capture the content.
        auto& col = root.AddComponent<Engine::CircleCollider>(0.55f);
        col.SetTrigger(true);
        // Starts off, like the sensors of most weapons; the component receives the collider to
        // switch it.
        col.SetEnabled(false);
        root.AddComponent<BallPenatrator>().Col = Engine::Ref<Engine::CircleCollider>(&col);
    });
}

}  // namespace

void RegisterItemTemplates(Engine::TemplateRegistry& registry) {
    // Loaded once for all templates, so an edit to items.json after this call does not reach
    // objects built later.
    auto content = std::make_shared<const ItemContent>();
    // Items store the names of the weapons as text and look nothing up while registering, so they
    // can come before the weapons they name.
    RegisterItems(registry, content);
    RegisterWeapons(registry, content);
}

}  // namespace Quorvel
