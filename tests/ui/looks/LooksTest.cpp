// The look tables (item, grade, ability, currency and chapter skins), the
// shipped content's coverage of every enum value by a painted icon, and the
// shared texture cache.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GameTestRuntime.h"
#include "balance/BalanceDataFormat.h"
#include "balance/DataLibrary.h"
#include "ball/BallSkinLibrary.h"
#include "ball/BallTemplates.h"
#include "content/ChapterSkinData.h"
#include "content/ContentDirectory.h"
#include "content/CurrencySkinLibrary.h"
#include "content/ProgressionContent.h"
#include "fx/IconPainter.h"
#include "fx/ProceduralTextures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "progression/AbilitySlotSkinLibrary.h"
#include "progression/BallSkinEffectTemplates.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/ItemSkinLibrary.h"
#include "ui/ChapterEffectTemplates.h"

using namespace Quorvel;

namespace {

// Returns the content file as JSON text for the LoadFromText loaders. A file that cannot be read
// gives an empty object, so the libraries fall back to default skins and the checks on icons
// report the loss.
std::string ContentText(const std::string& relative) {
    const auto doc = ProgressionContent(ContentDirectory::PathOf(relative)).Read();
    return doc ? doc->dump() : std::string("{}");
}

}  // namespace

// Loads a small file with a repeated item, an unknown name and many items left out, then checks
// that the library ends up with exactly one skin per enum value.
TEST(ProgressionItemSkinLibrary, GetFillsKeysTakesTheGradeSkinAndCoversEveryItem) {
    // Only Rare is listed and only its colour is set, so the icon name checked further down has to
    // come from a default.
    const ItemGradeSkinLibrary grades = ItemGradeSkinLibrary::LoadFromText(
        R"({"ItemGradeSkins": [{"ItemGrade": "Rare", "ProperColor": "#0000ff"}]})", "upgradeskins.json");
    const ItemSkinLibrary library = ItemSkinLibrary::LoadFromText(
        R"({"ItemSkins": [
            {"ItemEnum": "KNIFE", "ItemSprite": "Knife", "GradeSkin": "Rare", "ItemNameKey": "MY_KNIFE"},
            {"ItemEnum": "KNIFE", "ItemSprite": "Axe"},
            {"ItemEnum": "NOT_AN_ITEM"},
            {"ItemEnum": "CLOCK", "ItemSprite": "Clock", "SortingOrder": 7}]})",
        "itemskins.json", &grades);

    const ItemSkinData* knife = library.Get(EItem::KNIFE);
    ASSERT_TRUE(knife);
    EXPECT_EQ(knife->ItemSprite, "Knife");  // the first entry wins over the repeat
    EXPECT_EQ(knife->ItemNameKey, "MY_KNIFE");
    // Each key falls back on its own. The entry sets a name key but no description key, so the
    // latter is built from the enum name as ITEM_ + KNIFE + _DETAIL.
    EXPECT_EQ(knife->ItemDescriptionKey, "ITEM_KNIFE_DETAIL");
    EXPECT_EQ(knife->ItemGrade(), EItemGrade::Rare);
    // The colour comes through the grade library: #0000ff becomes 0, 0, 1, and a colour without an
    // alpha part is fully opaque.
    EXPECT_EQ(knife->GradeSkin.ProperColor, Engine::Color(0, 0, 1, 1));
    // Not in the grade file, so it is made from the grade's name: "Grade" + "Rare".
    EXPECT_EQ(knife->GradeSkin.GradeIcon, "GradeRare");

    const ItemSkinData* clock = library.Get(EItem::CLOCK);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->SortingOrder, 7);
    // Compares the three default keys in one go. In the invoke key the item's name comes last,
    // while in the other two it stands in the middle.
    EXPECT_EQ(std::tie(clock->ItemNameKey, clock->ItemDescriptionKey, clock->ItemInvokeConditionKey),
              std::make_tuple(std::string("ITEM_CLOCK_NAME"), std::string("ITEM_CLOCK_DETAIL"),
                              std::string("ITEM_INVOKE_CLOCK")));

    // An item the file lacks still has a skin: default keys, no icon, a white Normal grade.
    EXPECT_EQ(library.ItemSkins.size(), EnumEntries<EItem>().size());
    // The count above holds although the file has four entries: the repeat and the unknown name
    // add nothing, and the items without an entry are filled in. DRILL is one of those.
    const ItemSkinData* drill = library.Get(EItem::DRILL);
    ASSERT_TRUE(drill);
    EXPECT_EQ(drill->ItemNameKey, "ITEM_DRILL_NAME");
    EXPECT_TRUE(drill->ItemSprite.empty());
    EXPECT_EQ(drill->ItemGrade(), EItemGrade::Normal);

    // Sorts a copy, which leaves the order of the loaded library alone. The first and last entries
    // show that the order follows the names, from AXE to WING.
    ItemSkinLibrary sorted = library;
    sorted.SortByNameAscending();
    EXPECT_EQ(sorted.ItemSkins.front().ItemEnum, EItem::AXE);
    EXPECT_EQ(sorted.ItemSkins.back().ItemEnum, EItem::WING);
}

