/*
 * Builds the bonus game's objects in code from the values of BonusLook. RegisterBonusTemplates
 * ties template names to the builders of waves, decoration rows, the ball and the bursts;
 * BuildBonusGame assembles the board, platform, camera, signs and input and wires them to the
 * manager. Both load the names the same way, so the names asked for match those registered. The
 * ball is instantiated during BuildBonusGame, so its template must be registered first, while the
 * wave, decoration and burst names are just handed on.
 */
#include "bonus/BonusTemplates.h"

#include <cassert>
#include <string>
#include <vector>

#include "ball/BallMover.h"
#include "ball/BallSkinLook.h"
#include "ball/BallSlider.h"
#include "ball/BallViewer.h"
#include "bonus/BonusBall.h"
#include "bonus/BonusBallHeightPositioner.h"
#include "bonus/BonusBurst.h"
#include "bonus/BonusDeco.h"
#include "bonus/BonusEarningsCounter.h"
#include "bonus/BonusGameBoard.h"
#include "bonus/BonusGameClearTypoEffect.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusLaneInput.h"
#include "bonus/BonusLook.h"
#include "bonus/BonusObject.h"
#include "bonus/BonusPickup.h"
#include "bonus/BonusSpeedLines.h"
#include "bonus/BonusStageActionText.h"
#include "bonus/BonusTutorialDisplay.h"
#include "bonus/BonusWall.h"
#include "bonus/RepositionerDeco.h"
#include "bonus/RepositionerWave.h"
#include "bonus/Wave.h"
#include "bonus/WaveMover.h"
#include "camera/Cam.h"
#include "camera/CameraShaker.h"
#include "camera/CameraStartEnabler.h"
#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "framework/TemplateBuild.h"
#include "platform/core/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "types/ELayer.h"

namespace Quorvel {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;
using TemplateBuild::AddSprite;
using TemplateBuild::Child;

// Draw order, back to front.
constexpr int DecoOrder = 5;
// The gaps between these values leave room for offsets: the side glows draw at DecoOrder + 1 = 6
// and the rail haze at RailOrder - 1 = 7, both behind the rails at 8.
constexpr int RailOrder = 8;
constexpr int SpeedLineOrder = 12;
// Wall outlines use WallOrder + 1 = 21, which keeps them behind the coins at 25.
constexpr int WallOrder = 20;
// Coin marks and all bursts use CoinOrder + 1 = 26, so they pass behind the ball.
constexpr int CoinOrder = 25;
constexpr int BallOrder = 50;
constexpr int SignOrder = 70;

// The template names of the bonus entries in the library file, with their defaults.
struct BonusTemplateNames {
    // These defaults stand when the library file is missing or isn't an object; each can also be
    // replaced alone by its own field.
    std::string Wave = BonusWaveTemplate;
    std::string Deco = BonusDecoTemplate;
    std::string Ball = BonusBallTemplate;
    std::vector<std::string> Muzzles{"Bonus.Muzzle.Pink", "Bonus.Muzzle.Gold", "Bonus.Muzzle.Cyan"};

