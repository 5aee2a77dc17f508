// Renders the painted icons, the chapter back tiles, the chapters' break
// effects and the ball skins offscreen and writes one PNG of each sheet: a
// quick look at the neon style of every icon, pattern, effect and skin.
//   looks_shot OUT_DIR

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameTestRuntime.h"
#include "ShotFiles.h"
#include "ball/BallSkinLibrary.h"
#include "ball/BallTemplates.h"
#include "ball/BallViewer.h"
#include "content/ChapterSkinData.h"
#include "content/ContentDirectory.h"
#include "fx/IconPainter.h"
#include "fx/ProceduralTextures.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "progression/BallSkinEffectTemplates.h"
#include "types/EChapter.h"
#include "types/EnumNames.h"
#include "ui/ChapterEffectTemplates.h"

using namespace Quorvel;
using namespace Quorvel::ViewBuilderKit;

namespace {}  // namespace

// Draws four sheets one after another in a single scene: icons, tiles, break effects and ball
// skins. Each sheet first switches off what the last one left, so the order of the blocks matters.
// The exit code is 2 without an output folder, 1 when rendering cannot start or a sheet cannot be
// saved, and 0 once all four are written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: looks_shot OUT_DIR\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);

    GameTestRuntime rt;
    Engine::RenderSystem* renderSystem = Testing::AddOffscreenRender(rt);
    if (!renderSystem) return 1;
    Engine::RenderSystem& render = *renderSystem;
    rt.AddSystem<Engine::UISystem>();
    rt.SetScreenSize(Testing::ShotWidth, Testing::ShotHeight);
    Engine::Scene& scene = rt.GetScene();
    scene.CreateObject("Camera").AddComponent<Engine::Camera>();
    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "Canvas");
    Box(scene, "Back", &canvas.Rect(), Center, {}, {1440, 2960}, Engine::UISprite::Flat(), Palette::Night);

    // Icons: five to a row, tintable ones in the interface's accent colours.
    const Engine::Color accents[] = {Palette::Cyan, Palette::Magenta, Palette::Gold, Palette::Lime, Palette::Gem};
    const auto& names = IconPainter::Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Column is i % 5 and row is i / 5. Icon 7 lands in column 2 of row 1, so x = -560 + 560 =
        // 0 and y = 1320 - 265 = 1055.
        const float x = -560.0f + 280.0f * static_cast<float>(i % 5);
        const float y = 1320.0f - 265.0f * static_cast<float>(i / 5);
        Box(scene, "Cell", &canvas.Rect(), Center, {x, y}, {250, 250}, Engine::UISprite::Rounded(30), Palette::Panel);
        // The offsets keep both parts inside the 250-unit cell. The icon spans +111 to -79 around
        // the cell's centre, and the 40-unit label at -104 spans -84 to -124, so they do not
        // overlap.
        Engine::Image& icon = Box(scene, names[i], &canvas.Rect(), Center, {x, y + 16}, {190, 190},
                                  IconPainter::Sprite(names[i]), Engine::Color::White());
        // Icons that are not tintable keep the white set above. The accent follows the column, so
        // tintable icons in one column share a colour.
        if (IconPainter::IsTintable(names[i])) icon.Tint = accents[i % 5];
        Label(scene, "Name", &canvas.Rect(), Center, {x, y - 104}, {250, 40}, names[i], 26, Palette::TextDim);
    }
    rt.RunFrames(2);
    if (!Testing::SaveFrame(rt, render, out / "icons.png")) return 1;

    // Back tiles, one band per pattern.
    for (Engine::Transform* child : canvas.Owner().GetTransform().Children()) child->Owner().SetActive(false);
    // The loop above switched off every child of the canvas, the first backdrop included, so this
    // sheet needs its own.
    Box(scene, "Back", &canvas.Rect(), Center, {}, {1440, 2960}, Engine::UISprite::Flat(), Palette::Night);
    const auto& patterns = EnumEntries<ETilePattern>();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // Bands are 290 high on a pitch of 320, which leaves a gap of 30 between them. Band 3 is
        // centred at 1300 - 960 = 340.
        const float y = 1300.0f - 320.0f * static_cast<float>(i);
        const ETilePattern pattern = patterns[i].value;
        // The texture is cached under the pattern's name, so each pattern needs a key of its own.
        // The painter captures the pattern by value and does not depend on the loop variable.
        const Engine::TextureId id = ProceduralTextures::Get(
            "Tile." + std::string(patterns[i].name), [pattern] { return ChapterSkinTextures::TilePixels(pattern); });
        Engine::Image& tile = Box(scene, "Tile", &canvas.Rect(), Center, {0, y}, {1400, 290},
                                  Engine::UISprite::FromTexture(id, {128, 128}), WithAlpha(accents[i % 5], 0.6f));
        // Repeating a 180-unit tile over 1400 by 290 shows about 7.8 copies across and 1.6 down,
        // so the joins between tiles can be judged both ways.
        tile.Type = Engine::Image::ImageType::Tiled;
        tile.TileSize = {180, 180};
        Label(scene, "Name", &canvas.Rect(), Center, {0, y}, {600, 80}, std::string(patterns[i].name), 56,
              Palette::Text, true);
    }
    rt.RunFrames(2);
    if (!Testing::SaveFrame(rt, render, out / "tiles.png")) return 1;

    // Break effects: a row per chapter (armor, layer, core and the alternatives), a moment after they burst.
    for (Engine::Transform* child : canvas.Owner().GetTransform().Children()) child->Owner().SetActive(false);
    // Has the templates in place before the loop asks for them by name. Without this step the Has
    // check would skip these effects and the sheet would lack them.
    RegisterChapterEffectTemplates(rt.Templates());
    const auto& chapters = EnumEntries<EChapter>();
    const char* kinds[] = {"Armor", "Layer", "Core", "LayerShards", "CoreRing"};
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        for (std::size_t k = 0; k < std::size(kinds); ++k) {
            // The name uses the chapter's position in the enum table, not its enum name, for
            // example "Effect.Ch2.Core" for the third entry.
            const std::string name = "Effect.Ch" + std::to_string(c) + "." + kinds[k];
            // A chapter need not have every kind. A missing one leaves its slot empty, and the
            // columns stay aligned because the position comes from k.
            if (!rt.Templates().Has(name)) continue;
            // These are world units, not canvas units. Chapter 1 with kind 3 stands at x = -5.6 +
            // 8.4 = 2.8 and y = 12 - 4 = 8.
            const Engine::Vec3 at{-5.6f + 2.8f * static_cast<float>(k), 12.0f - 4.0f * static_cast<float>(c), 0.0f};
            if (Engine::GameObject* fx = Engine::Instantiate(name, nullptr, at)) {
                if (auto* particle = fx->GetComponent<Engine::ParticleEffect>()) particle->Play(true);
            }
        }
    }
    rt.RunFrames(9);
    if (!Testing::SaveFrame(rt, render, out / "effects.png")) return 1;

    // Ball skins: every skin's body and effects in the on look, three to a row, drifting right so tails show.
    const std::vector<Engine::GameObject*> roots = rt.GetScene().Roots();
    // The effects are root objects outside the canvas, so hiding canvas children does not reach
    // them. The camera must stay on for the next picture, and the canvas may stay because its
    // children are already off.
    for (Engine::GameObject* root : roots) {
        if (!root->GetComponent<Engine::Camera>() && !root->GetComponent<Engine::Canvas>()) root->SetActive(false);
    }
    RegisterBallTemplates(rt.Templates());
    // The effect templates and the skin library below are read from the same file, so the template
    // names in a look and the registered ones come from the same data.
    RegisterBallSkinEffectTemplates(rt.Templates(), ContentDirectory::PathOf("progression/ballskins.json"));
    const BallSkinLibrary skins = BallSkinLibrary::LoadFromFile(ContentDirectory::PathOf("progression/ballskins.json"));
    std::vector<Engine::Transform*> balls;
    for (std::size_t i = 0; i < skins.BallSkins.size(); ++i) {
        // Three columns 4.8 apart and rows 4.4 apart. Skin 4 stands at x = -4.8 + 4.8 = 0 and y =
        // 11.5 - 4.4 = 7.1.
        const Engine::Vec3 at{-4.8f + 4.8f * static_cast<float>(i % 3), 11.5f - 4.4f * static_cast<float>(i / 3), 0};
        Engine::GameObject& ball = scene.CreateObject(std::string(EnumName(skins.BallSkins[i].BallName)));
        ball.GetTransform().SetPosition(at);
        ball.GetTransform().SetLocalScale({1.6f, 1.6f, 1.0f});
        // The body is a child of the ball, so it follows the drift below and takes on the ball's
        // 1.6 scale.
        Engine::GameObject& body = scene.CreateObject("Body", &ball.GetTransform());
        auto& viewer = ball.AddComponent<BallViewer>();
        // The viewer is handed its renderer here, before Setup is asked to apply the look.
        viewer.Body = Engine::Ref<Engine::SpriteRenderer>(&body.AddComponent<Engine::SpriteRenderer>());
        viewer.Body->SortingOrder = 50;
        viewer.Setup(skins.LookOf(skins.BallSkins[i].BallName), true);
        balls.push_back(&ball.GetTransform());
    }
    for (int f = 0; f < 30; ++f) {
        // Thirty steps of 0.05 move each ball 1.5 units, well short of the 4.8 between columns.
        // The move comes before each frame, so the effects are updated with the ball already at
        // its new place.
        for (Engine::Transform* ball : balls) ball->SetPosition(ball->Position() + Engine::Vec3{0.05f, 0.0f, 0.0f});
        rt.RunFrame();
    }
    return Testing::SaveFrame(rt, render, out / "ballskins.png") ? 0 : 1;
}