// Each library gets a different kind of damage: text that does not parse, an array where an object
// belongs, a number where a list belongs, and an object without the expected member. All of them
// must still fill every enum value.
TEST(ProgressionSkinLibraries, BrokenFilesStillGiveEveryValueASkin) {
    // Null is accepted for the grade library, so items can be loaded without one.
    const ItemSkinLibrary items = ItemSkinLibrary::LoadFromText("{oops", "itemskins.json", nullptr);
    EXPECT_EQ(items.ItemSkins.size(), EnumEntries<EItem>().size());
    const CurrencySkinLibrary currencies = CurrencySkinLibrary::LoadFromText("[]", "currencyskins.json");
    EXPECT_EQ(currencies.SkinData.size(), EnumEntries<EPayment>().size());
    const AbilitySlotSkinLibrary abilities =
        AbilitySlotSkinLibrary::LoadFromText(R"({"AbilitySlotSkins": 3})", "upgradeskins.json");
    EXPECT_EQ(abilities.AbilitySlotSkinData.size(), EnumEntries<EAbility>().size());
    const ItemGradeSkinLibrary grades = ItemGradeSkinLibrary::LoadFromText("{}", "upgradeskins.json");
    // The pointer has to be checked before the next line reads through it. The cube's name is
    // again a default, "Cube" + "Special".
    ASSERT_TRUE(grades.Get(EItemGrade::Special));
    EXPECT_EQ(grades.Get(EItemGrade::Special)->GradeCube, "CubeSpecial");
}

// Checks the two rules for currencies: the first entry for a payment wins, and a price icon left
// out is copied from the main icon of the same entry.
TEST(ShopCurrencySkinLibrary, GetReturnsTheFirstEntryAndThePriceIconDefaultsToTheMainIcon) {
    const CurrencySkinLibrary library = CurrencySkinLibrary::LoadFromText(
        R"({"SkinData": [{"Payment": "Gem", "MainIcon": "Gem", "TextColor": "#00ff00"},
                         {"Payment": "Gem", "MainIcon": "Coin"},
                         {"Payment": "Gold", "MainIcon": "Coin", "PriceIcon": "CoinPrice"}]})",
        "currencyskins.json");
    const CurrencySkinData* gem = library.Get(EPayment::Gem);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->MainIcon, "Gem");
    // The winning Gem entry has no PriceIcon, so it takes its own MainIcon "Gem". The later Gem
    // entry with "Coin" has no influence.
    EXPECT_EQ(gem->PriceIcon, "Gem");
    EXPECT_EQ(gem->TextColor, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(library.Get(EPayment::Gold)->PriceIcon, "CoinPrice");
    // The file has no RewardedAd entry, so this is a filled-in skin: it exists, but its main icon
    // is empty.
    ASSERT_TRUE(library.Get(EPayment::RewardedAd));
    EXPECT_TRUE(library.Get(EPayment::RewardedAd)->MainIcon.empty());
}