    // Reads the file anew on every call. Registration and BuildBonusGame each call it, so the file
    // must not change between the two or their names could differ.
    static BonusTemplateNames Load() {
        BonusTemplateNames names;
        const std::string path = ContentDirectory::PathOf("library/templates.json");
        auto doc = JsonContent::ReadFile(path, "Bonus");
        if (!doc || !doc->is_object()) return names;
        // The current value is passed as the fallback for the field.
        names.Wave = JsonContent::ReadString(*doc, "BonusWave", names.Wave, path, "Bonus");
        names.Deco = JsonContent::ReadString(*doc, "BonusDeco", names.Deco, path, "Bonus");
        names.Ball = JsonContent::ReadString(*doc, "BonusBall", names.Ball, path, "Bonus");
        // An absent field keeps the default bursts without a message; an error is logged just for
        // a field that is present but malformed.
        if (auto it = doc->find("BonusMuzzles"); it != doc->end()) {
            std::vector<std::string> read;
            if (it->is_array()) {
                for (const auto& entry : *it) {
                    if (entry.is_string()) read.push_back(entry.get<std::string>());
                }
            }
            // The list is taken whole or not at all. In ["A", 3] one string is read from two
            // entries, so the sizes differ and the defaults stay. The empty test is needed for [],
            // where both sizes are 0, and for a value that isn't a list.
            if (read.empty() || read.size() != it->size()) {
                Engine::Log::Error("Bonus",
                                   "{}: field \"BonusMuzzles\" must be a non-empty list of template names; "
                                   "the default bursts are used",
                                   path);
            } else {
                names.Muzzles = std::move(read);
            }
        }
        return names;
    }
};

// Shared settings for a one-shot burst of `count` particles. `speed` is the upper limit and the
// lower one is 40% of it, so 6 gives speeds from 2.4 to 6. BuildMuzzle changes some of these
// values after the call.
void SetupBurst(Engine::ParticleEffect& fx, Color color, int count, float speed) {
    fx.Looping = false;
    // A slot's burst has to wait until BonusObject::Earning plays it.
    fx.PlayOnAwake = false;
    fx.Duration = 0.3f;
    // With no continuous emission, the single burst at time 0 supplies all the particles.
    fx.EmissionRate = 0.0f;
    fx.Bursts = {{0.0f, count}};
    fx.StartLifetime = {0.25f, 0.5f};
    fx.StartSpeed = {speed * 0.4f, speed};
    fx.StartSize = {0.18f, 0.42f};
    fx.StartColor = color;
    // Fading to the same colour at zero alpha keeps the hue while the particle disappears.
    fx.EndColor = color.WithAlpha(0.0f);
    fx.EndSize = 0.1f;
    fx.Drag = 2.5f;
    fx.Texture = Engine::ParticleTexture::Glow;
    fx.SortingOrder = CoinOrder + 1;
}

// `size` is the width; the height is 1.25 times that. A size of 0.62 gives a shape 0.62 wide and
// 0.775 tall, centred on the origin.
Engine::Sprite Diamond(float size) {
    const float h = size * 0.5f;
    return Engine::Sprite::Polygon({{0.0f, h * 1.25f}, {h, 0.0f}, {0.0f, -h * 1.25f}, {-h, 0.0f}});
}

// An arrowhead with a notch in its back, pointing right unless `left` is set. The sign `s` mirrors
// every x, so one list of points serves both directions, though the left one runs round in the
// opposite winding. With size 0.9 the right tip is at x = 0.45 and the notch at about 0.2.
Engine::Sprite Chevron(float size, bool left) {
    const float s = left ? -1.0f : 1.0f;
    const float h = size * 0.5f;
    return Engine::Sprite::Polygon({{s * h, 0.0f},
                                    {-s * h * 0.2f, h},
                                    {-s * h * 0.75f, h},
                                    {s * h * 0.45f, 0.0f},
                                    {-s * h * 0.75f, -h},
                                    {-s * h * 0.2f, -h}});
}

// The collider and the drawn panel take the same WallSize, so the ball hits what the player sees.
// The collider isn't made a trigger, unlike the pickup's in BuildSlot.
void BuildWall(GameObject& wall, const BonusLook& look) {
    wall.SetLayer(LayerIndex(ELayer::Solid));
    wall.AddComponent<Engine::BoxCollider>(look.WallSize);
    wall.AddComponent<BonusWall>();
    // The panel uses this colour at 35% brightness while the outline and glow keep it in full, so
    // the edge stands out: a red of 1.0 becomes 0.35 in the fill.
    const Color c = look.WallColor;
    AddSprite(wall, Engine::Sprite::RoundedRect(look.WallSize, 0.22f),
              Color{c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, 0.95f}, WallOrder, {.Size = 0.55f, .Tint = c});
    GameObject& edge = Child(wall, "Edge");
    auto& outline = edge.AddComponent<Engine::LineRenderer>();
    // Half the size, because the outline is centred on the wall: 2.7 by 1.1 gives corners at 1.35
    // and 0.55 from the middle.
    const Vec2 h = look.WallSize * 0.5f;
    outline.Points = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    // Joins the last corner to the first, so four points are enough.
    outline.Loop = true;
    outline.Width = 0.12f;
    outline.Tint = c;
    outline.SortingOrder = WallOrder + 1;
    GameObject& core = Child(wall, "Core");
    // The bright bar stops 0.35 short of the wall at either end: a width of 2.7 leaves 2.0.
    // WallSize.x must stay above 0.7 for the bar to have a width.
    AddSprite(core, Engine::Sprite::Rect({look.WallSize.x - 0.7f, 0.14f}), Color{1.0f, 0.8f, 0.88f, 0.9f},
              WallOrder + 1);
}

// Builds one slot with both of its possible visuals, so BonusObject::Show can turn it into a coin
// or a gem later without creating objects. The references are filled in at the end, once all the
// children exist.
void BuildSlot(GameObject& slotObject, const BonusLook& look) {
    auto& slot = slotObject.AddComponent<BonusObject>();
    GameObject& pickupObject = Child(slotObject, "Pickup");
    pickupObject.SetLayer(LayerIndex(ELayer::Judge));
    // The trigger reaches 0.1 beyond the coin, 0.52 for a radius of 0.42, so a near touch counts.
    // A gem uses the same circle, whatever GemSize is.
    pickupObject.AddComponent<Engine::CircleCollider>(look.CoinRadius + 0.1f).SetTrigger(true);
    auto& pickup = pickupObject.AddComponent<BonusPickup>();
    // The trigger sits on a child, so it needs this link back to the slot that pays the reward.
    pickup.bonusObj = Engine::Ref<BonusObject>(&slot);

    GameObject& gold = Child(pickupObject, "Gold");
    AddSprite(gold, Engine::Sprite::Circle(look.CoinRadius), look.GoldColor, CoinOrder,
              {.Size = 0.5f, .Tint = look.GoldColor});
    GameObject& goldMark = Child(gold, "Mark");
    AddSprite(goldMark, Engine::Sprite::Ring(look.CoinRadius * 0.62f, 0.07f), Color{0.55f, 0.35f, 0.0f, 0.9f},
              CoinOrder + 1);
    GameObject& gem = Child(pickupObject, "Gem");
    AddSprite(gem, Diamond(look.GemSize), look.GemColor, CoinOrder, {.Size = 0.65f, .Tint = look.GemColor});
    GameObject& gemShine = Child(gem, "Shine", {0.0f, look.GemSize * 0.12f, 0.0f});
    AddSprite(gemShine, Diamond(look.GemSize * 0.42f), Color::White().WithAlpha(0.85f), CoinOrder + 1);
    // Matches the Gold that BonusObject starts with, so a slot shows one visual even before its
    // first Show.
    gem.SetActive(false);

    GameObject& goldFx = Child(slotObject, "GoldParticle");
    auto& goldBurst = goldFx.AddComponent<Engine::ParticleEffect>();
    // A coin's burst is smaller and slower than a gem's, 14 particles against 22.
    SetupBurst(goldBurst, look.GoldColor, 14, 6.0f);
    GameObject& gemFx = Child(slotObject, "GemParticle");
    auto& gemBurst = gemFx.AddComponent<Engine::ParticleEffect>();
    SetupBurst(gemBurst, look.GemColor, 22, 8.0f);

    slot.Gold = Engine::Ref<GameObject>(&gold);
    slot.Gem = Engine::Ref<GameObject>(&gem);
    slot.GoldParticle = Engine::Ref<Engine::ParticleEffect>(&goldBurst);
    slot.GemParticle = Engine::Ref<Engine::ParticleEffect>(&gemBurst);
    slot.Pickup = Engine::Ref<GameObject>(&pickupObject);
}

// Lays out a wave around its local origin: three rows of walls across the lanes, then a column of
// slots in each lane. Everything the wave could need is created here, and the references are
// stored by row and lane.
void BuildWave(GameObject& root, const BonusLook& look) {
    root.SetName("Wave");
    root.SetLayer(LayerIndex(ELayer::Pass));
    // The recycler takes the wave once this strip above its top row has left the view.
    auto& marker = root.AddComponent<Engine::BoxCollider>(Vec2{BallSlider::LaneWidth * 3.0f, 0.5f});
    // With the top row at 20 the strip is centred at 24, so the wave isn't taken while its last
    // walls are still passing.
    marker.SetOffset({0.0f, look.WallRowTopY + 4.0f});
    auto& wave = root.AddComponent<Wave>();

    const float rowY[3] = {look.WallRowBottomY, look.WallRowCenterY, look.WallRowTopY};
    const char* rowNames[3] = {"Bottom", "Center", "Top"};
    // The entries are pointers into the wave, so the assignments below fill the wave itself. Their
    // order has to agree with rowY and rowNames: bottom, centre, top.
    const auto rows = wave.Rows();
    for (int r = 0; r < 3; ++r) {
        for (int lane = 0; lane < Wave::Lanes; ++lane) {
            // Subtracting 1 centres the lanes on the track: lane 0 is one LaneWidth to the left,
            // lane 1 at x = 0 and lane 2 one to the right. The last wall is named WallTop2 when
            // there are three lanes.
            GameObject& wall = Child(root, std::string("Wall") + rowNames[r] + std::to_string(lane),
                                     {(lane - 1) * BallSlider::LaneWidth, rowY[r], 0.0f});
            BuildWall(wall, look);
            (*rows[static_cast<std::size_t>(r)])[static_cast<std::size_t>(lane)] = Engine::Ref<GameObject>(&wall);
        }
    }
    const auto lanes = wave.CoinLanes();
    for (int lane = 0; lane < Wave::Lanes; ++lane) {
        for (int i = 0; i < Wave::SlotsPerLane; ++i) {
            // With the default first height 5.2 and spacing 2.4, slots 0 to 4 stand at 5.2, 7.6,
            // 10.0, 12.4 and 14.8. Slot 2 is thus level with the centre wall row at 10, which
            // matters when either height is changed.
            GameObject& slot =
                Child(root, "Coin" + std::to_string(lane) + std::to_string(i),
                      {(lane - 1) * BallSlider::LaneWidth, look.CoinFirstY + look.CoinSpacing * i, 0.0f});
            BuildSlot(slot, look);
            (*lanes[static_cast<std::size_t>(lane)])[static_cast<std::size_t>(i)] =
                Engine::Ref<BonusObject>(slot.GetComponent<BonusObject>());
        }
    }
}

// Builds one row of the track's scenery, centred on its local origin. Rows are laid end to end, so
// each carries its own piece of bed, rails and dashes.
void BuildDeco(GameObject& root, const BonusLook& look) {
    root.SetName("Deco");
    root.SetLayer(LayerIndex(ELayer::Pass));
    // A small marker in the middle of the track is enough here, because the decoration recycler's
    // zone is centred on the same x.
    root.AddComponent<Engine::BoxCollider>(Vec2{0.5f, 0.5f});
    auto& deco = root.AddComponent<BonusDeco>();
    // The length of a row, equal to the default DecoDistance.y. The two belong together: rows
    // spaced 4 apart with this step would show gaps of almost 1.
    const float step = 3.0f;

    // Rails along both edges of the track: one segment per row, so they run unbroken.
    GameObject& bed = Child(root, "TrackBed");
    // The extra 0.02 makes neighbouring rows overlap slightly, so that no seam shows between them.
    AddSprite(bed, Engine::Sprite::Rect({look.RailX * 2.0f, step + 0.02f}), look.TrackColor, DecoOrder - 2);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& rail = Child(root, side < 0.0f ? "RailLeft" : "RailRight", {side * look.RailX, 0.0f, 0.0f});
        AddSprite(rail, Engine::Sprite::Rect({0.14f, step + 0.02f}), look.RailColor, RailOrder,
                  {.Size = 0.45f, .Tint = look.RailColor});
        // As a child of the rail, the haze takes its position and needs no offset of its own.
        GameObject& haze = Child(rail, "Haze");
        auto& hazeSprite =
            AddSprite(haze, Engine::Sprite::Rect({0.9f, step + 0.02f}), look.RailColor.WithAlpha(0.12f), RailOrder - 1);
        // Additive blending brightens what lies behind, so the wide strip reads as light and not
        // as a grey band.
        hazeSprite.Blend = Engine::BlendMode::Additive;
    }
    // Faint dashes between the lanes.
    for (float side : {-1.0f, 1.0f}) {
        // The middle lane is centred on x = 0, so half a LaneWidth to either side is the border
        // between two lanes. A dash of 1.1 in a row of 3 leaves a gap of 1.9 to the next.
        GameObject& dash = Child(root, "LaneDash", {side * BallSlider::LaneWidth * 0.5f, 0.0f, 0.0f});
        AddSprite(dash, Engine::Sprite::Rect({0.08f, 1.1f}), look.LaneDashColor, DecoOrder);
    }
    // The side glows; two of them are shown per row.
    const std::vector<Color>& colors = look.GlowColors;
    // Wraps round when there are fewer colours than shapes: with the four defaults, the shape at
    // index 5 gets colour 1. The list must hold at least one colour, as its size is the divisor.
    const auto color = [&](std::size_t i) { return colors[i % colors.size()]; };
    struct Shape {
        const char* Name;
        Engine::Sprite Sprite;
    };
    // The order here is also the order of BonusDeco::Glows, and it decides which colour a shape
    // gets.
    const Shape shapes[] = {
        {"Triangle", Engine::Sprite::Polygon({{0.0f, 0.38f}, {0.34f, -0.22f}, {-0.34f, -0.22f}})},
        {"Ring", Engine::Sprite::Ring(0.36f, 0.08f)},
        {"Bar", Engine::Sprite::Rect({1.1f, 0.16f})},
        {"Dot", Engine::Sprite::Circle(0.16f)},
        {"Dash", Engine::Sprite::Capsule(0.9f, 0.2f)},
        {"Cross", Engine::Sprite::Polygon({{-0.08f, 0.4f},
                                           {0.08f, 0.4f},
                                           {0.08f, 0.08f},
                                           {0.4f, 0.08f},
                                           {0.4f, -0.08f},
                                           {0.08f, -0.08f},
                                           {0.08f, -0.4f},
                                           {-0.08f, -0.4f},
                                           {-0.08f, -0.08f},
                                           {-0.4f, -0.08f},
                                           {-0.4f, 0.08f},
                                           {-0.08f, 0.08f}})},
    };
    std::size_t i = 0;
    for (const Shape& shape : shapes) {
        GameObject& glow = Child(root, shape.Name);
        const Color c = color(i++);
        AddSprite(glow, shape.Sprite, c.WithAlpha(0.85f), DecoOrder + 1, {.Size = 0.5f, .Tint = c});
        // Every glow starts switched off; the row's BonusDeco holds the references needed to light
        // some of them.
        glow.SetActive(false);
        deco.Glows.emplace_back(&glow);
    }
}

