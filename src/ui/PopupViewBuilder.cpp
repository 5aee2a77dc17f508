/*
 * Builds the popup manager's object and the widgets of the popups in code, and registers the
 * popups by name for later showing. BuildPopups drives it, calling one builder after another, some
 * of them here and some in the progression and shop code. A typical builder here makes a frame,
 * fills its panel, has Register supply the popup's component and then hands that component Refs to
 * its widgets. The roots are inactive meanwhile, so Initialize first runs on a showing, when those
 * fields are already set. The exported functions near the end lend the same frame, button and
 * registration to other builders.
 */
#include "ui/PopupViewBuilder.h"

#include <fmt/format.h>
#include <string>

#include "audio/SoundButton.h"
#include "audio/SoundEffectButton.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LocalizedText.h"
#include "progression/ItemDetailViewBuilder.h"
#include "progression/QuestViewBuilder.h"
#include "progression/RankPassViewBuilder.h"
#include "progression/SkinPopupBuilder.h"
#include "services/AppEventLogSwitch.h"
#include "shop/ShopPopupBuilder.h"
#include "ui/AccessibilityRows.h"
#include "ui/ComingSoonPopup.h"
#include "ui/CommonToastPopup.h"
#include "ui/DisplaySettingsBlock.h"
#include "ui/InfoPopup.h"
#include "ui/LastTutorialPopup.h"
#include "ui/LobbyManager.h"
#include "ui/MenuFocusSwitch.h"
#include "ui/PausePopup.h"
#include "ui/PopupFrameKit.h"
#include "ui/PopupManager.h"
#include "ui/QuitPopup.h"
#include "ui/SettingsPopup.h"
#include "ui/TimeAttackActivePopup.h"
#include "ui/TutorialCompletePopup.h"
#include "ui/TutorialPopup.h"
#include "ui/TutorialStripTextures.h"