// Every item, grade, ability and payment of the shipped content names icons the painter knows, and each
// item's grade skin is the grade its balance data gives it.
TEST(UILooksContent, EveryValueHasASkinWithAKnownIcon) {
    // The grades are loaded first because the item library takes a pointer to them to resolve each
    // item's GradeSkin.
    const ItemGradeSkinLibrary grades =
        ItemGradeSkinLibrary::LoadFromText(ContentText("progression/upgradeskins.json"), "upgradeskins.json");
    const ItemSkinLibrary items =
        ItemSkinLibrary::LoadFromText(ContentText("progression/itemskins.json"), "itemskins.json", &grades);
    const AbilitySlotSkinLibrary abilities =
        AbilitySlotSkinLibrary::LoadFromText(ContentText("progression/upgradeskins.json"), "upgradeskins.json");
    const CurrencySkinLibrary currencies =
        CurrencySkinLibrary::LoadFromText(ContentText("progression/currencyskins.json"), "currencyskins.json");
    ContentErrors errors;
    const ItemDataLibrary balance =
        LoadItemDataLibrary(ContentDirectory::PathOf("balance/items.json"), "balance/items.json", errors);

    // The names are gathered first and checked in one loop at the end. Each is stored with its
    // owner, so a failure can say which value names the unknown icon.
    std::vector<std::pair<std::string, std::string>> icons;  // (what, icon name)
    std::set<std::string> itemIcons;
    for (const auto& e : EnumEntries<EItem>()) {
        const ItemSkinData* skin = items.Get(e.value);
        ASSERT_TRUE(skin) << e.name;
        icons.emplace_back(std::string(e.name), skin->ItemSprite);
        itemIcons.insert(skin->ItemSprite);
        // An item without balance data is passed over here. The grades are compared only where
        // both sides know the item.
        if (const ItemDataParent* data = balance.Get(e.value)) {
            EXPECT_EQ(skin->ItemGrade(), data->Grade) << e.name << " shows another grade than it has";
        }
    }
    // The set merges equal names, so its size matches the number of items only when each item has
    // a different icon.
    EXPECT_EQ(itemIcons.size(), EnumEntries<EItem>().size()) << "two items share an icon";
    for (const auto& e : EnumEntries<EItemGrade>()) {
        const ItemGradeSkinData* skin = grades.Get(e.value);
        ASSERT_TRUE(skin) << e.name;
        icons.emplace_back(std::string(e.name) + " badge", skin->GradeIcon);
        icons.emplace_back(std::string(e.name) + " cube", skin->GradeCube);
    }
    for (const auto& e : EnumEntries<EAbility>()) {
        const AbilitySlotSkinData* skin = abilities.Get(e.value);
        ASSERT_TRUE(skin) << e.name;
        icons.emplace_back(std::string(e.name), skin->AbilityIcon);
    }
    for (const auto& e : EnumEntries<EPayment>()) {
        const CurrencySkinData* skin = currencies.Get(e.value);
        ASSERT_TRUE(skin) << e.name;
        icons.emplace_back(std::string(e.name) + " main", skin->MainIcon);
        icons.emplace_back(std::string(e.name) + " price", skin->PriceIcon);
    }
    // The check does not stop at the first failure, so one run lists every unknown icon.
    for (const auto& [what, icon] : icons)
        EXPECT_TRUE(IconPainter::Has(icon)) << what << " names icon '" << icon << "'";
}

// Collects the background tile and two colours of each chapter in sets, which shrink when two
// chapters agree. Along the way it looks up every effect name in a registry filled from the
// shipped particle file.
TEST(UILooksContent, EveryChapterHasItsOwnLookAndItsEffectsExist) {
    const ChapterSkinLibrary skins = ChapterSkinLibrary::LoadFromFile(ContentDirectory::PathOf("chapters/skins.json"));
    Engine::TemplateRegistry registry;
    RegisterChapterEffectTemplates(registry, ContentDirectory::PathOf("library/particles.json"));
    std::set<std::string> tiles, enemyColors, gridColors;
    for (const auto& e : EnumEntries<EChapter>()) {
        const ChapterSkinData* skin = skins.Get(e.value);
        ASSERT_TRUE(skin) << e.name;
        tiles.insert(std::string(EnumName(skin->BackgroundTile)));
        // Turns a colour into text for the set. Each channel is written with six decimals, so the
        // joined text stays unambiguous. Alpha is left out, so colours that differ only in alpha
        // count as equal.
        const auto key = [](Engine::Color c) {
            return std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b);
        };
        enemyColors.insert(key(skin->EnemyBodyColor));
        gridColors.insert(key(skin->BackGridColor));
        // Each field is a list of template names, since a break can have alternatives. An empty
        // list fails by itself, because the inner loop would have nothing to check.
        for (const auto* list : {&skin->ArmorFragtileParticleTemplate, &skin->LayerExplodeParticleTemplate,
                                 &skin->CoreExplodeParticleTemplate}) {
            EXPECT_FALSE(list->empty()) << e.name << " lacks a break effect";
            for (const std::string& name : *list) EXPECT_TRUE(registry.Has(name)) << e.name << ": " << name;
        }
    }
    const std::size_t chapters = EnumEntries<EChapter>().size();
    // One tile, enemy colour and grid colour per chapter means that no two chapters share any of
    // the three.
    EXPECT_EQ(tiles.size(), chapters);
    EXPECT_EQ(enemyColors.size(), chapters);
    EXPECT_EQ(gridColors.size(), chapters);
}