// The collider, body, BonusBall and BallSlider belong on the root, because BuildBonusGame looks up
// the last three there with GetComponent. The drawing hangs below it on View and Body, apart from
// the physics.
void BuildBall(GameObject& root, const BonusLook& look) {
    root.SetName("BonusBall");
    root.SetLayer(LayerIndex(ELayer::Ball));
    auto& body = root.AddComponent<Engine::Body2D>();
    // Without this the dynamic body would fall; the ball's height is set by its holder.
    body.SetGravityScale(0.0f);
    // Asks for continuous collision checks, so a fast ball doesn't skip past a wall between two
    // physics steps.
    body.SetBullet(true);
    body.SetFixedRotation(true);
    auto& col = root.AddComponent<Engine::CircleCollider>(look.BallRadius);
    // The ball starts out touching nothing, neither walls nor pickups, until the collider is
    // enabled; BonusBall::col below gives access to it.
    col.SetEnabled(false);
    auto& mover = root.AddComponent<BallMover>();
    mover.rb = Engine::Ref<Engine::Body2D>(&body);

    GameObject& view = Child(root, "View");
    auto& viewer = view.AddComponent<BallViewer>();
    GameObject& bodyObject = Child(view, "Body");
    auto& sprite = bodyObject.AddComponent<Engine::SpriteRenderer>();
    sprite.SortingOrder = BallOrder;
    viewer.Body = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    // Gives the viewer a skin from the start, before any other is chosen.
    viewer.SkinData = std::make_shared<const BallSkinLook>(BallSkinLook::Default());

    auto& ball = root.AddComponent<BonusBall>();
    ball.Mover = Engine::Ref<BallMover>(&mover);
    ball.Viewer = Engine::Ref<BallViewer>(&viewer);
    ball.col = Engine::Ref<Engine::CircleCollider>(&col);
    root.AddComponent<BallSlider>();
}

