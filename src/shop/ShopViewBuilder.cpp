/*
 * Assembles the shop page in code and wires it to ShopManager along the way. BuildShopView creates
 * the manager and the two timers first, because the section functions store the buttons and texts
 * they make in the manager's fields. Sections sit at fixed offsets from the top of the page and
 * share the helpers for tiles, chest pictures and price buttons. The free chests get several
 * overlapping looks, all built hidden, and a time element on each tile receives the references to
 * them. The one click listener added here is the back button's; the offers' buttons are only
 * handed over.
 */
#include "shop/ShopViewBuilder.h"

#include <string>

#include "content/CurrencySkinLibrary.h"
#include "content/Library.h"
#include "framework/TextFormats.h"
#include "fx/IconPainter.h"
#include "fx/ViewBuilderKit.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIFlow.h"
#include "progression/DailyBoxTimeElement.h"
#include "progression/DailyTimerController.h"
#include "progression/ItemBoxResultController.h"
#include "shop/AdBoxTimeElement.h"
#include "shop/AdTimerController.h"
#include "shop/ShopManager.h"
#include "types/EPayment.h"
#include "ui/LobbyViewBuilder.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Vec2;

namespace {

// The page does not measure its content. The gold row is placed at -1620 and is 460 tall, so
// another section below it needs a larger value here.
constexpr float PageHeight = 2150.0f;
// Three tiles of 420 stand 450 apart in a row 1360 wide, which leaves gaps of 30 and outer edges
// at -660 and 660. The two free tiles of 640 at -340 and 340 reach the same outer edges with a gap
// of 40. Changing a width means changing the x positions in the section functions too.
constexpr Vec2 PaidChestSize{420, 560};
constexpr Vec2 FreeChestSize{640, 560};
constexpr Vec2 PackSize{420, 460};

Engine::RectTransform* RectOf(Engine::Component& c) {
    return c.Owner().GetComponent<Engine::RectTransform>();
}

// The skin library's colour wins when the library is loaded and has an entry for the payment.
// Otherwise Gem gets the gem colour and every other payment, RewardedAd included, falls back to
// gold.
Engine::Color PaymentColor(EPayment payment) {
    if (Library::Has<CurrencySkinLibrary>()) {
        if (const CurrencySkinData* skin = Library::CurrencySkin().Get(payment)) return skin->TextColor;
    }
    return payment == EPayment::Gem ? Palette::Gem : Palette::Gold;
}

// Picks the entry's PriceIcon for buttons when `price` is true and its MainIcon for the wallet
// when false. With no library or no entry it returns a plain circle, so the caller still has
// something to draw.
Engine::UISprite PaymentIcon(EPayment payment, bool price) {
    if (Library::Has<CurrencySkinLibrary>()) {
        if (const CurrencySkinData* skin = Library::CurrencySkin().Get(payment))
            return IconPainter::Sprite(price ? skin->PriceIcon : skin->MainIcon);
    }
    return Engine::UISprite::Circle();
}

// A chest drawn from panels: body, lid band and lock in the chest's colour.
void ChestPicture(Engine::Scene& scene, Engine::RectTransform* parent, Vec2 at, float scale, Engine::Color color) {
    // Each size, offset and corner radius is multiplied by `scale`, so the parts keep their
    // proportions. At scale 1 the body spans y -95 to 35 and the lid 20 to 90; the band, 13 to 27,
    // lies across the place where they overlap.
    Engine::RectTransform& chest = Element(scene, "ChestPicture", parent, Center, at, Vec2{240, 200} * scale);
    Engine::Image& glow = Box(scene, "Glow", &chest, Center, {}, Vec2{300, 260} * scale, Engine::UISprite::Circle(),
                              WithAlpha(color, 0.18f));
    glow.Blend = Engine::BlendMode::Additive;
    // The picture is decoration: this part and the four below ignore raycasts, so they don't catch
    // taps or drags meant for what lies behind them.
    glow.RaycastTarget = false;
    Box(scene, "Body", &chest, Center, Vec2{0, -30} * scale, Vec2{230, 130} * scale,
        Engine::UISprite::Rounded(18 * scale), WithAlpha(color, 0.85f))
        .RaycastTarget = false;
    Box(scene, "Lid", &chest, Center, Vec2{0, 55} * scale, Vec2{240, 70} * scale, Engine::UISprite::Rounded(26 * scale),
        color)
        .RaycastTarget = false;
    Box(scene, "Band", &chest, Center, Vec2{0, 20} * scale, Vec2{240, 14} * scale, Engine::UISprite::Flat(),
        WithAlpha(Palette::Night, 0.7f))
        .RaycastTarget = false;
    Box(scene, "Lock", &chest, Center, Vec2{0, 10} * scale, Vec2{44, 54} * scale, Engine::UISprite::Rounded(10 * scale),
        Palette::Text)
        .RaycastTarget = false;
}

// A buy button showing the price with the currency's icon; named after the offer so a player's finger finds it.
Engine::Button& PriceButton(Engine::Scene& scene, Engine::RectTransform* parent, const char* name, EPayment payment,
                            int price, Vec2 at, float width) {
    const Engine::Color color = PaymentColor(payment);
    // The button's own caption stays empty because icon and number are separate children, placed
    // side by side.
    Engine::Button& button = NeonButton(scene, name, parent, Bottom, at, {width, 120}, "", color, false, 52);
    // The icon and the price meet without overlapping at any width. For 340 the icon is centred at
    // -100 and ends at -65; the label is 190 wide, centred at 30, and starts at -65. Keep the 70,
    // 30 and 150 in step when changing one of them.
    Engine::Image& icon = Box(scene, "CurrencyIcon", RectOf(button), Center, {-width * 0.5f + 70, 0}, {70, 70},
                              PaymentIcon(payment, true), Engine::Color::White());
    icon.RaycastTarget = false;
    Label(scene, "Price", RectOf(button), Center, {30, 0}, {width - 150, 100}, TextFormats::ToGroupedNumber(price), 52,
          color, true);
    return button;
}

// Both members refer to the same scene object: `body` is the rect of `panel`, used as the parent
// for the tile's content. They are references, so a Tile must not outlive its panel.
struct Tile {
    Engine::Image& panel;
    Engine::RectTransform& body;
};

// `name` becomes the scene object's name, while `titleTerm` is a text key that goes through Term.
// The title is 40 narrower than the tile, so it keeps 20 clear on each side.
Tile OfferTile(Engine::Scene& scene, Engine::RectTransform* row, const std::string& name, Vec2 at, Vec2 size,
               Engine::Color accent, const std::string& titleTerm) {
    Engine::Image& panel = NeonPanel(scene, name, row, Center, at, size, accent, 40);
    Term(scene, "Title", &panel.Rect(), Top, {0, -60}, {size.x - 40, 80}, titleTerm, 44, accent, true);
    return {panel, panel.Rect()};
}

// The underline is placed 60 below the title's own offset, so `y` moves both together.
void SectionTitle(Engine::Scene& scene, Engine::RectTransform* page, const char* term, float y, Engine::Color accent) {
    Term(scene, "SectionTitle", page, Top, {0, y}, {1300, 90}, term, 58, accent, true);
    Box(scene, "SectionLine", page, Top, {0, y - 60}, {1200, 4}, Engine::UISprite::Flat(), WithAlpha(accent, 0.5f))
        .RaycastTarget = false;
}

// Builds one pill each for gold and gems from the same loop; index 0 is gold and index 1 is gems
// in every choice below.
void BuildWallet(Engine::Scene& scene, Engine::RectTransform* view, ShopManager& shop) {
    Engine::RectTransform& bar = Element(scene, "Wallet", view, Top, {0, -40}, {1360, 150});
    for (int i = 0; i < 2; ++i) {
        const EPayment payment = i == 0 ? EPayment::Gold : EPayment::Gem;
        const Engine::Color accent = PaymentColor(payment);
        // The pills are 400 wide and 440 apart, leaving 40 between them. The coloured box is only
        // a rim: the inner panel of 392 by 96 covers all but 4 on each side, and both radii are
        // half their box's height, which gives round ends.
        Engine::Image& pill = Box(scene, i == 0 ? "Gold" : "Gem", &bar, {0.0f, 0.5f}, {230.0f + i * 440.0f, 0},
                                  {400, 104}, Engine::UISprite::Rounded(52), WithAlpha(accent, 0.85f));
        Box(scene, "Inner", &pill.Rect(), Center, {}, {392, 96}, Engine::UISprite::Rounded(48), Palette::Panel);
        Box(scene, "Icon", &pill.Rect(), {0.0f, 0.5f}, {56, 0}, {84, 84}, PaymentIcon(payment, false),
            Engine::Color::White());
        Engine::Text& amount =
            Label(scene, "Amount", &pill.Rect(), Center, {36, 0}, {280, 90}, "0", 54, Palette::Text, true);
        // Right alignment keeps the last digit in place as the amount grows or shrinks.
        amount.Alignment = Engine::TextAnchor::MiddleRight;
        (i == 0 ? shop.GoldText : shop.GemText) = Engine::Ref<Engine::Text>(&amount);
    }
}

void BuildPaidChests(Engine::Scene& scene, Engine::RectTransform* page, ShopManager& shop) {
    SectionTitle(scene, page, "SHOP_SECTION_CHESTS", -80, Palette::Cyan);
    Engine::Button& info =
        NeonButton(scene, "RandomBoxInfoButton", page, Top, {560, -80}, {110, 110}, "", Palette::Cyan, false);
    Label(scene, "Mark", RectOf(info), Center, {}, {110, 110}, "?", 64, Palette::Cyan, true);
    // The odds button is handed to the manager like the offers' buttons; no listener is attached
    // to it here.
    shop.RandomBoxInfoButton = Engine::Ref<Engine::Button>(&info);

    Engine::RectTransform& row = Element(scene, "PaidChests", page, Top, {0, -180}, {1360, PaidChestSize.y});
    // One row of the table describes one tile. `field` is a pointer to a ShopManager member and
    // says which button reference the finished button goes into, so the loop needs no branch per
    // offer for the wiring.
    struct Offer {
        const char* tile;
        const char* term;
        const char* button;
        EPayment payment;
        int price;
        Engine::Color color;
        Engine::Ref<Engine::Button> ShopManager::*field;
    };
    // Prices are taken from ShopManager's constants, so the labels follow when those change. The
    // order of the rows is the order from left to right.
    const Offer offers[] = {
        {"GemChestTile", "SHOP_GEM_CHEST", "GemChestSingleButton", EPayment::Gem, ShopManager::GemChestPrice,
         Palette::Gem, &ShopManager::GemChestSingleButton},
        {"GemChestTenTile", "SHOP_GEM_CHEST_TEN", "GemChestTenTimesButton", EPayment::Gem,
         ShopManager::GemChestTenPrice, Palette::Magenta, &ShopManager::GemChestTenTimesButton},
        {"GoldChestTile", "SHOP_GOLD_CHEST", "GoldChestButton", EPayment::Gold, ShopManager::GoldChestPrice,
         Palette::Gold, &ShopManager::GoldChestButton},
    };
    // Tile centres run -450, 0, 450. A fourth row in the table would land at 900, outside the 1360
    // wide row, whose half width is 680.
    float x = -450.0f;
    for (const Offer& offer : offers) {
        Tile tile = OfferTile(scene, &row, offer.tile, {x, 0}, PaidChestSize, offer.color, offer.term);
        ChestPicture(scene, &tile.body, {0, 60}, 1.0f, offer.color);
        // The member pointer doubles as the identity of the ten-chest offer; only that tile gets
        // the "x10" badge and the promise line above its button.
        if (offer.field == &ShopManager::GemChestTenTimesButton) {
            Engine::Image& badge = Box(scene, "Times", &tile.body, Center, {120, -10}, {120, 70},
                                       Engine::UISprite::Rounded(35), Palette::Night);
            Label(scene, "Count", &badge.Rect(), Center, {}, {120, 70}, "x10", 48, Palette::Text, true);
            Term(scene, "Promise", &tile.body, Bottom, {0, 170}, {PaidChestSize.x - 30, 50}, "SHOP_TEN_PROMISE", 32,
                 Palette::Gold, true);
        }
        shop.*offer.field = Engine::Ref<Engine::Button>(
            &PriceButton(scene, &tile.body, offer.button, offer.payment, offer.price, {0, 40}, 340));
        x += 450.0f;
    }
}

// A look of a free chest's button: a named, non-tappable panel with a caption, or the tappable button itself.
Engine::GameObject& Look(Engine::Scene& scene, Engine::RectTransform* tile, const char* name, const char* term,
                         Engine::Color accent) {
    // The face has the position and size of the real buttons, {0, 50} and 520 by 150, so changing
    // from one look to another doesn't shift anything on the tile.
    Engine::Image& face =
        Box(scene, name, tile, Bottom, {0, 50}, {520, 150}, Engine::UISprite::Rounded(75), WithAlpha(accent, 0.18f));
    face.RaycastTarget = false;
    // The caption sits 28 above the centre and covers y -2 to 58. That leaves room for a second
    // line at -32, from -62 to -2, which the counter and timer looks add.
    Term(scene, "Caption", &face.Rect(), Center, {0, 28}, {500, 60}, term, 40, accent, true);
    // Every look starts hidden. They lie on top of each other, so no more than one per tile should
    // be active at a time.
    face.Owner().SetActive(false);
    return face.Owner();
}

// Each tile carries its own time element, which gets the timer controller, the looks and the texts
// to fill. The manager receives the real button and the time element, so both sides refer to the
// same objects.
void BuildFreeChests(Engine::Scene& scene, Engine::RectTransform* page, ShopManager& shop,
                     DailyTimerController& dailyTimer, AdTimerController& adTimer) {
    SectionTitle(scene, page, "SHOP_SECTION_FREE", -800, Palette::Lime);
    Engine::RectTransform& row = Element(scene, "FreeChests", page, Top, {0, -900}, {1360, FreeChestSize.y});

    // The daily chest: thinking, no internet, runs counted, opened (the countdown to midnight) or ready.
    Tile daily = OfferTile(scene, &row, "DailyChestTile", {-340, 0}, FreeChestSize, Palette::Lime, "SHOP_DAILY_CHEST");
    ChestPicture(scene, &daily.body, {0, 50}, 1.0f, Palette::Lime);
    auto& dailyLooks = daily.body.Owner().AddComponent<DailyBoxTimeElement>();
    dailyLooks.TimerController = Engine::Ref<DailyTimerController>(&dailyTimer);
    dailyLooks.ThinkEmoji = Engine::Ref<Engine::GameObject>(
        &Look(scene, &daily.body, "DailyConnecting", "SHOP_CONNECTING", Palette::TextDim));
    dailyLooks.NoInternet = Engine::Ref<Engine::GameObject>(
        &Look(scene, &daily.body, "DailyNoInternet", "SHOP_NO_INTERNET", Palette::Warning));
    Engine::GameObject& counter = Look(scene, &daily.body, "DailyCounter", "SHOP_DAILY_RUNS", Palette::TextDim);
    // The text is a child of its look, so it appears and disappears with it and needs no switching
    // of its own. The rest timer below is built the same way.
    dailyLooks.CounterTMP =
        Engine::Ref<Engine::Text>(&Label(scene, "DailyCount", counter.GetComponent<Engine::RectTransform>(), Center,
                                         {0, -32}, {500, 60}, "", 46, Palette::Text, true));
    dailyLooks.FakeButtonWithCounter = Engine::Ref<Engine::GameObject>(&counter);
    Engine::GameObject& waiting = Look(scene, &daily.body, "DailyWaiting", "SHOP_DAILY_NEXT", Palette::TextDim);
    dailyLooks.RestTimerTMP =
        Engine::Ref<Engine::Text>(&Label(scene, "DailyRest", waiting.GetComponent<Engine::RectTransform>(), Center,
                                         {0, -32}, {500, 60}, "", 46, Palette::Text, true));
    dailyLooks.FakeButtonWithTimer = Engine::Ref<Engine::GameObject>(&waiting);
    // The button has two lines of its own, the caption at 26 and the remaining time at -36, so the
    // built-in caption is left empty.
    Engine::Button& open =
        NeonButton(scene, "DailyChestButton", &daily.body, Bottom, {0, 50}, {520, 150}, "", Palette::Lime, true, 52);
    Term(scene, "Caption", RectOf(open), Center, {0, 26}, {500, 64}, "SHOP_DAILY_OPEN", 50, Palette::Night, true);
    dailyLooks.AllowTimerTMP = Engine::Ref<Engine::Text>(
        &Label(scene, "DailyLeft", RectOf(open), Center, {0, -36}, {500, 50}, "", 36, Palette::Night));
    // Hidden like the other looks, although it is a real button; the time element gets its object
    // and the manager its Button component.
    open.Owner().SetActive(false);
    dailyLooks.ConfirmButtonWithTimer = Engine::Ref<Engine::GameObject>(&open.Owner());
    shop.DailyChestButton = Engine::Ref<Engine::Button>(&open);
    shop.DailyChestButtonHandler = Engine::Ref<DailyBoxTimeElement>(&dailyLooks);

    // The advertisement chest: thinking, no internet, cooling down ("mm:ss") or ready to watch.
    Tile ad = OfferTile(scene, &row, "AdChestTile", {340, 0}, FreeChestSize, Palette::Magenta, "SHOP_AD_CHEST");
    ChestPicture(scene, &ad.body, {0, 50}, 1.0f, Palette::Magenta);
    // Same pattern as the daily tile with one look fewer, since there are no runs to count:
    // connecting, no internet, cooling down and the watch button.
    auto& adLooks = ad.body.Owner().AddComponent<AdBoxTimeElement>();
    adLooks.TimerController = Engine::Ref<AdTimerController>(&adTimer);
    adLooks.ThinkEmoji =
        Engine::Ref<Engine::GameObject>(&Look(scene, &ad.body, "AdConnecting", "SHOP_CONNECTING", Palette::TextDim));
    adLooks.NoInternet =
        Engine::Ref<Engine::GameObject>(&Look(scene, &ad.body, "AdNoInternet", "SHOP_NO_INTERNET", Palette::Warning));
    Engine::GameObject& cooling = Look(scene, &ad.body, "AdCoolDown", "SHOP_AD_NEXT", Palette::TextDim);
    adLooks.TimerTMP = Engine::Ref<Engine::Text>(&Label(scene, "AdRest", cooling.GetComponent<Engine::RectTransform>(),
                                                        Center, {0, -32}, {500, 60}, "", 46, Palette::Text, true));
    adLooks.FakeButtonWithTimer = Engine::Ref<Engine::GameObject>(&cooling);
    Engine::Button& watch =
        NeonButton(scene, "AdChestButton", &ad.body, Bottom, {0, 50}, {520, 150}, "", Palette::Magenta, true, 52);
    Box(scene, "AdIcon", RectOf(watch), Center, {-170, 0}, {80, 80}, PaymentIcon(EPayment::RewardedAd, true),
        Engine::Color::White())
        .RaycastTarget = false;
    // Shifted 40 to the right and narrower than the daily caption, to make room for the
    // advertisement icon on the left.
    Term(scene, "Caption", RectOf(watch), Center, {40, 0}, {380, 80}, "SHOP_AD_WATCH", 50, Palette::Night, true);
    watch.Owner().SetActive(false);
    adLooks.AdWatchButton = Engine::Ref<Engine::GameObject>(&watch.Owner());
    shop.AdChestButton = Engine::Ref<Engine::Button>(&watch);
    shop.AdChestButtonHandler = Engine::Ref<AdBoxTimeElement>(&adLooks);
}

void BuildGoldPacks(Engine::Scene& scene, Engine::RectTransform* page, ShopManager& shop) {
    SectionTitle(scene, page, "SHOP_SECTION_GOLD", -1520, Palette::Gold);
    Engine::RectTransform& row = Element(scene, "GoldPacks", page, Top, {0, -1620}, {1360, PackSize.y});
    // `pack` is a copy of the manager's amounts, while `picture` points to a sprite name held by
    // the manager. The name is read once while building, so changing it later doesn't alter the
    // tile.
    struct Pack {
        const char* tile;
        const char* term;
        const char* button;
        ShopManager::GoldPack pack;
        const std::string* picture;
        Engine::Ref<Engine::Button> ShopManager::*field;
    };
    const Pack packs[] = {
        {"GoldHandfulTile", "SHOP_GOLD_HANDFUL", "GoldHandfulButton", ShopManager::GoldHandful, &shop.GoldHandfulSprite,
         &ShopManager::GoldHandfulButton},
        {"GoldBagTile", "SHOP_GOLD_BAG", "GoldBagButton", ShopManager::GoldBag, &shop.GoldBagSprite,
         &ShopManager::GoldBagButton},
        {"GoldBoxTile", "SHOP_GOLD_BOX", "GoldBoxButton", ShopManager::GoldBox, &shop.GoldBoxSprite,
         &ShopManager::GoldBoxButton},
    };
    float x = -450.0f;
    for (const Pack& pack : packs) {
        Tile tile = OfferTile(scene, &row, pack.tile, {x, 0}, PackSize, Palette::Gold, pack.term);
        Box(scene, "Picture", &tile.body, Center, {0, 50}, {150, 150}, IconPainter::Sprite(*pack.picture),
            Engine::Color::White())
            .RaycastTarget = false;
        // A pack's two numbers go to different places: the gold it yields is this label, in the
        // gold colour, and the gems it costs are the price on the button below.
        Label(scene, "Yield", &tile.body, Center, {0, -60}, {PackSize.x - 40, 70},
              TextFormats::ToGroupedNumber(pack.pack.Gold), 54, PaymentColor(EPayment::Gold), true);
        shop.*pack.field = Engine::Ref<Engine::Button>(
            &PriceButton(scene, &tile.body, pack.button, EPayment::Gem, pack.pack.Gems, {0, 50}, 340));
        x += 450.0f;
    }
}

}  // namespace

