/*
 * Builds the lobby's mission button and the quest list popup out of scene elements, and stores
 * references to those elements in the components that drive them later. BuildRow makes one row and
 * returns its viewer and claim button; BuildQuestDetailPopup uses it for the three quests and for
 * the all-clear row, then adds the score rank panel and the close button. Little state is decided
 * here: bars start empty, and check marks, the rank panel and the mission button's cover start
 * hidden. StyleQuestManager stands apart and only hands colours to the manager.
 */
#include "progression/QuestViewBuilder.h"

#include <string>

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LocalizedText.h"
#include "play/ScoreViewer.h"
#include "progression/MissionButtonElement.h"
#include "progression/QuestDetailPopup.h"
#include "progression/QuestManager.h"
#include "progression/RankViewer.h"
#include "progression/SubQuestViewer.h"
#include "ui/PopupFrameKit.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Vec2;

namespace {

// Quest rows are placed 280 apart in BuildQuestDetailPopup, so a height of 250 leaves a gap of 30.
// Raising it past 280 makes rows overlap unless that step grows too.
constexpr Vec2 RowSize{1120, 250};
// Shared by the bar and the counter, which also start at the same x, so the right-aligned counter
// ends where the bar does.
constexpr float BarWidth = 560;

// A progress bar: a dim track and a filled image over it; returns the fill.
Engine::Image& ProgressBar(Engine::Scene& scene, Engine::RectTransform* parent, Vec2 anchor, Vec2 at, Vec2 size,
                           Engine::Color color) {
    // Track and fill take the same place, size and corner radius, so a full bar covers its track
    // exactly. Half the height as radius rounds the ends fully: a bar 34 high gets 17.
    Box(scene, "BarBack", parent, anchor, at, size, Engine::UISprite::Rounded(size.y * 0.5f), WithAlpha(color, 0.22f));
    Engine::Image& fill = Box(scene, "Bar", parent, anchor, at, size, Engine::UISprite::Rounded(size.y * 0.5f), color);
    // The fill amount only has an effect on an image of the Filled type; at 0 just the track shows
    // until the owning component sets a value.
    fill.Type = Engine::Image::ImageType::Filled;
    fill.FillAmount = 0.0f;
    fill.RaycastTarget = false;
    return fill;
}

// A gift box: a square with a ribbon, tinted by its row's state.
Engine::Image& Gift(Engine::Scene& scene, Engine::RectTransform* parent, Vec2 at) {
    Engine::Image& box = Box(scene, "Gift", parent, Center, at, {64, 56}, Engine::UISprite::Rounded(10), Palette::Gold);
    // Ribbon and lid are children of the box, so they follow it. The lid is 72 wide against the
    // box's 64 and sticks out by 4 on each side.
    Box(scene, "Ribbon", &box.Rect(), Center, {}, {12, 56}, Engine::UISprite::Flat(), WithAlpha(Palette::Night, 0.6f));
    Box(scene, "Lid", &box.Rect(), Top, {0, 0}, {72, 16}, Engine::UISprite::Rounded(6),
        WithAlpha(Palette::Night, 0.6f));
    box.RaycastTarget = false;
    return box;
}

// Plain references to components that live in the scene. The struct is only a way to return two
// things at once; the popup turns both into Refs straight away.
struct Row {
    SubQuestViewer& viewer;
    Engine::Button& claim;
};

// One quest row: description, bar and counter on the left, the claim button (or the check mark) on the right.
// `name` names the claim button so journeys tell the rows apart in any language.
Row BuildRow(Engine::Scene& scene, Engine::RectTransform* panel, float y, const std::string& name,
             const std::string& rewardTerm, const std::string& descriptionTerm) {
    Engine::Image& frame = NeonPanel(scene, name, panel, Top, {0, y}, RowSize, Palette::Cyan, 36);
    auto& viewer = frame.Owner().AddComponent<SubQuestViewer>();
    // The image the viewer gets as its frame sits on the panel's parent object, not on the panel
    // that NeonPanel returns. Without a parent, Frame stays unset.
    if (Engine::Transform* border = frame.GetTransform().Parent())
        viewer.Frame = Engine::Ref<Engine::Image>(border->Owner().GetComponent<Engine::Image>());
    Engine::RectTransform* body = &frame.Rect();
    // Everything on the left is anchored to the middle of the body's left edge, so heights count
    // from the row's middle: description at 60, reward and counter at 5, bar at -55.
    viewer.Icon = Engine::Ref<Engine::Image>(
        &Box(scene, "Icon", body, {0.0f, 0.5f}, {80, 20}, {90, 90}, Engine::UISprite::Ring(12), Palette::Cyan));
    Engine::Text& description =
        Term(scene, "Description", body, {0.0f, 0.5f}, {200, 60}, {560, 70}, descriptionTerm, 44, Palette::Text, true);
    description.Alignment = Engine::TextAnchor::MiddleLeft;
    // The viewer keeps the LocalizedText, not the plain text, because a description is a term. The
    // quest rows are built with an empty term; only the all-clear row has its term from the start.
    viewer.Description = Engine::Ref<Engine::LocalizedText>(description.Owner().GetComponent<Engine::LocalizedText>());
    Engine::Text& reward =
        Term(scene, "RewardText", body, {0.0f, 0.5f}, {200, 5}, {560, 50}, rewardTerm, 34, Palette::Gold);
    reward.Alignment = Engine::TextAnchor::MiddleLeft;
    viewer.Bar =
        Engine::Ref<Engine::Image>(&ProgressBar(scene, body, {0.0f, 0.5f}, {200, -55}, {BarWidth, 34}, Palette::Cyan));
    // Shares its line with the reward text: that one is aligned left and this one right, within
    // the same 560 width.
    Engine::Text& counter =
        Label(scene, "Counter", body, {0.0f, 0.5f}, {200, 5}, {BarWidth, 50}, "", 32, Palette::Text, true);
    counter.Alignment = Engine::TextAnchor::MiddleRight;
    viewer.Counter = Engine::Ref<Engine::Text>(&counter);

    // Built with an empty label because the face carries its own content: the gift 30 above the
    // centre and the localized caption 40 below it.
    Engine::Button& claim =
        NeonButton(scene, name + "ClaimButton", body, {1.0f, 0.5f}, {-30, 0}, {230, 170}, "", Palette::Gold, true, 44);
    Engine::RectTransform* face = claim.Owner().GetComponent<Engine::RectTransform>();
    // TargetGraphic is held as a more general type; if it is not an image the cast gives null and
    // ButtonFrame refers to nothing.
    viewer.ButtonFrame = Engine::Ref<Engine::Image>(dynamic_cast<Engine::Image*>(claim.TargetGraphic.Get()));
    viewer.Gift = Engine::Ref<Engine::Image>(&Gift(scene, face, {0, 30}));
    Term(scene, "Caption", face, Center, {0, -40}, {230, 60}, "QUEST_CLAIM", 40, Palette::Night, true);
    // Refers to the whole button object, so hiding it takes the gift and the caption along. Check
    // below works the same way for the mark and its disc.
    viewer.Reward = Engine::Ref<Engine::GameObject>(&claim.Owner());

    Engine::Image& check = Box(scene, name + "Check", body, {1.0f, 0.5f}, {-75, 0}, {140, 140},
                               Engine::UISprite::Circle(), WithAlpha(Palette::Lime, 0.25f));
    Label(scene, "Mark", &check.Rect(), Center, {}, {140, 140}, "✓", 90, Palette::Lime, true);
    check.RaycastTarget = false;
    check.Owner().SetActive(false);
    viewer.Check = Engine::Ref<Engine::GameObject>(&check.Owner());
    return {viewer, claim};
}

// The score rank under the quests: hidden until the rank-score quest pays, then it rolls and slides in.
void BuildScoreRankPanel(Engine::Scene& scene, Engine::RectTransform* panel) {
    Engine::RectTransform& place = Element(scene, "ScoreRank", panel, Top, {0, -1420}, {760, 130});
    // The viewer sits on the outer element, which stays active. Only the inner Shift is switched
    // off at the end, so the viewer is not deactivated together with what it has to reveal.
    auto& viewer = place.Owner().AddComponent<RankViewer>();
    // The panel slides as one: the neon frame sits in a plain element that the viewer moves.
    Engine::RectTransform& shift = Element(scene, "Shift", &place, Center, {}, {760, 130});
    Engine::Image& face =
        NeonPanel(scene, "Frame", &shift, Center, {}, {760, 130}, WithAlpha(Palette::Magenta, 0.8f), 40);
    face.RaycastTarget = false;
    Engine::Text& caption = Term(scene, "Caption", &face.Rect(), {0.0f, 0.5f}, {250, 0}, {420, 80}, "QUEST_SCORE_RANK",
                                 44, Palette::TextDim, true);
    caption.Alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Text& number =
        Label(scene, "Rank", &face.Rect(), {1.0f, 0.5f}, {-170, 0}, {260, 100}, "0", 72, Palette::Magenta, true);
    number.Alignment = Engine::TextAnchor::MiddleRight;
    // References form a chain: the RankViewer holds this ScoreViewer, which holds the text on its
    // own object. Dropping either link cuts the rank off from its number.
    auto& score = number.Owner().AddComponent<ScoreViewer>();
    score.Score = Engine::Ref<Engine::Text>(&number);
    viewer.ScoreView = Engine::Ref<ScoreViewer>(&score);
    viewer.Shift = Engine::Ref<Engine::RectTransform>(&shift);
    shift.Owner().SetActive(false);
}

}  // namespace