// A burst that plays as soon as it is created: 26 coloured sparks and a short white flash.
void BuildMuzzle(GameObject& root, Color color) {
    root.SetName("BonusBurst");
    auto& fx = root.AddComponent<Engine::ParticleEffect>();
    SetupBurst(fx, color, 26, 9.0f);
    // SetupBurst switches this off, so it has to be set after that call; the same holds for the
    // flash's size, lifetime and start below.
    fx.PlayOnAwake = true;
    fx.Play();
    GameObject& flash = Child(root, "Flash");
    auto& ring = flash.AddComponent<Engine::ParticleEffect>();
    // One particle with no speed gives a still flash at the centre. Its life of at most 0.2 ends
    // before the first sparks fade at 0.25.
    SetupBurst(ring, Color::White(), 1, 0.0f);
    ring.StartSize = {2.2f, 2.6f};
    ring.StartLifetime = {0.15f, 0.2f};
    ring.PlayOnAwake = true;
    ring.Play();
    root.AddComponent<BonusBurst>();
}

// A look value and the component member it is copied into.
template <class Into, class T>
struct LookField {
    // Both pointers share the type T, so pairing a look value with a member of another type fails
    // to compile.
    T BonusLook::*From;
    T Into::*To;
};

// Copies each listed pair in turn by a fold over the comma operator. The values are copied once,
// at build time, so a field added to BonusLook reaches a component only when a pair for it is
// added to the call.
template <class Into, class... T>
void CopyLook(const BonusLook& look, Into& into, const LookField<Into, T>&... fields) {
    ((into.*fields.To = look.*fields.From), ...);
}

