/*
 * Assembles the rank pass's screens in code and hands the parts their components work with over as
 * Refs. BuildRankPassPopups lays out the ladder popup with an empty scroll content;
 * BuildRankPassRows fills that content later from RankPassManager's ListRowSetupData, with one
 * BuildRow per accepted entry and two BuildSlot calls in each. The popups therefore have to exist,
 * and the manager has to hold its data, before the rows can be made. Rows, padlock shades and the
 * glow take their sizes from RowSize, so they change together.
 */
#include "progression/RankPassViewBuilder.h"

#include <string>

#include "audio/ButtonAudioPlayer.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "progression/RankPassArrow.h"
#include "progression/RankPassBGWaver.h"
#include "progression/RankPassButtonElement.h"
#include "progression/RankPassController.h"
#include "progression/RankPassDisplayRow.h"
#include "progression/RankPassLaurelGlow.h"
#include "progression/RankPassManager.h"
#include "progression/RankPassRewardButtonElement.h"
#include "progression/RankUpdatedPopup.h"
#include "ui/PopupFrameKit.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Vec2;

namespace {

constexpr Vec2 RowSize{1080, 240};
// The slots sit 360 to either side of the row's centre, so each spans 195 to 525. That leaves 15
// to the edge of the 1080-wide row and 390 in the middle for the rank and its bar.
constexpr Vec2 SlotSize{330, 200};

Engine::Color RewardColor(ERewardType reward) {
    switch (reward) {
        case ERewardType::Gold:
            return Palette::Gold;
        case ERewardType::Gem:
            return Palette::Gem;
        case ERewardType::GoldBox:
            return Palette::Magenta;
        case ERewardType::GemBox:
            return Palette::Cyan;
        case ERewardType::DailyBox:
            return Palette::Lime;
        case ERewardType::Skin:
            return Palette::Text;
    }
    // The switch has no default, so a value that matches no case ends up here with the plain text
    // colour.
    return Palette::Text;
}

// Coins are discs, gems diamonds, chests boxes, skins a ball in its ring.
Engine::UISprite RewardShape(ERewardType reward) {
    switch (reward) {
        case ERewardType::Gold:
            return Engine::UISprite::Circle();
        case ERewardType::Skin:
            return Engine::UISprite::Ring(14);
        // Gems and the three box rewards share this rounded square; BuildSlot turns a gem's by 45
        // degrees to make the diamond.
        default:
            return Engine::UISprite::Rounded(14);
    }
}

// Builds one reward slot whose root is the button itself. The reward type picks one colour for
// frame, icon and text, `x` is the offset from the row's centre, and `order` only goes into the
// object's name, such as "PaidReward - 4".
RankPassRewardButtonElement& BuildSlot(Engine::Scene& scene, Engine::RectTransform* row, float x,
                                       const RankPassRowSlotSetupData& data, ERankPassType track, int order) {
    const Engine::Color color = RewardColor(data.Reward.Reward);
    const std::string name =
        std::string(track == ERankPassType::Paid ? "PaidReward - " : "FreeReward - ") + std::to_string(order);
    Engine::Button& button = NeonButton(scene, name, row, Center, {x, 0}, SlotSize, "", color, false);
    Engine::RectTransform* face = button.Owner().GetComponent<Engine::RectTransform>();
    auto& slot = button.Owner().AddComponent<RankPassRewardButtonElement>();
    slot.Color = color;
    slot.Track = track;
    slot.Index = data.Reward.Index;
    // The cast gives null when the button's target graphic is not an Image, so Frame may be empty.
    slot.Frame = Engine::Ref<Engine::Image>(dynamic_cast<Engine::Image*>(button.TargetGraphic.Get()));
    Engine::Image& icon = Box(scene, "Icon", face, Center, {-80, 0}, {90, 90}, RewardShape(data.Reward.Reward), color);
    if (data.Reward.Reward == ERewardType::Gem) icon.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // The icon lies on the button's face and must stay out of raycasts, or it would take the taps
    // meant for the button.
    icon.RaycastTarget = false;
    slot.Icon = Engine::Ref<Engine::Image>(&icon);
    slot.Reward = Engine::Ref<Engine::Text>(&Label(scene, "Reward", face, Center, {60, 0}, {180, 80},
                                                   RankPassManager::RewardText(data.Reward), 46, color, true));
    Engine::GameObject& badge = Badge(scene, face, {-14, -14});
    slot.Issue = Engine::Ref<Engine::GameObject>(&badge);
    Engine::Image& check =
        Box(scene, "Check", face, Center, {}, {120, 120}, Engine::UISprite::Circle(), WithAlpha(Palette::Night, 0.7f));
    Label(scene, "Mark", &check.Rect(), Center, {}, {120, 120}, "✓", 80, Palette::Lime, true);
    check.RaycastTarget = false;
    // The mark is a child of the disc, so switching this one object hides or shows both. A new
    // slot starts without it.
    check.Owner().SetActive(false);
    slot.Check = Engine::Ref<Engine::GameObject>(&check.Owner());
    // Made on the ladder's first showing, after the assembly gave every button its click.
    ButtonAudioPlayer::On(button.Owner());
    // The listener keeps a Ref and tests it on each click, because a plain reference to the slot
    // could outlive the component.
    Engine::Ref<RankPassRewardButtonElement> ref(&slot);
    button.OnClick.AddListener(&button, [ref] {
        if (RankPassRewardButtonElement* s = ref.Get()) s->OnClick();
    });
    return slot;
}

RankPassDisplayRow& BuildRow(Engine::Scene& scene, Engine::RectTransform* content, const RankPassRowSetupData& data) {
    // The root is 20 taller than its panel. With the panel centred that leaves 10 above and 10
    // below, so the panels of stacked rows never touch.
    Engine::RectTransform& root =
        Element(scene, "RankPassRow - " + std::to_string(data.Order), content, Top, {}, RowSize + Vec2{0, 20});
    auto& row = root.Owner().AddComponent<RankPassDisplayRow>();
    // Order is the place in the ladder, by which BuildRankPassRows stores the row; Rank is the
    // number shown in the label.
    row.Order = data.Order;
    row.Rank = data.Rank;
    Engine::Image& panel = NeonPanel(scene, "Panel", &root, Center, {}, RowSize, WithAlpha(Palette::Cyan, 0.5f), 40);
    panel.RaycastTarget = false;
    row.TargetRank = Engine::Ref<Engine::Text>(&Label(scene, "TargetRank", &panel.Rect(), Center, {0, 30}, {300, 110},
                                                      std::to_string(data.Rank), 84, Palette::Cyan, true));
    // Free goes left and paid goes right, at the same x as the column headings in
    // BuildRankPassPopups; move them together.
    row.FreeSlot = Engine::Ref<RankPassRewardButtonElement>(
        &BuildSlot(scene, &panel.Rect(), -360, data.Free, ERankPassType::Free, data.Order));
    row.PaidSlot = Engine::Ref<RankPassRewardButtonElement>(
        &BuildSlot(scene, &panel.Rect(), 360, data.Paid, ERankPassType::Paid, data.Order));
    // The next order's bar of the rank score towards it.
    Engine::RectTransform& progress = Element(scene, "Progress", &panel.Rect(), Center, {0, -70}, {200, 30});
    Box(scene, "BarBack", &progress, Center, {}, {200, 26}, Engine::UISprite::Rounded(13),
        WithAlpha(Palette::Lime, 0.25f));
    Engine::Image& bar =
        Box(scene, "Bar", &progress, Center, {}, {200, 26}, Engine::UISprite::Rounded(13), Palette::Lime);
    // A filled image draws only the share given by its fill amount, here over a faint back of the
    // same size.
    bar.Type = Engine::Image::ImageType::Filled;
    row.Bar = Engine::Ref<Engine::Image>(&bar);
    // Back and bar are both children of this element, so one switch covers them. A new row starts
    // with it hidden.
    progress.Owner().SetActive(false);
    row.ProgressElement = Engine::Ref<Engine::GameObject>(&progress.Owner());
    // A row above the player's rank is locked: a shade and a padlock over both slots, which take no taps then.
    Engine::Image& shade = Box(scene, "Padlock", &panel.Rect(), Center, {}, RowSize - Vec2{10, 10},
                               Engine::UISprite::Rounded(36), WithAlpha(Palette::Night, 0.6f));
    // Only the padlock's two drawings give up raycasts. The shade keeps its own, and as it is
    // created after the slots it lies over both and catches their taps.
    Engine::Image& body =
        Box(scene, "Body", &shade.Rect(), Center, {110, 10}, {80, 60}, Engine::UISprite::Rounded(12), Palette::TextDim);
    body.RaycastTarget = false;
    // The body reaches from y -20 to 40 and the ring from 20 to 76, so the ring's lower 20 units
    // overlap the body in the same colour and the two read as one padlock.
    Box(scene, "Hook", &shade.Rect(), Center, {110, 48}, {56, 56}, Engine::UISprite::Ring(9), Palette::TextDim)
        .RaycastTarget = false;
    row.Padlock = Engine::Ref<Engine::GameObject>(&shade.Owner());
    return row;
}

// Faint bands drifting down behind the ladder, one after another.
void BuildWaves(Engine::Scene& scene, Engine::RectTransform* panel) {
    constexpr Vec2 Band{1140, 150};
    // The area has the same place and size as the "Ladder" viewport in BuildRankPassPopups, so a
    // change to one needs the same change to the other.
    Engine::RectTransform& area = Element(scene, "Waves", panel, Top, {0, -420}, {1140, 1560});
    auto& waver = area.Owner().AddComponent<RankPassBGWaver>();
    waver.StartPosition = {0, -Band.y * 0.5f};
    // 1560 repeats the area's height. With a band 150 high the loop runs from y -75 to -1485, a
    // way of 1410.
    waver.LoopEndPosition = {0, -1560 + Band.y * 0.5f};
    waver.LoopDuration = 6.0f;
    for (int i = 0; i < 3; ++i) {
        // All the bands are created at the same start position; no spacing between them is set
        // here. Half the band's height as corner radius gives them round ends.
        Engine::Image& wave = Box(scene, "Wave - " + std::to_string(i), &area, Top, waver.StartPosition, Band,
                                  Engine::UISprite::Rounded(Band.y * 0.5f), WithAlpha(Palette::Cyan, 0.2f));
        wave.Blend = Engine::BlendMode::Additive;
        wave.RaycastTarget = false;
        waver.Waves.emplace_back(&wave.Rect());
    }
}

// The next order's glow: rays pulsing behind the row and a marker hopping over its rank.
void DecorateGlow(Engine::Scene& scene, Engine::Image& glow) {
    auto& laurel = glow.Owner().AddComponent<RankPassLaurelGlow>();
    for (int i = 0; i < 6; ++i) {
        // The rays are all created at the glow's centre without an angle of their own, and go into
        // Glows in the order they are made.
        Engine::Image& ray = Box(scene, "Ray - " + std::to_string(i), &glow.Rect(), Center, {}, {430, 20},
                                 Engine::UISprite::Rounded(10), WithAlpha(Palette::Gold, 0.3f));
        ray.Blend = Engine::BlendMode::Additive;
        ray.RaycastTarget = false;
        laurel.Glows.emplace_back(&ray);
    }
    Engine::Text& marker =
        Label(scene, "RankPassArrow", &glow.Rect(), Center, {0, 110}, {110, 90}, "▼", 80, Palette::Gold, true);
    marker.RaycastTarget = false;
    marker.Owner().AddComponent<RankPassArrow>();
}

}  // namespace