// Stacks caption, meter, badge and cover on one button and gives a MissionButtonElement references
// to them. Inner widths derive from `size`: at a width of 400 the caption gets 360 and the meter
// 300, so the width must stay well above 100.
Engine::GameObject& BuildMissionButton(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 anchor,
                                       Engine::Vec2 position, Engine::Vec2 size) {
    Engine::Button& button =
        NeonButton(scene, "MissionButton", parent, anchor, position, size, "", Palette::Lime, false, 44);
    Engine::RectTransform* face = button.Owner().GetComponent<Engine::RectTransform>();
    Engine::Text& caption =
        Term(scene, "Caption", face, Center, {0, 22}, {size.x - 40, 60}, "LOBBY_MISSIONS", 44, Palette::Lime, true);
    auto& element = button.Owner().AddComponent<MissionButtonElement>();
    // Face is the caption's object, not the local `face` rectangle, which belongs to the button
    // itself and also carries the cover.
    element.Face = Engine::Ref<Engine::GameObject>(&caption.Owner());
    // The bar and its track sit in one element, so the cover hides both.
    Engine::RectTransform& meter = Element(scene, "Meter", face, Center, {0, -32}, {size.x - 100, 22});
    element.Bar =
        Engine::Ref<Engine::Image>(&ProgressBar(scene, &meter, Center, {}, {size.x - 100, 22}, Palette::Lime));
    element.Meter = Engine::Ref<Engine::GameObject>(&meter.Owner());
    Engine::GameObject& badge = Badge(scene, face, {-30, -30});
    badge.SetName("MissionBadge");
    element.IssueBadge = Engine::Ref<Engine::GameObject>(&badge);
    // While the trusted day is unknown the button says so and takes no taps; the caption and bar under the
    // cover are hidden then, so only the cover's text reads.
    Engine::Image& block = Box(scene, "Block", face, Center, {}, size - Vec2{8, 8},
                               Engine::UISprite::Rounded(size.y * 0.5f), WithAlpha(Palette::Night, 0.82f));
    // A child of the cover, so the waiting text appears and disappears with it and needs no
    // reference of its own.
    Term(scene, "Waiting", &block.Rect(), Center, {}, {size.x - 40, 60}, "LOBBY_MISSIONS_OFFLINE", 34,
         Palette::TextDim);
    block.Owner().SetActive(false);
    element.Block = Engine::Ref<Engine::GameObject>(&block.Owner());
    // The listener captures a Ref and checks it on every tap, so it does nothing when the
    // reference no longer yields an element.
    Engine::Ref<MissionButtonElement> ref(&element);
    button.OnClick.AddListener(&button, [ref] {
        if (MissionButtonElement* e = ref.Get()) e->OnClick();
    });
    return button.Owner();
}