// A text sign of the bonus view: a localized term (none for a text set by code) drawn over the track.
struct SignLook {
    // Null leaves out the LocalizedText component, so that nothing but the owner's code sets the
    // text.
    const char* Term;
    float Height;
    bool Bold;
    Color Tint;
};

// Returns the renderer so that callers can hand it to the component that animates or fills the
// sign.
Engine::TextRenderer& AddSign(GameObject& o, const SignLook& sign) {
    auto& text = o.AddComponent<Engine::TextRenderer>();
    if (sign.Term) o.AddComponent<Engine::LocalizedText>(std::string(sign.Term));
    text.Height = sign.Height;
    text.Bold = sign.Bold;
    text.Tint = sign.Tint;
    text.SortingOrder = SignOrder;
    return text;
}

// Builds the trigger zone that catches track pieces leaving the view; the component that moves
// them to the front is added by the caller.
Engine::Body2D& AddRecyclerBody(GameObject& o, float width) {
    o.SetLayer(LayerIndex(ELayer::Judge));
    // A moving trigger must sit on a dynamic body to meet the track's static markers.
    auto& body = o.AddComponent<Engine::Body2D>();
    // A dynamic body would otherwise fall away from its place on the platform.
    body.SetGravityScale(0.0f);
    body.SetFixedRotation(true);
    auto& zone = o.AddComponent<Engine::BoxCollider>(Vec2{width, 1.0f});
    zone.SetTrigger(true);
    // Nothing is recycled until the zone is enabled, which the board can do through the
    // WaveCollider and DecoCollider references.
    zone.SetEnabled(false);
    return body;
}