// Builds the widget with two faces of the full button size in the same place: Display with the
// rank and its bar, and Plate with the ready text. Plate starts hidden, and the element gets a Ref
// to each.
Engine::GameObject& BuildRankPassButton(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 anchor,
                                        Engine::Vec2 position, Engine::Vec2 size) {
    Engine::Button& button =
        NeonButton(scene, "RankPassButton", parent, anchor, position, size, "", Palette::Gold, false, 44);
    Engine::RectTransform* face = button.Owner().GetComponent<Engine::RectTransform>();
    auto& element = button.Owner().AddComponent<RankPassButtonElement>();
    Engine::RectTransform& display = Element(scene, "Display", face, Center, {}, size);
    element.CurrentRank = Engine::Ref<Engine::Text>(
        &Label(scene, "CurrentRank", &display, Center, {0, 40}, {size.x - 40, 60}, "", 44, Palette::Gold, true));
    element.NextTargetRank = Engine::Ref<Engine::Text>(
        &Label(scene, "NextTargetRank", &display, Center, {0, -8}, {size.x - 40, 40}, "", 30, Palette::TextDim));
    Box(scene, "BarBack", &display, Center, {0, -50}, {size.x - 100, 22}, Engine::UISprite::Rounded(11),
        WithAlpha(Palette::Gold, 0.22f));
    // The bar needs the same rectangle as its back, or the fill would not line up. It is 100
    // narrower than the button, so a width of 400 gives a bar of 300.
    Engine::Image& bar =
        Box(scene, "Bar", &display, Center, {0, -50}, {size.x - 100, 22}, Engine::UISprite::Rounded(11), Palette::Gold);
    bar.Type = Engine::Image::ImageType::Filled;
    bar.RaycastTarget = false;
    element.Bar = Engine::Ref<Engine::Image>(&bar);
    element.Display = Engine::Ref<Engine::GameObject>(&display.Owner());
    Engine::RectTransform& plate = Element(scene, "Plate", face, Center, {}, size);
    // Term is given a translation key, while Label is given the text itself.
    Term(scene, "Caption", &plate, Center, {0, 24}, {size.x - 40, 60}, "NOUN_RANK_PASS", 40, Palette::Gold, true);
    Term(scene, "Ready", &plate, Center, {0, -30}, {size.x - 40, 50}, "RANKPASS_REWARD_READY", 36, Palette::Text, true);
    plate.Owner().SetActive(false);
    element.Plate = Engine::Ref<Engine::GameObject>(&plate.Owner());
    Engine::GameObject& badge = Badge(scene, face, {-30, -30});
    // Reward slots get their badges from the same helper, so this one is given a name of its own.
    badge.SetName("RankPassBadge");
    element.IssueBadge = Engine::Ref<Engine::GameObject>(&badge);
    Engine::Ref<RankPassButtonElement> ref(&element);
    button.OnClick.AddListener(&button, [ref] {
        if (RankPassButtonElement* e = ref.Get()) e->OnClick();
    });
    return button.Owner();
}