// Looks up the effect templates of every ball skin, then reduces each look to a text key and
// expects as many keys as skins.
TEST(UILooksContent, BallSkinsLookApartAndTheirEffectsExist) {
    const BallSkinLibrary skins = BallSkinLibrary::LoadFromFile(ContentDirectory::PathOf("progression/ballskins.json"));
    Engine::TemplateRegistry registry;
    RegisterBallTemplates(registry);
    RegisterBallSkinEffectTemplates(registry, ContentDirectory::PathOf("progression/ballskins.json"));
    std::set<std::string> looks;
    for (const BallSkinData& skin : skins.BallSkins) {
        const BallSkinLook& look = skin.Look;
        for (const std::string* name :
             {&look.BodyEmitParticleTemplate, &look.BodyEffectParticleTemplate, &look.GlowBaseParticleTemplate,
              &look.TailParticleTemplate, &look.TailGlowParticleTemplate, &look.OffInnerParticleTemplate,
              &look.OffGlowParticleTemplate}) {
            // An empty name means that the look has no such effect, which is allowed. Only names
            // that are filled in must be registered.
            if (!name->empty()) {
                EXPECT_TRUE(registry.Has(*name)) << EnumName(skin.BallName) << ": " << *name;
            }
        }
        // Must stop the test when it is missing, because the lines below read through it.
        ASSERT_TRUE(look.BodyOnStateSprite);
        const Engine::Color c = look.BodyOnStateSprite->GlowColor;
        // The key joins shape kind, number of points, glow colour and tail template. Point
        // positions are not part of it, so two outlines with five points each need another glow or
        // tail to count as different.
        looks.insert(std::to_string(static_cast<int>(look.BodyOnStateSprite->Shape.Kind)) + "/" +
                     std::to_string(look.BodyOnStateSprite->Shape.Points.size()) + "/" + std::to_string(c.r) +
                     std::to_string(c.g) + std::to_string(c.b) + "/" + look.TailParticleTemplate);
    }
    EXPECT_EQ(looks.size(), skins.BallSkins.size()) << "two ball skins look the same";
}

// Counts paint calls and live device textures to show that the cache paints a key once, and that
// destroying its scene object frees what it held.
TEST(UIProceduralTextures, PaintsEachKeyOnceAndGivesTheTexturesBackWithItsScene) {
    GameTestRuntime runtime;
    auto device = std::make_unique<Engine::NullRenderDevice>();
    // The device is moved into the render system on the next line, which leaves the unique_ptr
    // empty. This raw pointer keeps the counters readable for as long as the runtime lives.
    Engine::NullRenderDevice* null = device.get();
    runtime.AddSystem<Engine::RenderSystem>(std::move(device));
    // Taken before the first Get, so the later counts can be compared with this baseline.
    const int baked = null->LiveTextures();  // the render system's own textures

    int paints = 0;
    const auto paint = [&paints] {
        ++paints;
        return IconPainter::Paint("Clock", 16);
    };
    const Engine::TextureId first = ProceduralTextures::Get("Icon.Test", paint);
    EXPECT_NE(first, 0u);
    // The same key returns the stored id without painting. That is why three calls to Get lead to
    // only two paints.
    EXPECT_EQ(ProceduralTextures::Get("Icon.Test", paint), first);
    EXPECT_NE(ProceduralTextures::Get("Icon.Other", paint), first);
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(ProceduralTextures::Count(), 2);
    EXPECT_EQ(null->LiveTextures(), baked + 2);

    // The cache lives on a scene object with this name. A frame is run after Destroy before the
    // counts are read, and then both the device and the cache must be back where they started.
    runtime.GetScene().Find("ProceduralTextures")->Destroy();
    runtime.RunFrame();
    EXPECT_EQ(null->LiveTextures(), baked);
    EXPECT_EQ(ProceduralTextures::Count(), 0);
}

TEST(UIIconPainter, AnUnknownNameStillPaintsAPicture) {
    EXPECT_FALSE(IconPainter::Has("NoSuchIcon"));
    const PixelCanvas canvas = IconPainter::Paint("NoSuchIcon", 32);
    int opaque = 0;
    // Pixels are four bytes each with alpha last, so pixel 2 has its alpha at byte 2 * 4 + 3 = 11.
    // A pixel counts as opaque when that byte is above 128.
    for (int i = 0; i < canvas.Width() * canvas.Height(); ++i) opaque += canvas.Data()[i * 4 + 3] > 128 ? 1 : 0;
    EXPECT_GT(opaque, 0);
    // Without a render device the sprite falls back to a flat shape instead of a dead texture.
    EXPECT_EQ(IconPainter::Sprite("Clock").shape, Engine::UISprite::Shape::Rect);
}