// Creates the rig that the board moves, with the camera on a child of it. Signs, hints and speed
// lines are attached to the rig, not to that child.
GameObject& BuildCamera(GameObject& board, const BonusLook& look, BonusGameBoard& b) {
    GameObject& rig = Child(board, "BonusGameCam", look.BonusCamStartPosition);
    // BuildBonusGame finds this child by its name to reach the shaker and the enabler, so a new
    // name has to be changed there too.
    GameObject& shake = Child(rig, "Shake");
    shake.AddComponent<CameraShaker>();
    auto& camera = shake.AddComponent<Engine::Camera>();
    camera.BackgroundColor = look.BackgroundColor;
    camera.Depth = 5;
    auto& enabler = shake.AddComponent<CameraStartEnabler>();
    enabler.EnableOnStart = true;
    enabler.EnableSnapshot = ECameraSnapshot::Bonus;
    b.BonusGameCam = Engine::Ref<GameObject>(&rig);

    // Speed lines in view of the camera.
    GameObject& lines = Child(rig, "SpeedLines");
    auto& speed = lines.AddComponent<BonusSpeedLines>();
    speed.Board = Engine::Ref<BonusGameBoard>(&b);
    speed.LineColor = look.SpeedLineColor;
    for (int i = 0; i < look.SpeedLineCount; ++i) {
        GameObject& streak = Child(lines, "Streak" + std::to_string(i));
        auto& line = streak.AddComponent<Engine::LineRenderer>();
        // Lengths repeat every five streaks, from 1.6 to 3.0, and widths every three, from 0.05 to
        // 0.09. A pair of the two returns only after 15 streaks, so the default 14 all differ.
        const float length = 1.6f + 0.35f * static_cast<float>(i % 5);
        line.Points = {{0.0f, 0.0f}, {0.0f, length}};
        line.Width = 0.05f + 0.02f * static_cast<float>(i % 3);
        line.Blend = Engine::BlendMode::Additive;
        line.SortingOrder = SpeedLineOrder;
        // Streaks start hidden because the track isn't moving yet.
        line.Visible = false;
        speed.Lines.emplace_back(&line);
    }
    return rig;
}
}  // namespace

// Loads the look right away for the burst colours, so the content directory must be ready before
// this call. The other builders fetch the same cached look whenever a template is instantiated.
void RegisterBonusTemplates(Engine::TemplateRegistry& registry) {
    const BonusTemplateNames names = BonusTemplateNames::Load();
    registry.Register(names.Wave, [](GameObject& root) { BuildWave(root, BonusLook::Get()); });
    registry.Register(names.Deco, [](GameObject& root) { BuildDeco(root, BonusLook::Get()); });
    registry.Register(names.Ball, [](GameObject& root) { BuildBall(root, BonusLook::Get()); });
    const Color colors[] = {BonusLook::Get().WallColor, BonusLook::Get().GoldColor, BonusLook::Get().GemColor};
    // Colours follow the position in the list, not the name: the defaults pair pink with the wall
    // colour, gold with gold and cyan with the gem colour, and a fourth name would start again
    // with the wall colour.
    for (std::size_t i = 0; i < names.Muzzles.size(); ++i) {
        const Color c = colors[i % std::size(colors)];
        // The colour is captured by value, since the registry runs this after the local array is
        // gone.
        registry.Register(names.Muzzles[i], [c](GameObject& root) { BuildMuzzle(root, c); });
    }
}

