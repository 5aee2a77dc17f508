/*
 * Turns the parsed ball content into builder functions that assemble balls and effects on an empty
 * root object. RegisterBallTemplates loads the content once and shares it with the builders, which
 * run later, when a template is instantiated. The basic skin is read separately, kept for the
 * program's lifetime, and refers to its effects by template name, so those names must match the
 * keys registered from the content's Effects section. The builders also connect the components to
 * each other through references, because the components don't look each other up here.
 */
#include "ball/BallTemplates.h"

#include <memory>

#include "ball/BallContentReader.h"
#include "ball/BallMover.h"
#include "ball/BallPenatrator.h"
#include "ball/BallViewer.h"
#include "ball/CloneBall.h"
#include "ball/ForceBalanceData.h"
#include "ball/MainBall.h"
#include "content/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"
#include "walls/WallBoundWaveParticle.h"

namespace Quorvel {

namespace {

// Keeps the document together with the reader that interprets it. The registered builders hold it
// through a shared pointer, so it lives as long as they do.
struct BallContent {
    nlohmann::json doc;
    BallContentReader read;
    BallContent()
        : doc(BallContentReader::Load(ContentDirectory::PathOf("templates/ball.json"))),
          read(ContentDirectory::PathOf("templates/ball.json")) {}
};

// Fields are read against the fallback body, whose radius is half its shape's width. Glow isn't a
// field of its own: a GlowSize of 0 switches it off, and a larger one switches it on, whatever the
// fallback says.
BallBodySprite ReadBody(const BallContentReader& r, const nlohmann::json& o, std::string_view where,
                        BallBodySprite fallback) {
    BallBodySprite b = fallback;
    b.Shape = Engine::Sprite::Circle(r.Float(o, "Radius", fallback.Shape.Size.x * 0.5f, 0.05f, 5.0f, where));
    b.Color = r.Color(o, "Color", fallback.Color, where);
    b.GlowColor = r.Color(o, "GlowColor", fallback.GlowColor, where);
    b.GlowSize = r.Float(o, "GlowSize", fallback.GlowSize, 0.0f, 10.0f, where);
    b.Glow = b.GlowSize > 0.0f;
    return b;
}

BallSkinLook ReadDefaultSkin(const BallContent& c) {
    BallSkinLook look;
    const nlohmann::json& skin = c.read.Member(c.doc, "DefaultSkin", "");
    BallBodySprite on;
    on.Color = Engine::Color::White();
    on.GlowColor = {0.22f, 0.9f, 1.0f, 1.0f};
    look.BodyOnStateSprite = ReadBody(c.read, c.read.Member(skin, "OnBody", "DefaultSkin"), "DefaultSkin.OnBody", on);
    // Copied from the code values, not from the on body just read. A Radius given just for OnBody
    // therefore doesn't carry over to the off body, which keeps the built-in default.
    BallBodySprite off = on;
    off.Color = {0.6f, 0.65f, 0.72f, 1.0f};
    off.GlowColor = {0.3f, 0.35f, 0.45f, 1.0f};
    look.BodyOffStateSprite =
        ReadBody(c.read, c.read.Member(skin, "OffBody", "DefaultSkin"), "DefaultSkin.OffBody", off);
    look.HideInnerWhenOnMode = c.read.Bool(skin, "HideInnerWhenOnMode", true, "DefaultSkin");
    look.OffRingColor = c.read.Color(skin, "OffRingColor", look.OffRingColor, "DefaultSkin");
    // These names are fixed in code and resolve when the Effects section has the keys Glow, Tail,
    // TailGlow, Inner and Blink. The emit and body effect names stay empty, so BallViewer leaves
    // those two slots unfilled for this skin.
    look.GlowBaseParticleTemplate = "Ball.Effect.Glow";
    look.TailParticleTemplate = "Ball.Effect.Tail";
    look.TailGlowParticleTemplate = "Ball.Effect.TailGlow";
    look.OffInnerParticleTemplate = "Ball.Effect.Inner";
    look.OffGlowParticleTemplate = "Ball.Effect.Blink";
    return look;
}

// Builds physics on the root and visuals below it: root, then View with the BallViewer, then Body
// with the sprite. BallViewer destroys children of View when a skin is forced, so anything that
// must survive a skin change belongs elsewhere, as the fire effect does, or must be the Body
// object.
void BuildMainBall(Engine::GameObject& root, const BallContent& c) {
    const nlohmann::json& o = c.read.Member(c.doc, "MainBall", "");
    const float radius = c.read.Float(o, "Radius", 0.42f, 0.05f, 5.0f, "MainBall");
    root.SetName("MainBall");
    root.SetLayer(LayerIndex(ELayer::Ball));

    auto& body = root.AddComponent<Engine::Body2D>();
    body.SetMass(c.read.Float(o, "Mass", 2.0f, 0.01f, 1000.0f, "MainBall"));
    body.SetGravityScale(BallMover::FreeGravityScale);
    // Continuous collision: the ball never passes through a wall or a flipper.
    body.SetBullet(true);
    body.SetInterpolate(true);
    body.SetFixedRotation(true);
    auto& col = root.AddComponent<Engine::CircleCollider>(radius);
    col.SetMaterial({c.read.Float(o, "Friction", 0.0f, 0.0f, 10.0f, "MainBall"),
                     c.read.Float(o, "Bounciness", 0.3f, 0.0f, 2.0f, "MainBall")});
    // A second circle, by default wider than the solid one (0.55 against 0.42). As a trigger it
    // reports overlaps without pushing, and it starts disabled; BallPenatrator receives the
    // reference.
    auto& pierce =
        root.AddComponent<Engine::CircleCollider>(c.read.Float(o, "PierceRadius", 0.55f, 0.05f, 5.0f, "MainBall"));
    pierce.SetTrigger(true);
    pierce.SetEnabled(false);

    auto& mover = root.AddComponent<BallMover>();
    mover.rb = Engine::Ref<Engine::Body2D>(&body);
    mover.MaxVelocity = ForceBalanceData::Current().BallMaxVelocity;

    Engine::Scene& scene = root.GetScene();
    Engine::GameObject& view = scene.CreateObject("View", &root.GetTransform());
    auto& viewer = view.AddComponent<BallViewer>();
    Engine::GameObject& bodyObject = scene.CreateObject("Body", &view.GetTransform());
    auto& sprite = bodyObject.AddComponent<Engine::SpriteRenderer>();
    sprite.SortingOrder = static_cast<int>(c.read.Float(o, "Order", 50.0f, -10000.0f, 10000.0f, "MainBall"));
    viewer.Body = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    // Gives the viewer a skin before any Setup call, so its OnEnable and Start have something to
    // apply.
    viewer.SkinData = std::make_shared<const BallSkinLook>(BallSkinLook::Default());

    Engine::GameObject& fire = scene.CreateObject("PowerUpFire", &root.GetTransform());
    auto& fireFx = fire.AddComponent<Engine::ParticleEffect>();
    c.read.Particle(c.read.Member(c.read.Member(c.doc, "Effects", ""), "PowerUpFire", "Effects"), fireFx,
                    "Effects.PowerUpFire");

    auto& ball = root.AddComponent<MainBall>();
    ball.Mover = Engine::Ref<BallMover>(&mover);
    ball.Viewer = Engine::Ref<BallViewer>(&viewer);
    auto& penetrator = root.AddComponent<BallPenatrator>();
    penetrator.Col = Engine::Ref<Engine::CircleCollider>(&pierce);
    penetrator.Fire = Engine::Ref<Engine::ParticleEffect>(&fireFx);
}

// Unlike the main ball, the sprite sits on the View object itself and gets its look straight from
// the content. No SkinData is set, so BallViewer's OnEnable and Start leave this look alone until
// a skin is supplied.
void BuildCloneBall(Engine::GameObject& root, const BallContent& c) {
    const nlohmann::json& o = c.read.Member(c.doc, "CloneBall", "");
    const float radius = c.read.Float(o, "Radius", 0.36f, 0.05f, 5.0f, "CloneBall");
    root.SetName("CloneBall");
    root.SetLayer(LayerIndex(ELayer::Clone));
    auto& body = root.AddComponent<Engine::Body2D>();
    body.SetMass(c.read.Float(o, "Mass", 2.0f, 0.01f, 1000.0f, "CloneBall"));
    body.SetGravityScale(BallMover::FreeGravityScale);
    body.SetBullet(true);
    body.SetInterpolate(true);
    body.SetFixedRotation(true);
    root.AddComponent<Engine::CircleCollider>(radius).SetMaterial(
        {0.0f, c.read.Float(o, "Bounciness", 0.3f, 0.0f, 2.0f, "CloneBall")});
    auto& mover = root.AddComponent<BallMover>();
    mover.rb = Engine::Ref<Engine::Body2D>(&body);
    mover.MaxVelocity = ForceBalanceData::Current().BallMaxVelocity;

    Engine::GameObject& view = root.GetScene().CreateObject("View", &root.GetTransform());
    auto& viewer = view.AddComponent<BallViewer>();
    auto& sprite = view.AddComponent<Engine::SpriteRenderer>();
    sprite.Shape = Engine::Sprite::Circle(radius);
    sprite.Tint = c.read.Color(o, "Color", {1.0f, 0.76f, 0.3f, 1.0f}, "CloneBall");
    sprite.Glow = true;
    sprite.GlowColor = c.read.Color(o, "GlowColor", {1.0f, 0.54f, 0.12f, 1.0f}, "CloneBall");
    sprite.GlowSize = c.read.Float(o, "GlowSize", 0.45f, 0.0f, 10.0f, "CloneBall");
    // One below the main ball's default order of 50; this value doesn't follow the content's Order
    // field.
    sprite.SortingOrder = 49;
    viewer.Body = Engine::Ref<Engine::SpriteRenderer>(&sprite);

    auto& clone = root.AddComponent<CloneBall>();
    clone.Mover = Engine::Ref<BallMover>(&mover);
    clone.Viewer = Engine::Ref<BallViewer>(&viewer);
}

// Both effects are filled from the same content entry and start out alike; telling the faint one
// apart is left to WallBoundWaveParticle, which gets a reference to each.
void BuildWallWave(Engine::GameObject& root, const nlohmann::json& fx, const BallContentReader& r) {
    root.SetName("WallBoundWave");
    auto& main = root.AddComponent<Engine::ParticleEffect>();
    r.Particle(fx, main, "Effects.WallWave");
    Engine::GameObject& faintObject = root.GetScene().CreateObject("Faint", &root.GetTransform());
    auto& faint = faintObject.AddComponent<Engine::ParticleEffect>();
    r.Particle(fx, faint, "Effects.WallWave");
    auto& wave = root.AddComponent<WallBoundWaveParticle>();
    wave.Effect = Engine::Ref<Engine::ParticleEffect>(&main);
    wave.Faint = Engine::Ref<Engine::ParticleEffect>(&faint);
}

}  // namespace

// The static is initialised on the first call, so later edits to the content have no effect until
// a restart. The temporary BallContent may go away because the look keeps its own copies.
const BallSkinLook& BallSkinLook::Default() {
    static const BallSkinLook look = ReadDefaultSkin(BallContent{});
    return look;
}

// Calling Default() here makes the skin load during registration instead of in the middle of
// building the first ball.
void RegisterBallTemplates(Engine::TemplateRegistry& registry) {
    auto content = std::make_shared<const BallContent>();
    (void)BallSkinLook::Default();
    registry.Register(BallTemplateNames::MainBall,
                      [content](Engine::GameObject& root) { BuildMainBall(root, *content); });
    registry.Register(BallTemplateNames::CloneBall,
                      [content](Engine::GameObject& root) { BuildCloneBall(root, *content); });
    const nlohmann::json& effects = content->read.Member(content->doc, "Effects", "");
    for (auto it = effects.begin(); it != effects.end(); ++it) {
        // Entries that aren't objects can't describe an effect and get no template.
        if (!it->is_object()) continue;
        const std::string name = it.key();
        // The wall wave needs its own builder and a name outside the Ball.Effect prefix, so it
        // skips the general registration below.
        if (name == "WallWave") {
            registry.Register(BallTemplateNames::WallWave, [content, fx = *it](Engine::GameObject& root) {
                BuildWallWave(root, fx, content->read);
            });
            continue;
        }
        // A key Tail becomes Ball.Effect.Tail, the name used by the basic skin. The lambda
        // captures copies of the key and the entry, since the loop variables are gone by the time
        // a template is built.
        registry.Register("Ball.Effect." + name, [content, name, fx = *it](Engine::GameObject& root) {
            root.SetName(name);
            content->read.Particle(fx, root.AddComponent<Engine::ParticleEffect>(), "Effects." + name);
        });
    }
}

}  // namespace Quorvel