namespace Quorvel {
namespace {

using namespace ViewBuilderKit;
using Engine::Vec2;
using namespace PopupFrameKit;

// Places a centred text block; `position` is measured from the panel's centre with y upward, so
// {0, 40} sits slightly above the middle.
Engine::Text& Body(Engine::Scene& scene, Engine::Image& panel, const std::string& term, Vec2 position, Vec2 size,
                   float fontSize = 48) {
    Engine::Text& text = Term(scene, "Body", &panel.Rect(), Center, position, size, term, fontSize, Palette::Text);
    text.LineSpacing = 1.25f;
    return text;
}

void BuildToast(Engine::Scene& scene, Engine::RectTransform* canvas, std::string_view name) {
    Engine::RectTransform& root = Element(scene, std::string(name), canvas, Top, {0, -1330}, {1200, 200});
    // The root must be inactive before the component is added below. Otherwise the component could
    // wake before its PopupName is set and its object registered, which is what PopupParent::Awake
    // checks.
    root.Owner().SetActive(false);
    Engine::Image& panel = NeonPanel(scene, "Panel", &root, Center, {}, {1160, 170}, Palette::Warning, 85);
    // The panel takes no pointer hits, so it does not block the controls it covers while the toast
    // is up.
    panel.RaycastTarget = false;
    Box(scene, "Icon", &panel.Rect(), {0.0f, 0.5f}, {100, 0}, {80, 80}, Engine::UISprite::Circle(), Palette::Warning);
    Label(scene, "Mark", &panel.Rect(), {0.0f, 0.5f}, {100, 2}, {80, 80}, "!", 58, Palette::Night, true);
    // The text key is built from the popup's name: MaxLevelToast reads TOAST_MaxLevelToast. A name
    // added to PopupNames::Toasts needs a matching entry in the texts.
    Engine::Text& text = Term(scene, "Message", &panel.Rect(), Center, {50, 0}, {920, 150},
                              "TOAST_" + std::string(name), 50, Palette::Text, true);
    (void)text;
    CommonToastPopup& toast = root.Owner().AddComponent<CommonToastPopup>();
    // A toast has no PopupFrame, so naming and registering are done by hand. Both must use the
    // same name, because a popup asks the manager and the flow about itself by its PopupName.
    toast.PopupName = std::string(name);
    PopupManager::Register(std::string(name), root.Owner());
}

void BuildMessage(Engine::Scene& scene, Engine::RectTransform* canvas, std::string_view name) {
    // ChapterSelectPopup gives POPUP_ChapterSelectPopup_TITLE and POPUP_ChapterSelectPopup_BODY,
    // so another plain message needs only its name in PopupNames::Messages and these two texts.
    const std::string key = "POPUP_" + std::string(name);
    Frame frame = PopupFrame(scene, name, canvas, {1180, 1000}, Palette::Cyan, key + "_TITLE");
    Body(scene, frame.panel, key + "_BODY", {0, 40}, {1020, 500});
    InfoPopup& popup = Register<InfoPopup>(frame, name);
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_OK", Palette::Cyan));
}

void BuildTimeAttackActive(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Frame frame = PopupFrame(scene, "TimeAttackActivePopup", canvas, {1180, 1040}, Palette::Magenta,
                             "POPUP_TIMEATTACKACTIVE_TITLE");
    Box(scene, "Clock", &frame.panel.Rect(), Center, {0, 190}, {190, 190}, Engine::UISprite::Ring(16),
        Palette::Magenta);
    // The hand is 70 tall and centred at 215, so it runs from 180 to 250: it starts just below the
    // ring's centre at 190 and stays under the ring's top at 285.
    Box(scene, "Hand", &frame.panel.Rect(), Center, {0, 215}, {14, 70}, Engine::UISprite::Rounded(7), Palette::Text);
    // This is a plain Label without a localization key; the popup reaches it through
    // OpenChapterText.
    Engine::Text& chapter =
        Label(scene, "OpenChapter", &frame.panel.Rect(), Center, {0, 10}, {1000, 110}, "", 80, Palette::Gold, true);
    Body(scene, frame.panel, "POPUP_TIMEATTACKACTIVE_BODY", {0, -150}, {1000, 200}, 44);
    auto& popup = Register<TimeAttackActivePopup>(frame, "TimeAttackActivePopup");
    popup.OpenChapterText = Engine::Ref<Engine::Text>(&chapter);
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_OK", Palette::Magenta));
}

// Draws an icon and its amount as one pair around `x`. With x = -230 the icon is centred at -340
// and the amount at -180; with x = 230 they are at 120 and 280, so two pairs fit side by side in a
// panel 1180 wide.
void Reward(Engine::Scene& scene, Engine::Image& panel, float x, Engine::Color accent, const std::string& amount,
            bool gem) {
    Engine::Image& icon = Box(scene, "RewardIcon", &panel.Rect(), Center, {x - 110, -40}, {90, 90},
                              gem ? Engine::UISprite::Rounded(16) : Engine::UISprite::Circle(), accent);
    // Turning the rounded square by 45 degrees makes a diamond, whose diagonal is about 127 units
    // before rounding, against a coin's diameter of 90.
    if (gem) icon.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Label(scene, "RewardAmount", &panel.Rect(), Center, {x + 50, -40}, {260, 110}, amount, 76, accent, true);
}

void BuildTutorialComplete(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Frame frame =
        PopupFrame(scene, "TutorialCompletePopup", canvas, {1180, 1100}, Palette::Lime, "POPUP_TUTORIALCOMPLETE_TITLE");
    Body(scene, frame.panel, "POPUP_TUTORIALCOMPLETE_BODY", {0, 170}, {1000, 260});
    // The amounts are taken from the popup class's constants, so the text follows when a constant
    // changes.
    Reward(scene, frame.panel, -230, Palette::Gold, fmt::format("+{}", TutorialCompletePopup::GrantGold), false);
    Reward(scene, frame.panel, 230, Palette::Gem, fmt::format("+{}", TutorialCompletePopup::GrantGem), true);
    auto& popup = Register<TutorialCompletePopup>(frame, "TutorialCompletePopup");
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_OK", Palette::Lime));
}

void BuildComingSoon(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Frame frame = PopupFrame(scene, "ComingSoonPopup", canvas, {1180, 1100}, Palette::Gold, "POPUP_COMINGSOON_TITLE");
    Body(scene, frame.panel, "POPUP_COMINGSOON_BODY", {0, 170}, {1000, 260});
    Reward(scene, frame.panel, 0, Palette::Gem, fmt::format("+{}", ComingSoonPopup::GrantGem), true);
    auto& popup = Register<ComingSoonPopup>(frame, "ComingSoonPopup");
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_OK", Palette::Gold));
}

// One tutorial page. `frames` is used twice, for drawing the strip texture and as the slide count,
// so the two cannot disagree.
struct Page {
    const char* term;
    ETutorialScene scene;
    int frames;
};

// Builds a paged tutorial for either tutorial class; T has to offer the fields filled in below.
// `index` goes to the popup and also into the title key (1 gives TUTO_1_TITLE), while the page
// keys are spelled out by the caller and must be kept in step with it by hand.
template <class T>
void BuildTutorial(Engine::Scene& scene, Engine::RectTransform* canvas, std::string_view name, int index,
                   std::initializer_list<Page> pages) {
    Frame frame =
        PopupFrame(scene, name, canvas, {1240, 1640}, Palette::Cyan, "TUTO_" + std::to_string(index) + "_TITLE");
    // The frame is 10 wider and 20 taller than the slide inside it, which leaves a translucent
    // border of 5 at the sides and 10 above and below.
    Engine::Image& screen = Box(scene, "SlideFrame", &frame.panel.Rect(), Center, {0, 215}, {1060, 680},
                                Engine::UISprite::Rounded(30), WithAlpha(Palette::Cyan, 0.5f));
    Engine::Image& slide = Box(scene, "SlideShow", &screen.Rect(), Center, {}, {1050, 660}, Engine::UISprite::Flat(),
                               Engine::Color::White());
    Engine::Text& guide =
        Term(scene, "Guide", &frame.panel.Rect(), Center, {0, -270}, {1060, 240}, "", 50, Palette::Text);
    guide.LineSpacing = 1.25f;
    T& popup = Register<T>(frame, name);
    popup.TutorialPopupIndex = index;
    popup.ActiveDotColor = Palette::Cyan;
    // The popup gets the LocalizedText of the guide and not its Text, in keeping with the pages
    // below, which carry text keys and not finished strings.
    popup.GuideMessage = Engine::Ref<Engine::LocalizedText>(guide.Owner().GetComponent<Engine::LocalizedText>());
    popup.SlideShow = Engine::Ref<Engine::Image>(&slide);
    int i = 0;
    for (const Page& page : pages) {
        TutorialSlideshowData data;
        data.Index = i;
        data.GuideTextKey = page.term;
        data.Texture = TutorialStripTextures::Strip(page.scene, page.frames);
        data.SlideCount = page.frames;
        data.SlideInterval = 0.35f;
        // With three pages this is true only for i = 2. The cast keeps the comparison between
        // signed numbers.
        data.IsLast = i + 1 == static_cast<int>(pages.size());
        popup.SlideData.push_back(data);
        ++i;
    }
    // Four is the upper limit for page dots: a tutorial with a fifth page would have no dot for
    // it, so raise this number along with the pages.
    constexpr int dotCount = 4;
    for (int d = 0; d < dotCount; ++d) {
        // The dots of existing pages are centred as a group, 70 apart: three pages give -70, 0 and
        // 70, two pages give -35 and 35. Surplus rings continue to the right and are switched off
        // below.
        Engine::Image& ring = Box(scene, "DotRing", &frame.panel.Rect(), Center,
                                  {(d - (static_cast<int>(pages.size()) - 1) * 0.5f) * 70.0f, -450}, {40, 40},
                                  Engine::UISprite::Circle(), WithAlpha(Palette::Cyan, 0.7f));
        Engine::Image& dot =
            Box(scene, "Dot", &ring.Rect(), Center, {}, {30, 30}, Engine::UISprite::Circle(), Engine::Color::Black());
        // All four dots are added, including those under a hidden ring, so an index in Dots equals
        // the page index but the size of Dots is not the page count.
        popup.Dots.push_back(Engine::Ref<Engine::Image>(&dot));
        // The ring goes with its dot: shown only for existing pages.
        if (d >= static_cast<int>(pages.size())) ring.Owner().SetActive(false);
    }
    // Both buttons are made with the same default place and width, so they lie on the same spot of
    // the panel.
    popup.NextButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "NextButton", "COMMON_NEXT", Palette::Cyan));
    popup.EndButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "EndButton", "TUTO_END", Palette::Lime));
}