// Builds everything under one root and returns it. Parts are created before the references that
// point to them, so the order of the blocks matters: the ball before the lane input, the manager
// before the earnings counter.
GameObject& BuildBonusGame(Engine::Scene& scene, Engine::Transform* parent) {
    const BonusLook& look = BonusLook::Get();
    const BonusTemplateNames names = BonusTemplateNames::Load();
    GameObject& root = scene.CreateObject("BonusGame", parent);

    GameObject& boardObject = Child(root, "BonusBoard", {look.Origin, 0.0f});
    auto& board = boardObject.AddComponent<BonusGameBoard>();
    CopyLook(look, board, LookField{&BonusLook::StartSpeed, &BonusGameBoard::StartSpeed},
             LookField{&BonusLook::MaxSpeed, &BonusGameBoard::MaxSpeed},
             LookField{&BonusLook::Accelation, &BonusGameBoard::Accelation},
             LookField{&BonusLook::BonusCamStartPosition, &BonusGameBoard::BonusCamStartPosition},
             LookField{&BonusLook::CameraOffset, &BonusGameBoard::CameraOffset});

    GameObject& track = Child(boardObject, "WaveMover");
    auto& mover = track.AddComponent<WaveMover>();
    // Just the names are set here; no wave or decoration row is created in this function.
    mover.WaveTemplate = names.Wave;
    mover.DecoTemplate = names.Deco;
    CopyLook(look, mover, LookField{&BonusLook::PrepareCount, &WaveMover::PrepareCount},
             LookField{&BonusLook::WaveFirstPosition, &WaveMover::WaveFirstPosition},
             LookField{&BonusLook::WaveDistance, &WaveMover::WaveDistance},
             LookField{&BonusLook::DecoRowCount, &WaveMover::DecoRowCount},
             LookField{&BonusLook::DecoFirstPosition, &WaveMover::DecoFirstPosition},
             LookField{&BonusLook::DecoDistance, &WaveMover::DecoDistance});
    board.WaveMover_ = Engine::Ref<WaveMover>(&mover);

    // The ball's holder and both recyclers hang under the platform, so they keep their distance
    // from one another as it moves along the track.
    GameObject& platform = Child(boardObject, "Platform");
    board.Platform = Engine::Ref<GameObject>(&platform);
    GameObject& holderObject = Child(platform, "BallHolder", look.StartPosition);
    auto& holder = holderObject.AddComponent<BonusBallHeightPositioner>();
    CopyLook(look, holder, LookField{&BonusLook::StartPosition, &BonusBallHeightPositioner::StartPosition},
             LookField{&BonusLook::PlayPosition, &BonusBallHeightPositioner::PlayPosition},
             LookField{&BonusLook::FlyoutPosition, &BonusBallHeightPositioner::FlyoutPosition},
             LookField{&BonusLook::DragInDuration, &BonusBallHeightPositioner::DragInDuration},
             LookField{&BonusLook::DragOutDuration, &BonusBallHeightPositioner::DragOutDuration},
             LookField{&BonusLook::DragInCurve, &BonusBallHeightPositioner::DragInCurve},
             LookField{&BonusLook::DragOutCurve, &BonusBallHeightPositioner::DragOutCurve});
    board.HeightPositioner = Engine::Ref<BonusBallHeightPositioner>(&holder);

    // Placed under the holder, so that moving the holder carries the ball in and out of view.
    GameObject* ballObject = Engine::InstantiateLocal(names.Ball, &holderObject.GetTransform());
    // A template that gives no object and one whose object lacks a BonusBall end in the same
    // error. The rest of the game is still built, with the ball references left empty.
    BonusBall* ball = ballObject ? ballObject->GetComponent<BonusBall>() : nullptr;
    if (ball) {
        board.BallSlider_ = Engine::Ref<BallSlider>(ballObject->GetComponent<BallSlider>());
        holder.RB = Engine::Ref<Engine::Body2D>(ballObject->GetComponent<Engine::Body2D>());
    } else {
        Engine::Log::Error("Bonus", "ball template '{}' gives no BonusBall; the bonus game has no ball", names.Ball);
    }

    GameObject& waveRecycler = Child(platform, "WaveRecycler", {0.0f, look.WaveRecyclerY, 0.0f});
    // As wide as the marker strip of a wave, three lanes.
    AddRecyclerBody(waveRecycler, BallSlider::LaneWidth * 3.0f);
    auto& waveRepositioner = waveRecycler.AddComponent<RepositionerWave>();
    waveRepositioner.Mover = Engine::Ref<WaveMover>(&mover);
    board.WaveRepositioner = Engine::Ref<RepositionerWave>(&waveRepositioner);
    board.WaveCollider = Engine::Ref<Engine::Collider2D>(waveRecycler.GetComponent<Engine::BoxCollider>());
    GameObject& decoRecycler = Child(platform, "DecoRecycler", {0.0f, look.DecoRecyclerY, 0.0f});
    AddRecyclerBody(decoRecycler, 1.0f);
    decoRecycler.AddComponent<RepositionerDeco>().Mover = Engine::Ref<WaveMover>(&mover);
    board.DecoCollider = Engine::Ref<Engine::Collider2D>(decoRecycler.GetComponent<Engine::BoxCollider>());

    GameObject& rig = BuildCamera(boardObject, look, board);
    // Relies on BuildCamera having just created this child, which is why the result isn't tested.
    GameObject& shake = rig.GetTransform().Find("Shake")->Owner();

    // The sign, the hints and the banner ride with the camera.
    GameObject& signObject = Child(rig, "ActionSign");
    auto& sign = signObject.AddComponent<BonusStageActionText>();
    auto& text = AddSign(signObject, {"BONUSGAME_TAP_TO_START", 1.05f, true, look.SignColor});
    sign.ActionText = Engine::Ref<Engine::Renderer>(&text);

    GameObject& tutorialObject = Child(rig, "Tutorial");
    auto& tutorial = tutorialObject.AddComponent<BonusTutorialDisplay>();
    // The hints ride with the camera while PlayPosition is measured on the platform, so the
    // camera's offset is subtracted: -2.5 - 8 = -10.5 puts them level with the ball in play.
    const float hintY = look.PlayPosition.y - look.CameraOffset.y;
    for (int i = 0; i < 2; ++i) {
        // The first chevron of each side sits on the lane border and the second 0.7 further out,
        // mirrored for the left.
        const float x = BallSlider::LaneWidth * 0.5f + 0.7f * static_cast<float>(i);
        GameObject& left = Child(tutorialObject, "Left" + std::to_string(i), {-x, hintY, 0.0f});
        tutorial.Lefts.emplace_back(
            &AddSprite(left, Chevron(0.9f, true), look.HintColor, SignOrder, {.Size = 0.4f, .Tint = look.HintColor}));
        GameObject& right = Child(tutorialObject, "Right" + std::to_string(i), {x, hintY, 0.0f});
        tutorial.Rights.emplace_back(
            &AddSprite(right, Chevron(0.9f, false), look.HintColor, SignOrder, {.Size = 0.4f, .Tint = look.HintColor}));
    }
    GameObject& hint = Child(tutorialObject, "Hint", {0.0f, hintY - 2.2f, 0.0f});
    AddSign(hint, {"BONUSGAME_LANE_HINT", 0.6f, false, look.HintColor});
    // Hidden once its children are built; the manager gets the reference and can show it.
    tutorialObject.SetActive(false);

    GameObject& bannerObject = Child(rig, "ClearBanner");
    auto& bannerText = AddSign(bannerObject, {"BONUSGAME_CLEAR", 1.6f, true, look.ClearColor});
    auto& banner = bannerObject.AddComponent<BonusGameClearTypoEffect>();
    banner.renderer = Engine::Ref<Engine::Renderer>(&bannerText);
    // The banner also waits hidden until the manager needs it.
    bannerObject.SetActive(false);

    // The view's own input: a full-screen start button over the lane pad.
    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "BonusCanvas", 20);
    canvas.Owner().GetTransform().SetParent(&boardObject.GetTransform(), false);
    // Created before the start button, so the button, a later sibling, lies on top and takes the
    // first tap.
    Engine::RectTransform& pad = Engine::RectTransform::Create(scene, "LanePad", &canvas.Rect());
    pad.SetStretch();
    // Fully transparent: the image draws nothing but gives the pad an area that can be touched.
    pad.Owner().AddComponent<Engine::Image>().Tint = Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto& input = pad.Owner().AddComponent<BonusLaneInput>();
    // Copies the board's reference, so it is empty when the ball couldn't be built.
    input.Slider = board.BallSlider_;
    Engine::RectTransform& startRect = Engine::RectTransform::Create(scene, "StartButton", &canvas.Rect());
    startRect.SetStretch();
    startRect.Owner().AddComponent<Engine::Image>().Tint = Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto& start = startRect.Owner().AddComponent<Engine::Button>();

    // Added once the parts it controls exist, since it takes references to nearly all of them.
    auto& manager = root.AddComponent<BonusGameManager>();
    manager.Board = Engine::Ref<BonusGameBoard>(&board);
    // `ball` is null when the template failed, and the manager then holds an empty reference.
    manager.Ball = Engine::Ref<BonusBall>(ball);
    manager.StartButton = Engine::Ref<Engine::Button>(&start);
    manager.ActionText = Engine::Ref<BonusStageActionText>(&sign);
    manager.Tutorial = Engine::Ref<GameObject>(&tutorialObject);
    manager.ClearBanner = Engine::Ref<BonusGameClearTypoEffect>(&banner);
    manager.MuzzleTemplate = names.Muzzles;
    manager.CamShaker = Engine::Ref<CameraShaker>(shake.GetComponent<CameraShaker>());
    manager.CameraEnabler = Engine::Ref<CameraStartEnabler>(shake.GetComponent<CameraStartEnabler>());

    // The coin count at the top of the view.
    GameObject& counterObject = Child(rig, "Earnings", {0.4f, 12.4f, 0.0f});
    // The null term leaves the text to BonusEarningsCounter, which gets this renderer as its
    // Label.
    auto& counterText = AddSign(counterObject, {nullptr, 0.95f, true, look.GoldColor});
    GameObject& coinIcon = Child(counterObject, "Coin", {-2.4f, 0.0f, 0.0f});
    AddSprite(coinIcon, Engine::Sprite::Circle(look.CoinRadius), look.GoldColor, SignOrder,
              {.Size = 0.5f, .Tint = look.GoldColor});
    auto& counter = counterObject.AddComponent<BonusEarningsCounter>();
    // The count comes from the manager, which is why this block stands after it.
    counter.Manager = Engine::Ref<BonusGameManager>(&manager);
    counter.Label = Engine::Ref<Engine::TextRenderer>(&counterText);
    return root;
}

}  // namespace Quorvel