// Adds the rows to the scroll's content and never removes earlier ones, so a second call on the
// same content would stack a second set. The result is empty when there is no manager or no
// content.
std::vector<Engine::Ref<RankPassDisplayRow>> BuildRankPassRows(Engine::Scene& scene, Engine::ScrollView& scroll) {
    std::vector<Engine::Ref<RankPassDisplayRow>> rows;
    const RankPassManager* pass = RankPassManager::Instance();
    Engine::RectTransform* content = scroll.Content.Get();
    if (!pass || !content) return rows;
    const auto& data = pass->ListRowSetupData;
    // Every element starts as an empty Ref and stays so if no entry carries its order, so callers
    // have to check each one.
    rows.resize(data.size());
    // The highest order comes first: the ladder climbs upwards.
    for (auto it = data.rbegin(); it != data.rend(); ++it) {
        // With five entries only orders 0 to 4 are accepted. Any other would index outside the
        // vector, so no row is built for it.
        if (it->Order < 0 || it->Order >= static_cast<int>(rows.size())) continue;
        // Creation order is the order on screen, while the index is Order: entries 0, 1, 2 are
        // built as 2, 1, 0, and rows[0] is the lowest row.
        rows[static_cast<std::size_t>(it->Order)] = Engine::Ref<RankPassDisplayRow>(&BuildRow(scene, content, *it));
    }
    return rows;
}

