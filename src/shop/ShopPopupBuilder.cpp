/*
 * Builds the shop's three popups in code: the odds table, the currency purchase and the skin
 * purchase. Each builder lays out a frame with its contents, then Register attaches the controller
 * and enters the popup under its name, and finally the controller receives references to the parts
 * it fills or listens to. The purchase popups leave their changing texts empty, while the odds
 * table is filled once, from the rate table present at build time.
 */
#include "shop/ShopPopupBuilder.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/Library.h"
#include "fx/ViewBuilderKit.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIFlow.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/RandomBoxBalanceData.h"
#include "shop/BuyCurrencyPopup.h"
#include "shop/SkinBuyPopup.h"
#include "ui/InfoPopup.h"
#include "ui/PopupViewBuilder.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Vec2;

namespace {

// The name must match the one given to PopupManager::ShowPopup; ShopManager asks for
// "RandomBoxRatioPopup" and "BuyCurrencyPopup".
template <class T>
T& Register(PopupFrameParts frame, std::string_view name) {
    T& popup = frame.Root.AddComponent<T>();
    popup.PopupName = std::string(name);
    RegisterPopup(name, frame.Root);
    return popup;
}

// Falls back to the ordinary text colour when the library or the grade's skin is missing.
Engine::Color GradeColor(EItemGrade grade) {
    if (Library::Has<ItemGradeSkinLibrary>()) {
        if (const ItemGradeSkinData* skin = Library::ItemGradeSkin().Get(grade)) return skin->ProperColor;
    }
    return Palette::Text;
}

// "2%", "0.5%", "12.5%": the odds as a player reads them.
std::string Percent(float rate) {
    // Rounds to tenths of a percent: 0.125 becomes 125, then 12.5, and prints "12.5%"; 0.02
    // becomes 20, then 2, and prints "2%". A rate below 0.0005 shows as "0%".
    const double percent = std::round(static_cast<double>(rate) * 1000.0) / 10.0;
    return percent == std::floor(percent) ? fmt::format("{:.0f}%", percent) : fmt::format("{:.1f}%", percent);
}

// One row per chest the shop sells, one column per grade; the odds come from the rate table itself.
void BuildRatio(Engine::Scene& scene, Engine::RectTransform* canvas) {
    PopupFrameParts frame = BuildPopupFrame(scene, "RandomBoxRatioPopup", canvas, {1300, 1500}, Palette::Cyan,
                                            "POPUP_RandomBoxRatioPopup_TITLE");
    Engine::RectTransform& table = Element(scene, "Odds", &frame.Panel.Rect(), Center, {0, 60}, {1200, 1000});
    // The heading loop and the rate loop both index this array up to 4, which keeps each rate
    // under its heading; a new grade needs both bounds changed.
    constexpr EItemGrade grades[] = {EItemGrade::Normal, EItemGrade::Magic, EItemGrade::Rare, EItemGrade::Unique};
    constexpr float columnWidth = 200.0f;
    constexpr float firstColumn = -300.0f;
    for (int g = 0; g < 4; ++g) {
        // The columns come out at x = -200, 0, 200 and 400, leaving the left side to the chest
        // names. The term key is built from the grade's name, so each grade needs a matching
        // "GRADE_" term.
        Term(scene, "Grade", &table, Top, {firstColumn + columnWidth * g + 100, -40}, {columnWidth, 70},
             "GRADE_" + std::string(EnumName(grades[g])), 40, GradeColor(grades[g]), true);
    }
    struct Row {
        EChest chest;
        const char* term;
    };
    const Row rows[] = {{EChest::GEM, "SHOP_GEM_CHEST"},
                        {EChest::GEM10, "SHOP_RATIO_GEM_TEN"},
                        {EChest::GOLD, "SHOP_GOLD_CHEST"},
                        {EChest::DAILY, "SHOP_DAILY_CHEST"},
                        {EChest::AD, "SHOP_AD_CHEST"}};
    // May be null; the table is still built then, with "0%" in all cells.
    const RandomBoxBalanceData* rates = Library::Has<RandomBoxBalanceData>() ? &Library::RandomBoxRate() : nullptr;
    float y = -170.0f;
    for (const Row& row : rows) {
        Box(scene, "RowBand", &table, Top, {0, y}, {1180, 130}, Engine::UISprite::Rounded(30),
            WithAlpha(Palette::Cyan, 0.07f))
            .RaycastTarget = false;
        Engine::Text& name =
            Term(scene, "Chest", &table, Top, {-440, y}, {300, 120}, row.term, 38, Palette::Text, true);
        name.Alignment = Engine::TextAnchor::MiddleLeft;
        const RandomBoxRateRow* rateRow = rates ? rates->RowOf(row.chest) : nullptr;
        for (int g = 0; g < 4; ++g) {
            float rate = 0.0f;
            if (rateRow) {
                for (const GradeRate& r : rateRow->Rate) {
                    // Added up rather than assigned, so a grade listed in several entries shows
                    // its total; a grade not listed stays at 0.
                    if (r.Grade == grades[g]) rate += r.Rate;
                }
            }
            Label(scene, "Rate", &table, Top, {firstColumn + columnWidth * g + 100, y}, {columnWidth, 80},
                  Percent(rate), 44, GradeColor(grades[g]), true);
        }
        // Rows sit at -170, -330, -490, -650 and -810. With bands 130 high, a step of 160 leaves
        // gaps of 30.
        y -= 160.0f;
    }
    Term(scene, "Note", &frame.Panel.Rect(), Bottom, {0, 250}, {1150, 80}, "SHOP_RATIO_NOTE", 34, Palette::TextDim);
    auto& popup = Register<InfoPopup>(frame, "RandomBoxRatioPopup");
    popup.CloseButton = Engine::Ref<Engine::Button>(
        &BuildPopupBottomButton(scene, frame.Panel, "CloseButton", "COMMON_CLOSE", Palette::Cyan));
}

// The gold colours and the empty amount are starting values; BuyCurrencyPopup::OnBuyCurrency
// replaces them with those of the purchase.
void BuildBuyCurrency(Engine::Scene& scene, Engine::RectTransform* canvas) {
    PopupFrameParts frame = BuildPopupFrame(scene, BuyCurrencyPopup::Name, canvas, {1180, 1200}, Palette::Gold,
                                            "POPUP_BuyCurrencyPopup_TITLE");
    Engine::RectTransform& panel = frame.Panel.Rect();
    Engine::Image& product =
        Box(scene, "ProductIcon", &panel, Center, {0, 170}, {300, 300}, Engine::UISprite::Circle(), Palette::Gold);
    // Decorations take no raycasts, so they cannot catch clicks meant for other elements.
    product.RaycastTarget = false;
    Engine::Image& row = Box(scene, "Row", &panel, Center, {0, -90}, {1000, 150}, Engine::UISprite::Rounded(40),
                             WithAlpha(Palette::Gold, 0.5f));
    row.RaycastTarget = false;
    // The shine sweeps across the band; the band's mask keeps it inside.
    row.Owner().AddComponent<Engine::RectMask2D>();
    // A child of the band, so the mask applies and the popup moves it in the band's coordinates.
    // The start at -1200 equals the popup's own sweep distance; the band reaches only 500 to each
    // side, so the shine begins out of sight.
    Engine::Image& shine = Box(scene, "ShineOverlay", &row.Rect(), Center, {-1200, 0}, {160, 150},
                               Engine::UISprite::Flat(), WithAlpha(Engine::Color::White(), 0.35f));
    shine.Blend = Engine::BlendMode::Additive;
    shine.RaycastTarget = false;
    Engine::Image& currency = Box(scene, "CurrencyIcon", &row.Rect(), Center, {-200, 0}, {100, 100},
                                  Engine::UISprite::Circle(), Engine::Color::White());
    currency.RaycastTarget = false;
    Engine::Text& earnings =
        Label(scene, "Earnings", &row.Rect(), Center, {60, 0}, {500, 130}, "", 80, Palette::Gold, true);
    auto& popup = Register<BuyCurrencyPopup>(frame, BuyCurrencyPopup::Name);
    popup.ProductIcon = Engine::Ref<Engine::Image>(&product);
    popup.Row = Engine::Ref<Engine::Image>(&row);
    popup.CurrencyIcon = Engine::Ref<Engine::Image>(&currency);
    popup.Earnings = Engine::Ref<Engine::Text>(&earnings);
    popup.ShineOverlay = Engine::Ref<Engine::RectTransform>(&shine.Rect());
    popup.CloseButton = Engine::Ref<Engine::Button>(
        &BuildPopupBottomButton(scene, frame.Panel, "CloseButton", "COMMON_OK", Palette::Gold));
    // The flow calls the firework when the popup has appeared; the popup's object may still be asleep then.
    Engine::Ref<BuyCurrencyPopup> ref(&popup);
    Engine::UIFlow::Current().Bind(std::string(BuyCurrencyPopup::FireworkBinding), [ref] {
        if (BuyCurrencyPopup* p = ref.Get()) p->Firework();
    });
}

// Name and price start empty and the icon as a plain white circle; the popup gets references to
// all three, while the question is a fixed term.
void BuildSkinBuy(Engine::Scene& scene, Engine::RectTransform* canvas) {
    PopupFrameParts frame =
        BuildPopupFrame(scene, SkinBuyPopup::Name, canvas, {1140, 1000}, Palette::Gold, "POPUP_SkinBuyPopup_TITLE");
    Engine::RectTransform& panel = frame.Panel.Rect();
    Engine::Text& name = Label(scene, "SkinName", &panel, Center, {0, 170}, {1000, 110}, "", 70, Palette::Gold, true);
    Term(scene, "Question", &panel, Center, {0, 50}, {1000, 80}, "SKIN_BUY_QUESTION", 46, Palette::Text);
    Engine::Image& icon = Box(scene, "CurrencyIcon", &panel, Center, {-150, -90}, {100, 100},
                              Engine::UISprite::Circle(), Engine::Color::White());
    icon.RaycastTarget = false;
    Engine::Text& price = Label(scene, "Price", &panel, Center, {60, -90}, {360, 110}, "", 76, Palette::Gold, true);
    auto& popup = Register<SkinBuyPopup>(frame, SkinBuyPopup::Name);
    popup.SkinName = Engine::Ref<Engine::Text>(&name);
    popup.CurrencyIcon = Engine::Ref<Engine::Image>(&icon);
    popup.Price = Engine::Ref<Engine::Text>(&price);
    // No and Yes share the bottom row, placed at -250 and 250 from its middle.
    popup.NoButton = Engine::Ref<Engine::Button>(
        &BuildPopupBottomButton(scene, frame.Panel, "NoButton", "COMMON_NO", Palette::Cyan, -250, 420));
    popup.YesButton = Engine::Ref<Engine::Button>(
        &BuildPopupBottomButton(scene, frame.Panel, "YesButton", "COMMON_YES", Palette::Gold, 250, 420));
}

}  // namespace

// Has to run before the shop shows one of these popups by name, because registration happens
// inside the builders.
void BuildShopPopups(Engine::Scene& scene, Engine::RectTransform* canvas) {
    BuildRatio(scene, canvas);
    BuildBuyCurrency(scene, canvas);
    BuildSkinBuy(scene, canvas);
}

}  // namespace Quorvel