// The settings rows put their two choices at x = 140 and 420. At 250 wide these span 15 to 265 and
// 295 to 545, which leaves a gap of 30 and stays inside the panel's half width of 600.
constexpr Vec2 ChoiceSize{250, 130};

Engine::Button& Choice(Engine::Scene& scene, Engine::Image& panel, const char* name, const char* term, Vec2 at) {
    return NeonButton(scene, name, &panel.Rect(), Center, at, ChoiceSize, term, Palette::Cyan, true, 50);
}

// `row` tells the music switches from the effects switches, whose captions are the same.
template <class T>
void MuteButton(Engine::Scene& scene, Engine::Image& panel, const std::string& row, const char* term, Vec2 at,
                bool asMute) {
    // "Music" gives MusicOnButton and MusicOffButton. Each of the two carries its own T, told
    // apart by AsMute: true on the off button, false on the on button.
    const std::string name = row + (asMute ? "OffButton" : "OnButton");
    Engine::Button& button = Choice(scene, panel, name.c_str(), term, at);
    T& mute = button.Owner().AddComponent<T>();
    mute.AsMute = asMute;
    // TargetGraphic has a more general type than Image; if it holds another kind of graphic, the
    // cast gives null and Icon is set from null.
    mute.Icon = Engine::Ref<Engine::Image>(dynamic_cast<Engine::Image*>(button.TargetGraphic.Get()));
}