void BuildRankPassPopups(Engine::Scene& scene, Engine::RectTransform* canvas) {
    using namespace PopupFrameKit;
    {
        Frame frame = PopupFrame(scene, RankPassManager::DetailPopupName, canvas, {1240, 2300}, Palette::Gold,
                                 "POPUP_RankPassDetailPopup_TITLE");
        Engine::RectTransform* panel = &frame.panel.Rect();
        // The component is registered under the same constant that names the frame.
        auto& ladder = Register<RankPassController>(frame, RankPassManager::DetailPopupName);
        Term(scene, "CurrentRankHeading", panel, Top, {-250, -265}, {500, 60}, "RANKPASS_CURRENT", 40,
             Palette::TextDim);
        ladder.CurrentRank = Engine::Ref<Engine::Text>(
            &Label(scene, "CurrentRank", panel, Top, {250, -255}, {500, 80}, "", 60, Palette::Gold, true));
        Term(scene, "FreeHeading", panel, Top, {-360, -345}, {330, 60}, "RANKPASS_FREE", 40, Palette::Lime, true);
        Term(scene, "PaidHeading", panel, Top, {360, -345}, {330, 60}, "RANKPASS_PAID", 40, Palette::Magenta, true);
        // The waves have to be created before the viewport, since later siblings are drawn over
        // earlier ones.
        BuildWaves(scene, panel);
        // Six rows of 260 fill the height of 1560 exactly when the layout adds no spacing; more
        // than that have to be scrolled.
        Engine::RectTransform& viewport = Element(scene, "Ladder", panel, Top, {0, -420}, {1140, 1560});
        Engine::Image& hit = viewport.Owner().AddComponent<Engine::Image>();
        // The image is invisible but gives raycasts something to hit, so a drag can also start
        // between the slots, where the row panels take none.
        hit.Tint = Engine::Color::Clear();
        Engine::RectTransform& content = Engine::RectTransform::Create(scene, "Content", &viewport);
        // The content is stretched to the viewport's width and hangs from its top edge. With the
        // pivot at the top as well, it grows downwards as rows are added.
        content.AnchorMin = {0.0f, 1.0f};
        content.AnchorMax = {1.0f, 1.0f};
        content.Pivot = {0.5f, 1.0f};
        content.SizeDelta = {0.0f, 0.0f};
        auto& layout = content.Owner().AddComponent<Engine::VerticalLayoutGroup>();
        layout.ChildAlignment = Engine::TextAnchor::UpperCenter;
        auto& fitter = content.Owner().AddComponent<Engine::ContentSizeFitter>();
        // The height starts at 0 and follows the rows through the layout group; the width already
        // comes from the anchors.
        fitter.VerticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
        auto& scroll = viewport.Owner().AddComponent<Engine::ScrollView>();
        // BuildRankPassRows finds the parent for its rows through this Ref and builds nothing
        // without it.
        scroll.Content = Engine::Ref<Engine::RectTransform>(&content);
        scroll.Horizontal = false;
        ladder.Scroll = Engine::Ref<Engine::ScrollView>(&scroll);
        // The glow behind the next order's row; it moves to that row on every showing.
        Engine::Image& glow = Box(scene, "RankLaurelGlow", panel, Center, {}, RowSize + Vec2{40, 40},
                                  Engine::UISprite::Rounded(50), WithAlpha(Palette::Gold, 0.35f));
        glow.Blend = Engine::BlendMode::Additive;
        // The glow is larger than a row and reaches over its slots, so it must not catch their
        // taps.
        glow.RaycastTarget = false;
        // Rays and marker become children of the glow and so move with it from row to row.
        DecorateGlow(scene, glow);
        ladder.RankLaurelGlow = Engine::Ref<Engine::RectTransform>(&glow.Rect());
        ladder.CloseButton = Engine::Ref<Engine::Button>(
            &BottomButton(scene, frame.panel, "CloseButton", "COMMON_CLOSE", Palette::Gold));
    }
    {
        Frame frame = PopupFrame(scene, RankUpdatedPopup::Name, canvas, {1100, 1100}, Palette::Gold,
                                 "POPUP_RankUpdatedPopup_TITLE");
        auto& popup = Register<RankUpdatedPopup>(frame, RankUpdatedPopup::Name);
        Box(scene, "Laurel", &frame.panel.Rect(), Center, {0, 120}, {340, 340}, Engine::UISprite::Ring(12),
            WithAlpha(Palette::Gold, 0.45f));
        // The rank is centred on the same point as the laurel ring, so both offsets have to change
        // together.
        popup.CurrentRank = Engine::Ref<Engine::Text>(&Label(scene, "CurrentRank", &frame.panel.Rect(), Center,
                                                             {0, 120}, {900, 120}, "", 76, Palette::Gold, true));
        Term(scene, "Body", &frame.panel.Rect(), Center, {0, -130}, {960, 100}, "RANKUP_BODY", 44, Palette::Text);
        popup.CloseButton =
            Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_OK", Palette::Gold));
    }
}

}  // namespace Quorvel