Engine::GameObject& BuildShopView(Engine::Scene& scene, Engine::RectTransform* canvas, ItemBoxResultController* gacha) {
    // Lives until the function returns, so all objects, components and references below are set up
    // while it is open. Many components get their references only after AddComponent, which is why
    // it has to come before the first of them.
    Engine::Scene::ConstructionScope construction(scene);
    // The manager and the timers stay active while the view is hidden (the lobby's badge follows them).
    Engine::GameObject& managerObject = scene.CreateObject("ShopManager");
    ShopManager& shop = managerObject.AddComponent<ShopManager>();
    // Both timers are children of the manager's object, not of the view, so hiding the view leaves
    // them untouched.
    auto& dailyTimer =
        scene.CreateObject("DailyTimer", &managerObject.GetTransform()).AddComponent<DailyTimerController>();
    auto& adTimer = scene.CreateObject("AdTimer", &managerObject.GetTransform()).AddComponent<AdTimerController>();
    shop.DailyTimerController = Engine::Ref<DailyTimerController>(&dailyTimer);
    shop.AdTimerController = Engine::Ref<AdTimerController>(&adTimer);
    // A null `gacha` is accepted here and leaves the manager's GachaController unset.
    if (gacha) shop.GachaController = Engine::Ref<ItemBoxResultController>(gacha);

    Engine::RectTransform& root = Stretch(scene, "Shop", canvas);
    // A full-size image in the night colour serves as the view's backdrop.
    root.Owner().AddComponent<Engine::Image>().Tint = Palette::Night;
    BuildWallet(scene, &root, shop);
    Term(scene, "Title", &root, Top, {0, -230}, {1200, 110}, "VIEW_SHOP_TITLE", 84, Palette::Gold, true);

    // The page scrolls between the title and the back button.
    Engine::RectTransform& viewport = Element(scene, "FullScroll", &root, Top, {0, -310}, {1440, 2250});
    // Clips the page to the viewport; without it scrolled tiles would be drawn over the title and
    // the back button.
    viewport.Owner().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& page = Element(scene, "Page", &viewport, Top, {}, {1440, PageHeight});
    // With the pivot at the top edge the page hangs down from the top of the viewport, so it
    // starts at the first section.
    page.Pivot = Top;
    auto& scroll = viewport.Owner().AddComponent<Engine::ScrollView>();
    scroll.Content = Engine::Ref<Engine::RectTransform>(&page);
    // Clamped stops the page at its ends instead of letting it be pulled past them.
    scroll.Movement = Engine::ScrollView::MovementType::Clamped;
    shop.FullScroll = Engine::Ref<Engine::ScrollView>(&scroll);

    BuildPaidChests(scene, &page, shop);
    BuildFreeChests(scene, &page, shop, dailyTimer, adTimer);
    BuildGoldPacks(scene, &page, shop);

    // Parented to the root rather than the page, so it stays in place while the page scrolls.
    Engine::Button& back =
        NeonButton(scene, "BackButton", &root, Bottom, {0, 200}, {720, 170}, "COMMON_BACK", Palette::Cyan, true, 64);
    back.OnClick.AddListener(&back, [] { Engine::UIFlow::Send(LobbyViewNames::BackToLobby); });

    // Done last, when the view's tree is complete, under the name "Shop" by which the UI flow
    // knows it.
    Engine::UIFlow::Current().RegisterView("Shop", root.Owner());
    return root.Owner();
}

}  // namespace Quorvel