void BuildSettings(Engine::Scene& scene, Engine::RectTransform* canvas) {
    // Ten rows at one step: language, music, effects and the event log, then the display block (fullscreen,
    // vsync, frame cap) and the accessibility block; the panel is as tall as they need, so it stays on a
    // portrait screen.
    constexpr float Step = AccessibilityRowStep;
    constexpr float TopGap = 420;     // from the panel's top edge (its title) to the first row
    constexpr float BottomGap = 460;  // from the last row to the bottom edge (the close button)
    constexpr int RowCount = 10;
    // Ten rows have nine steps between them, so the height is 880 + 9 * Step.
    constexpr float Height = TopGap + (RowCount - 1) * Step + BottomGap;
    Frame frame = PopupFrame(scene, "SettingsPopup", canvas, {1200, Height}, Palette::Cyan, "POPUP_SETTINGS_TITLE");
    Engine::Image& panel = frame.panel;
    // Rows are measured from the panel's centre, so this equals 20 + 4.5 * Step. The tenth row
    // then lies at 20 - 4.5 * Step, exactly BottomGap above the lower edge.
    constexpr float FirstRow = Height * 0.5f - TopGap;
    const float rows[] = {FirstRow, FirstRow - Step, FirstRow - 2 * Step, FirstRow - 3 * Step};
    const char* headings[] = {"SETTINGS_LANGUAGE", "SETTINGS_MUSIC", "SETTINGS_EFFECTS", "SETTINGS_EVENT_LOG"};
    // The bound must match both arrays above. Only these four rows are laid out here; the other
    // six belong to the two blocks built further down.
    for (int r = 0; r < 4; ++r) {
        Term(scene, "Heading", &panel.Rect(), Center, {-300, rows[r]}, {460, 100}, headings[r], 50, Palette::TextDim,
             true)
            .Alignment = Engine::TextAnchor::MiddleLeft;
    }
    auto& popup = Register<SettingsPopup>(frame, "SettingsPopup");
    // Each language names itself, so a player finds their own whichever is set.
    Engine::Button& english = Choice(scene, panel, "EnglishButton", "", {140, rows[0]});
    Label(scene, "Name", english.Owner().GetComponent<Engine::RectTransform>(), Center, {}, ChoiceSize, "English", 48,
          Palette::Night, true);
    Engine::Button& korean = Choice(scene, panel, "KoreanButton", "", {420, rows[0]});
    Label(scene, "Name", korean.Owner().GetComponent<Engine::RectTransform>(), Center, {}, ChoiceSize, "한국어", 48,
          Palette::Night, true);
    popup.EnglishButton = Engine::Ref<Engine::Button>(&english);
    popup.KoreanButton = Engine::Ref<Engine::Button>(&korean);
    MuteButton<SoundButton>(scene, panel, "Music", "SETTINGS_ON", {140, rows[1]}, false);
    MuteButton<SoundButton>(scene, panel, "Music", "SETTINGS_OFF", {420, rows[1]}, true);
    MuteButton<SoundEffectButton>(scene, panel, "Effects", "SETTINGS_ON", {140, rows[2]}, false);
    MuteButton<SoundEffectButton>(scene, panel, "Effects", "SETTINGS_OFF", {420, rows[2]}, true);
    // One switch on the panel holds both event log buttons, unlike the mute buttons, where each
    // button has a component of its own.
    auto& eventLog = panel.Owner().AddComponent<AppEventLogSwitch>();
    eventLog.OnButton =
        Engine::Ref<Engine::Button>(&Choice(scene, panel, "EventLogOnButton", "SETTINGS_ON", {140, rows[3]}));
    eventLog.OffButton =
        Engine::Ref<Engine::Button>(&Choice(scene, panel, "EventLogOffButton", "SETTINGS_OFF", {420, rows[3]}));
    // The display block starts on the fifth row and takes three, so the accessibility block begins
    // four steps below rows[3], on the eighth, with three rows left. If either block grows,
    // RowCount and these offsets have to change together.
    DisplaySettingsBlock::Build(scene, panel, rows[3] - Step, Step);
    BuildAccessibilityRows(scene, panel, rows[3] - 4 * Step);
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, panel, "CloseButton", "COMMON_CLOSE", Palette::Cyan));
}