// Overwrites the seven colours below, so values set on the manager earlier are lost. Accepted
// quests get a frame at 70% opacity with a bar in full colour, while complete ones use gold for
// both.
void StyleQuestManager(QuestManager& quests) {
    quests.AcceptedFrameColor = WithAlpha(Palette::Cyan, 0.7f);
    quests.AcceptedBarColor = Palette::Cyan;
    quests.CompleteFrameColor = Palette::Gold;
    quests.CompleteBarColor = Palette::Gold;
    quests.AllMissionColor = Palette::Magenta;
    quests.GiftColor = Palette::Night;
    quests.DisabledColor = WithAlpha(Palette::TextDim, 0.55f);
}

void BuildQuestDetailPopup(Engine::Scene& scene, Engine::RectTransform* canvas) {
    using namespace PopupFrameKit;
    // The same name constant goes to the frame and to Register, which keeps the built object and
    // its registration in step.
    Frame frame = PopupFrame(scene, QuestManager::DetailPopupName, canvas, {1240, 1900}, Palette::Lime,
                             "POPUP_QuestDetailPopup_TITLE");
    Engine::RectTransform* panel = &frame.panel.Rect();
    auto& popup = Register<QuestDetailPopup>(frame, QuestManager::DetailPopupName);
    popup.AllClearFrameColor = Palette::Gold;
    popup.AllClearBarColor = Palette::Gold;
    // The position in this list is the row number, so the third row is the one that pays the rank.
    // A new entry also needs a larger loop bound and room in the popup's two arrays.
    const char* rewards[] = {"QUEST_REWARD_GOLD", "QUEST_REWARD_GEM", "QUEST_REWARD_RANK"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows land at -280, -560 and -840. They are named Quest1 to Quest3, which makes the
        // buttons Quest1ClaimButton and so on.
        Row row = BuildRow(scene, panel, -280 - 280.0f * static_cast<float>(i), "Quest" + std::to_string(i + 1),
                           rewards[i], "");
        popup.SubQuestControllers[i] = Engine::Ref<SubQuestViewer>(&row.viewer);
        popup.SubQuestButton[i] = Engine::Ref<Engine::Button>(&row.claim);
    }
    // The extra 20 sets this row apart from the quests: -280 - 840 - 20 = -1140. The score rank
    // panel's fixed -1420 follows 280 below, so moving the rows means moving it too.
    Row allClear =
        BuildRow(scene, panel, -280 - 280.0f * 3 - 20, "AllClear", "QUEST_REWARD_ALLCLEAR", "QUEST_ALLCLEAR");
    popup.MissionAllClearController = Engine::Ref<SubQuestViewer>(&allClear.viewer);
    popup.AllClearButton = Engine::Ref<Engine::Button>(&allClear.claim);
    BuildScoreRankPanel(scene, panel);
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_CLOSE", Palette::Lime));
}

}  // namespace Quorvel