void BuildQuit(Engine::Scene& scene, Engine::RectTransform* canvas) {
    // The name has to equal PopupManager::QuitPopupName; otherwise the back key in the lobby finds
    // no popup and only logs a warning.
    Frame frame = PopupFrame(scene, "QuitPopup", canvas, {1140, 900}, Palette::Magenta, "POPUP_QUIT_TITLE");
    Body(scene, frame.panel, "POPUP_QUIT_BODY", {0, 40}, {980, 300});
    auto& popup = Register<QuitPopup>(frame, "QuitPopup");
    // The two buttons share the bottom line: at -250 and 250 with a width of 420 they span -460 to
    // -40 and 40 to 460, inside a panel that reaches 570 to each side.
    popup.CancelButton = Engine::Ref<Engine::Button>(
        &BottomButton(scene, frame.panel, "CancelButton", "COMMON_CANCEL", Palette::Cyan, -250, 420));
    popup.QuitButton = Engine::Ref<Engine::Button>(
        &BottomButton(scene, frame.panel, "QuitButton", "POPUP_QUIT_CONFIRM", Palette::Magenta, 250, 420));
}

void BuildPause(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Frame frame = PopupFrame(scene, "PausePopup", canvas, {1100, 1000}, Palette::Cyan, "POPUP_PAUSE_TITLE");
    // Two bars form the pause sign; each is 50 wide and 45 from the middle, which leaves a gap of
    // 40 between them.
    Box(scene, "BarL", &frame.panel.Rect(), Center, {-45, 150}, {50, 170}, Engine::UISprite::Rounded(14),
        Palette::Cyan);
    Box(scene, "BarR", &frame.panel.Rect(), Center, {45, 150}, {50, 170}, Engine::UISprite::Rounded(14), Palette::Cyan);
    auto& popup = Register<PausePopup>(frame, "PausePopup");
    // These buttons are stacked, so they are placed directly and not through BottomButton. At 150
    // tall, centres at -110 and -310 leave 50 between them and keep the lower one above the
    // panel's edge at -500.
    popup.ResumeButton =
        Engine::Ref<Engine::Button>(&NeonButton(scene, "ResumeButton", &frame.panel.Rect(), Center, {0, -110},
                                                {640, 150}, "POPUP_PAUSE_RESUME", Palette::Cyan, true, 60));
    popup.HomeButton =
        Engine::Ref<Engine::Button>(&NeonButton(scene, "HomeButton", &frame.panel.Rect(), Center, {0, -310}, {640, 150},
                                                "POPUP_PAUSE_HOME", Palette::Magenta, false, 56));
}

}  // namespace

// Gives other builders the frame without registering it. The caller still has to add the popup's
// component, set its PopupName and call RegisterPopup before the first showing, or
// PopupParent::Awake logs an error.
PopupFrameParts BuildPopupFrame(Engine::Scene& scene, std::string_view name, Engine::RectTransform* parent,
                                Engine::Vec2 size, Engine::Color accent, const std::string& titleTerm) {
    Frame frame = PopupFrame(scene, name, parent, size, accent, titleTerm);
    // The result holds references to objects in the scene, so it must not be used after the popup
    // is destroyed.
    return {frame.root, frame.panel};
}

Engine::Button& BuildPopupBottomButton(Engine::Scene& scene, Engine::Image& panel, const char* name, const char* term,
                                       Engine::Color accent, float x, float width) {
    return BottomButton(scene, panel, name, term, accent, x, width);
}

// `name` must be the PopupName of the component on `root`, since PopupParent looks itself up under
// that name.
void RegisterPopup(std::string_view name, Engine::GameObject& root) {
    PopupManager::Register(std::string(name), root);
}

// The current UI flow and the game state must exist before this call, because registering writes
// to both. It does not go through the manager component, whose own job is the back key.
Engine::GameObject& BuildPopups(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Engine::GameObject& manager = scene.CreateObject("PopupManager");
    manager.AddComponent<PopupManager>();
    manager.AddComponent<MenuFocusSwitch>();
    manager.AddComponent<DisplayOptions>();
    for (std::string_view name : PopupNames::Toasts) BuildToast(scene, canvas, name);
    for (std::string_view name : PopupNames::Messages) BuildMessage(scene, canvas, name);
    BuildTimeAttackActive(scene, canvas);
    BuildTutorialComplete(scene, canvas);
    BuildComingSoon(scene, canvas);
    BuildQuestDetailPopup(scene, canvas);
    BuildItemDetailPopup(scene, canvas);
    BuildRankPassPopups(scene, canvas);
    BuildSkinPopups(scene, canvas);
    BuildTutorial<TutorialPopup>(scene, canvas, "Tuto1Popup", 1,
                                 {{"TUTO_1_PAGE_0", ETutorialScene::Flip, 4},
                                  {"TUTO_1_PAGE_1", ETutorialScene::Launch, 4},
                                  {"TUTO_1_PAGE_2", ETutorialScene::Pause, 3}});
    BuildTutorial<TutorialPopup>(
        scene, canvas, "Tuto2Popup", 2,
        {{"TUTO_2_PAGE_0", ETutorialScene::CatchZone, 4}, {"TUTO_2_PAGE_1", ETutorialScene::Aim, 4}});
    BuildTutorial<TutorialPopup>(scene, canvas, "Tuto3Popup", 3,
                                 {{"TUTO_3_PAGE_0", ETutorialScene::Core, 4},
                                  {"TUTO_3_PAGE_1", ETutorialScene::Weakpoint, 4},
                                  {"TUTO_3_PAGE_2", ETutorialScene::Cannon, 4}});
    // The fourth tutorial uses a class with its own showing flag, which is why code that asks
    // whether a tutorial is open reads two states.
    BuildTutorial<LastTutorialPopup>(scene, canvas, "Tuto4Popup", 4,
                                     {{"TUTO_4_PAGE_0", ETutorialScene::Chapters, 3},
                                      {"TUTO_4_PAGE_1", ETutorialScene::Upgrade, 4},
                                      {"TUTO_4_PAGE_2", ETutorialScene::Record, 4}});
    // The title key follows the LobbyManager constant, but the page keys have a fixed 5, so
    // changing the constant means checking the texts as well.
    BuildTutorial<TutorialPopup>(
        scene, canvas, "TutoTimeAttackModePopup", LobbyManager::TimeAttackTutorialIndex,
        {{"TUTO_5_PAGE_0", ETutorialScene::Clock, 4}, {"TUTO_5_PAGE_1", ETutorialScene::Record, 4}});
    BuildSettings(scene, canvas);
    BuildQuit(scene, canvas);
    BuildPause(scene, canvas);
    BuildShopPopups(scene, canvas);
    return manager;
}

}  // namespace Quorvel
