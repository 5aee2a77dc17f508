/*
 * Builds the object trees of the two result screens in code and hands the finished parts to the
 * components that run them. Each builder lays out a backdrop, adds the controls from back to
 * front, fills the Ref fields of its viewer or manager, and last registers the view and its
 * callbacks with the UI flow if there is one. The helpers ahead of the builders make the shared
 * pieces, such as localized labels, score rows and the chapter bar. Colours come from ResultLook,
 * while positions are written here as numbers, so parts that must line up have to be moved
 * together.
 */
#include "play/ResultViews.h"

#include <cassert>
#include <string>

#include "content/LeaderboardIds.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/ResultLook.h"
#include "play/ResultManager.h"
#include "play/ResultScoreViewer.h"
#include "play/ResultViewer.h"
#include "play/RunHud.h"
#include "play/TimeAttackManager.h"
#include "play/TimeAttackResultManager.h"

namespace Quorvel {

namespace Kit = ViewBuilderKit;
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vec2;

namespace {

// A null canvas is passed on as a null parent. A canvas that is given must carry a RectTransform;
// where asserts are enabled, a plain scene object stops here.
Engine::RectTransform* ParentRect(Engine::Transform* canvas) {
    if (!canvas) return nullptr;
    Engine::RectTransform* rect = canvas->Owner().GetComponent<Engine::RectTransform>();
    assert(rect && "result views must be built under a UI element (a canvas or a RectTransform)");
    return rect;
}

// Keeps a label showing the translation of `term`, also across language changes.
Engine::Text& Localize(Engine::Text& label, std::string term) {
    // Labels reach this with an empty text, since the words come from the component added here.
    // The same label is returned, so the call can wrap Kit::LineLabel and still be assigned to a
    // Ref.
    label.Owner().AddComponent<Engine::LocalizedText>(std::move(term));
    return label;
}

// The same for the caption of a kit button (its only text).
Engine::Button& Localize(Engine::Button& button, std::string term) {
    // A button with no Text at or below it is returned unchanged.
    if (Engine::Text* caption = button.Owner().GetComponentInChildren<Engine::Text>(true))
        Localize(*caption, std::move(term));
    return button;
}

// A dark fill of a colour, for panels whose rim carries the colour.
Color Dim(Color c) {
    // Each channel drops to 16 percent, so 0.5 becomes 0.08. The alpha is fixed at 0.96 whatever
    // alpha came in.
    return {c.r * 0.16f, c.g * 0.16f, c.b * 0.16f, 0.96f};
}

// Asks for the runtime's UI system before touching UIFlow::Current(). A null result makes the
// builders skip registration; the view is still built and returned.
Engine::UIFlow* FlowOf(Engine::Scene& scene) {
    return Engine::UISystem::Of(scene.GetRuntime()) ? &Engine::UIFlow::Current() : nullptr;
}

// The view's root: a dark backdrop over the whole canvas, with a thin neon frame.
Engine::RectTransform& Backdrop(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                                const ResultLook& look) {
    Engine::RectTransform& root = Kit::Stretch(scene, name, parent);
    Engine::Image& back = root.Owner().AddComponent<Engine::Image>();
    back.Tint = look.Backdrop;
    Kit::Glow(scene, "TopHaze", &root, {0, 1300}, {1800, 900}, look.Glow);
    // The lower haze keeps 60 percent of the upper one's alpha, so a glow of 0.5 is drawn here at
    // 0.3.
    Kit::Glow(scene, "BottomHaze", &root, {0, -1350}, {1800, 700}, look.Glow.WithAlpha(look.Glow.a * 0.6f));
    // The step of 2 makes side take -1 and then 1, which puts the two edges at x = -690 and x =
    // 690.
    for (int side = -1; side <= 1; side += 2) {
        Engine::RectTransform& edge = Kit::Element(scene, "Edge", &root, Kit::Center, {side * 690.0f, 0}, {4, 2700});
        Engine::Image& line = edge.Owner().AddComponent<Engine::Image>();
        line.Tint = look.PanelEdge.WithAlpha(0.35f);
        line.RaycastTarget = false;
    }
    return root;
}

// The glow is made before the label so that it lies behind the letters, and both share the same
// centre, so a new y moves them together.
Engine::Text& Title(Engine::Scene& scene, Engine::RectTransform* parent, const std::string& term, float y,
                    const ResultLook& look) {
    Kit::Glow(scene, "TitleGlow", parent, {0, y}, {1100, 320}, look.Glow);
    return Localize(Kit::LineLabel(scene, "Title", parent, {0, y}, {1300, 200}, "", 130, look.Title,
                                   TextAnchor::MiddleCenter, true),
                    term);
}

// Makes one label and number pair at height y of the panel. The name is the row's key into the
// score table and also prefixes the object names (ATTACK gives ATTACKLabel and ATTACKDigit), so
// changing it breaks the lookup of the row's value; the term only picks the wording.
ResultViewer::ScoreBoard Row(Engine::Scene& scene, Engine::RectTransform* panel, const std::string& name,
                             const std::string& term, float y, const ResultLook& look) {
    ResultViewer::ScoreBoard board;
    board.name = name;
    board.Key = term;
    board.Label = Localize(
        Kit::LineLabel(scene, name + "Label", panel, {-230, y}, {560, 110}, "", 58, look.Label, TextAnchor::MiddleLeft),
        term);
    // The label's box spans -510 to 50 and this one -20 to 500. They overlap by 70, which works
    // because one text is aligned left and the other right; a long translation can still run into
    // a long number.
    Engine::Text& digits = Kit::LineLabel(scene, name + "Digit", panel, {240, y}, {520, 110}, "", 74, look.Digit,
                                          TextAnchor::MiddleRight, true);
    ResultScoreViewer& viewer = digits.Owner().AddComponent<ResultScoreViewer>();
    // The rolling component sits on the same object as its text but still has to be told which
    // Text to write to.
    viewer.Score = digits;
    board.Digit = viewer;
    return board;
}

// A rolling number without a label of its own, for the two halves of the bonus percentage. The
// caller picks the alignment so that each half sits close to the dot between them.
ResultScoreViewer& BonusDigit(Engine::Scene& scene, Engine::RectTransform* panel, const std::string& name, Vec2 at,
                              Vec2 size, TextAnchor align, const ResultLook& look) {
    Engine::Text& text = Kit::LineLabel(scene, name, panel, at, size, "", 74, look.Gold, align, true);
    ResultScoreViewer& viewer = text.Owner().AddComponent<ResultScoreViewer>();
    viewer.Score = text;
    return viewer;
}

// Builds the chapter bar and stores in the viewer the parts it animates later: both ends, badges,
// pointer, arrow and texts. Everything hangs directly under root and is placed from Y, Left and
// Right, so changing those three constants moves the whole bar consistently.
void BuildProgress(Engine::Scene& scene, Engine::RectTransform* root, ResultViewer& viewer, const ResultLook& look) {
    constexpr float Y = 900.0f;
    constexpr float Left = -540.0f;
    constexpr float Right = 540.0f;
    Engine::RectTransform& track = Kit::Element(scene, "Track", root, Kit::Center, {0, Y}, {Right - Left, 10});
    Engine::Image& trackLine = track.Owner().AddComponent<Engine::Image>();
    trackLine.Sprite = Engine::UISprite::Rounded(5);
    trackLine.Tint = look.Track;
    trackLine.RaycastTarget = false;
    // The two end points carry no image. They only mark positions, at the same height as the track
    // and exactly at its ends, for the viewer to slide the pointer between.
    viewer.StartPoint = Kit::Element(scene, "StartPoint", root, Kit::Center, {Left, Y}, {10, 10});
    viewer.EndPoint = Kit::Element(scene, "EndPoint", root, Kit::Center, {Right, Y}, {10, 10});

    // Badges sit where the pointer passes the moment they flip.
    for (int k = 0; k < 7; ++k) {
        // Badges stand at 8, 22, 36, up to 92 percent of the track. Badge 0 is at -540 + 1080 *
        // 0.08 = -453.6 and badge 6 at 453.6. The step is 151.2 against a badge width of 118, so
        // neighbours stay about 33 apart.
        const float x = Left + (Right - Left) * (0.08f + k * 0.14f);
        Engine::RectTransform& badge =
            Kit::Element(scene, "Chapter" + std::to_string(k), root, Kit::Center, {x, Y}, {118, 118});
        Kit::Glow(scene, "BadgeGlow", &badge, {0, 0}, {230, 230}, look.Glow);
        Engine::Image& ring = badge.Owner().AddComponent<Engine::Image>();
        ring.Sprite = Engine::UISprite::Ring(8);
        ring.Tint = look.PanelEdge;
        ring.RaycastTarget = false;
        Engine::RectTransform& disc = Kit::Element(scene, "Disc", &badge, Kit::Center, {0, 0}, {96, 96});
        Engine::Image& fill = disc.Owner().AddComponent<Engine::Image>();
        fill.Sprite = Engine::UISprite::Circle();
        fill.Tint = look.Panel;
        fill.RaycastTarget = false;
        Engine::Text& number = Kit::LineLabel(scene, "Number", &badge, {0, 0}, {118, 118}, "", 62, look.Digit,
                                              TextAnchor::MiddleCenter, true);
        // The loop pushes in order, so a badge's place in the vector equals its Index. Both flags
        // start false and the number starts empty; the viewer fills them for the run being shown.
        viewer.Chapters.push_back({k, false, false, badge, number});
    }

    // Made after the badges so that the pointer is drawn over them as it passes. It starts at the
    // left end of the track.
    Engine::RectTransform& pointer = Kit::Element(scene, "Pointer", root, Kit::Center, {Left, Y}, {44, 44});
    Kit::Glow(scene, "PointerGlow", &pointer, {0, 0}, {140, 140}, look.Total.WithAlpha(0.7f));
    Engine::Image& dot = pointer.Owner().AddComponent<Engine::Image>();
    dot.Sprite = Engine::UISprite::Circle();
    dot.Tint = look.Total;
    dot.RaycastTarget = false;
    viewer.Pointer = pointer;

    // A chevron above the pointer that spins about its vertical axis.
    Engine::RectTransform& arrow = Kit::Element(scene, "Arrow", root, Kit::Center, {Left, Y + 110}, {70, 70});
    for (int side = -1; side <= 1; side += 2) {
        Engine::RectTransform& stroke = Kit::Element(scene, "Stroke", &arrow, Kit::Center, {side * 14.0f, 0}, {12, 52});
        // The strokes tilt in opposite directions and meet at one end: half a stroke is 26 long,
        // and 26 * sin(35) is about 15, close to the 14 each stroke is shifted from the middle. A
        // new length or angle needs a new shift.
        stroke.GetTransform().SetLocalEulerAngles({0, 0, side * 35.0f});
        Engine::Image& line = stroke.Owner().AddComponent<Engine::Image>();
        line.Sprite = Engine::UISprite::Rounded(6);
        line.Tint = look.Total;
        line.RaycastTarget = false;
    }
    // The arrow is a sibling of the pointer, not its child, so moving the pointer does not carry
    // it along; it needs its own move.
    viewer.Arrow = arrow;

    // The box is 400 wide and centred 200 left of Right, so its right edge ends level with the
    // track. No term is attached, because the stage text is handed over by RunPointer.
    viewer.Stage = Kit::LineLabel(scene, "StageText", root, {Right - 200, Y - 130}, {400, 110}, "", 84, look.Title,
                                  TextAnchor::MiddleRight, true);
    viewer.Boss = Localize(Kit::LineLabel(scene, "BossText", root, {Right - 200, Y - 215}, {400, 80}, "", 60,
                                          look.Failed, TextAnchor::MiddleRight, true),
                           "HUD_BOSS");
    Localize(Kit::LineLabel(scene, "ReachedLabel", root, {Left + 250, Y - 130}, {500, 90}, "", 54, look.Label,
                            TextAnchor::MiddleLeft),
             "RESULT_REACHED");
    viewer.ChapterColors = look.ChapterColors;
}

}  // namespace

// The order of the steps matters twice here: later siblings cover earlier ones, and the viewer
// must exist before the parts are stored in it. The manager comes last, when the buttons it needs
// have been made.
Engine::GameObject& BuildResultView(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    // Held until the function returns, so the whole view is built inside one construction scope.
    Engine::Scene::ConstructionScope construction(scene);
    Engine::RectTransform& root = Backdrop(scene, ResultViewName, ParentRect(canvas), look);
    Engine::GameObject& view = root.Owner();

    // Tapping anywhere else skips the roll; it lies under every other control.
    Engine::RectTransform& skipArea = Kit::Stretch(scene, "SkipArea", &root);
    // The image is fully transparent and is there to give the button an area to hit. Unlike the
    // decorative images it keeps its raycast setting.
    Engine::Image& skipHit = skipArea.Owner().AddComponent<Engine::Image>();
    skipHit.Tint = Color(0, 0, 0, 0);
    Engine::Button& skip = skipArea.Owner().AddComponent<Engine::Button>();
    skip.PressScale = 1.0f;

    ResultViewer& viewer = view.AddComponent<ResultViewer>();
    Title(scene, &root, "RESULT_TITLE", 1200, look);
    BuildProgress(scene, &root, viewer, look);

    Engine::Image& panelFill =
        Kit::RimPanel(scene, "ScorePanel", &root, {0, 230}, {1240, 860}, look.Panel, look.PanelEdge);
    // The rows are children of the panel, so their coordinates count from the panel and not from
    // the screen's root.
    Engine::RectTransform* panel = &panelFill.Rect();
    const struct {
        const char* name;
        const char* key;
    } rows[] = {
        {"ATTACK", "RESULT_ATTACK"},       {"KILL", "RESULT_KILL"}, {"COMBO", "RESULT_COMBO"},
        {"WEAKPOINT", "RESULT_WEAKPOINT"}, {"TIME", "RESULT_TIME"},
    };
    // Rows step down by 125: 330, 205, 80, -45, -170. After the loop y is -295, which the divider
    // and the bonus line below then use, so adding a row pushes both down. The panel's height of
    // 860 does not grow with them.
    float y = 330.0f;
    for (const auto& row : rows) {
        viewer.Scores.push_back(Row(scene, panel, row.name, row.key, y, look));
        y -= 125.0f;
    }
    // At -237 the line falls roughly halfway between the last row at -170 and the bonus line at
    // -295.
    Engine::RectTransform& divider = Kit::Element(scene, "Divider", panel, Kit::Center, {0, y + 58}, {1080, 3});
    Engine::Image& dividerLine = divider.Owner().AddComponent<Engine::Image>();
    dividerLine.Tint = look.PanelEdge.WithAlpha(0.4f);
    dividerLine.RaycastTarget = false;
    Localize(
        Kit::LineLabel(scene, "BonusLabel", panel, {-230, y}, {560, 110}, "", 58, look.Gold, TextAnchor::MiddleLeft),
        "RESULT_GOLD_BONUS");
    // The bonus is put together from four labels that read like 12.5%: the main digits end at x =
    // 380, the dot is centred at 398, the sub digit at 432, and the percent sign starts at 458.
    // Moving or resizing one of them means shifting its neighbours too.
    Kit::LineLabel(scene, "BonusPercent", panel, {493, y}, {70, 110}, "%", 74, look.Gold, TextAnchor::MiddleLeft, true);
    ResultScoreViewer& sub =
        BonusDigit(scene, panel, "BonusSubDigit", {432, y}, {60, 110}, TextAnchor::MiddleCenter, look);
    Kit::LineLabel(scene, "BonusDot", panel, {398, y}, {30, 110}, ".", 74, look.Gold, TextAnchor::MiddleCenter, true);
    ResultScoreViewer& main =
        BonusDigit(scene, panel, "BonusMainDigit", {230, y}, {300, 110}, TextAnchor::MiddleRight, look);
    // Both halves go in as score rows, so Roll treats them like the others. Their Label stays an
    // empty Ref, because the caption was made separately above; code walking Scores must allow for
    // that.
    viewer.Scores.push_back({"BONUS_MAIN", "RESULT_GOLD_BONUS", {}, main});
    viewer.Scores.push_back({"BONUS_SUB", "", {}, sub});

    Localize(Kit::LineLabel(scene, "TotalLabel", &root, {0, -290}, {800, 90}, "", 60, look.Label),
             "RESULT_TOTAL_SCORE");
    Kit::Glow(scene, "TotalGlow", &root, {0, -420}, {1000, 260}, look.Total.WithAlpha(0.22f));
    viewer.TotalScore = Kit::LineLabel(scene, "Total", &root, {0, -420}, {1200, 180}, "", 150, look.Total,
                                       TextAnchor::MiddleCenter, true);

    Engine::RectTransform& record = Kit::Element(scene, "NewRecord", &root, Kit::Center, {0, -555}, {440, 100});
    Kit::RimPanel(scene, "RecordFrame", &record, {0, 0}, {440, 100}, Dim(look.NewRecord), look.NewRecord, 30);
    Localize(Kit::LineLabel(scene, "RecordText", &record, {0, 0}, {440, 100}, "", 56, look.NewRecord,
                            TextAnchor::MiddleCenter, true),
             "RESULT_NEW_RECORD");
    // The Ref is to the object that holds both frame and text, so switching it on or off handles
    // the whole sign.
    viewer.NewRecordSign = record.Owner();

    // Icon and amount are stored separately, so hiding a payout takes both the icon and its
    // number.
    viewer.GoldIcon = Kit::GoldIcon(scene, &root, {-470, -710}, 110, look.Gold);
    Engine::Text& goldText = Kit::LineLabel(scene, "GoldEarnings", &root, {-150, -710}, {480, 120}, "", 92, look.Gold,
                                            TextAnchor::MiddleLeft, true);
    ScoreViewer& gold = goldText.Owner().AddComponent<ScoreViewer>();
    gold.Score = goldText;
    viewer.GoldScoreView = gold;
    viewer.GemIcon = Kit::GemIcon(scene, &root, {170, -710}, 110, look.Gem);
    Engine::Text& gemText = Kit::LineLabel(scene, "GemEarnings", &root, {440, -710}, {380, 120}, "", 92, look.Gem,
                                           TextAnchor::MiddleLeft, true);
    ScoreViewer& gem = gemText.Owner().AddComponent<ScoreViewer>();
    gem.Score = gemText;
    viewer.GemScoreView = gem;

    // This area and FullButton below have the same centre and size. They are two alternative
    // layouts, so showing both at once would stack their buttons.
    Engine::RectTransform& area = Kit::Element(scene, "ButtonArea", &root, Kit::Center, {0, -1000}, {1240, 240});
    Engine::Button& home = Localize(
        Kit::CaptionButton(scene, "HomeButton", &area, {-320, 0}, {540, 200}, "", look.HomeButton), "RESULT_HOME");
    Engine::Button& ad = Localize(
        Kit::CaptionButton(scene, "WatchAdButton", &area, {320, 0}, {540, 200}, "", look.AdButton), "RESULT_AD_X3");
    // The hint is a child of the area, so it disappears together with the advertisement button.
    Localize(Kit::LineLabel(scene, "AdHint", &area, {320, -150}, {540, 60}, "", 38, look.AdButton.WithAlpha(0.8f)),
             "RESULT_AD_TRIPLE_GOLD");
    Engine::RectTransform& full = Kit::Element(scene, "FullButton", &root, Kit::Center, {0, -1000}, {1240, 240});
    Engine::Button& homeBig = Localize(
        Kit::CaptionButton(scene, "HomeButtonBig", &full, {0, 0}, {1000, 200}, "", look.HomeButton), "RESULT_HOME");
    viewer.SkipHint =
        Localize(Kit::LineLabel(scene, "SkipHint", &root, {0, -1300}, {1000, 70}, "", 44, look.Label.WithAlpha(0.7f)),
                 "RESULT_TAP_TO_SKIP")
            .Owner();
    viewer.ButtonArea = area.Owner();
    viewer.FullBtn = full.Owner();
    viewer.WatchAdButton = ad;

    // Added as the last child so that it covers the whole screen, with its raycast turned off so
    // that the buttons beneath still get their taps. It starts inactive and waits for the viewer
    // to use it.
    Engine::RectTransform& flash = Kit::Stretch(scene, "Flash", &root);
    Engine::Image& flashImage = flash.Owner().AddComponent<Engine::Image>();
    flashImage.Tint = look.Flash;
    flashImage.Blend = Engine::BlendMode::Additive;
    flashImage.RaycastTarget = false;
    flash.Owner().SetActive(false);
    viewer.Flash = flashImage;

    // The manager gets both home buttons, since which one is on screen depends on the layout. The
    // advertisement button is known to viewer and manager alike, and both must point to the same
    // one.
    ResultManager& manager = view.AddComponent<ResultManager>();
    manager.Viewer = viewer;
    manager.SkipButton = skip;
    manager.WatchAdButton = ad;
    manager.ToHomeButton = home;
    manager.ToHomeButtonBig = homeBig;

    // The bound names must match the strings the UI flow calls. The callbacks hold Refs and look
    // them up at each call, so a call that arrives after the view is gone does nothing.
    if (Engine::UIFlow* flow = FlowOf(scene)) {
        flow->RegisterView(ResultViewName, view);
        Engine::Ref<ResultManager> ref(manager);
        Engine::Ref<ResultViewer> viewerRef(viewer);
        flow->Bind("ResultManager.Run", [ref] {
            if (ResultManager* m = ref.Get()) m->Setup();
        });
        // The roll goes straight to the viewer, not through the manager.
        flow->Bind("ResultManager.OnShowFinish", [viewerRef] {
            if (ResultViewer* v = viewerRef.Get()) v->Roll();
        });
    }
    return view;
}

// Follows the same pattern as BuildResultView, but without a separate viewer: the manager itself
// holds the texts, payouts and buttons.
Engine::GameObject& BuildTimeAttackResultView(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    Engine::Scene::ConstructionScope construction(scene);
    Engine::RectTransform& root = Backdrop(scene, TimeAttackResultViewName, ParentRect(canvas), look);
    Engine::GameObject& view = root.Owner();
    TimeAttackResultManager& manager = view.AddComponent<TimeAttackResultManager>();
    manager.SuccessColor = look.Success;
    manager.FailedColor = look.Failed;
    const LeaderboardIds ids = LeaderboardIds::LoadFromContent();
    // The ids are copied into the manager, because the loaded set is a local that ends with this
    // function.
    manager.LeaderboardIds.assign(ids.TimeAttack.begin(), ids.TimeAttack.end());

    Title(scene, &root, "HUD_TIME_ATTACK", 1150, look);
    Engine::Text& resultText = Kit::LineLabel(scene, "ResultText", &root, {0, 820}, {1200, 170}, "", 120, look.Success,
                                              TextAnchor::MiddleCenter, true);
    // The manager keeps two handles to one label: the LocalizedText to change the term and the
    // Text to change the colour. The term set here is only the starting one.
    manager.ResultText = resultText.Owner().AddComponent<Engine::LocalizedText>(std::string("TIMEATK_FAILED"));
    manager.ResultTextTMP = resultText;

    Engine::Image& timePanel =
        Kit::RimPanel(scene, "TimePanel", &root, {0, 420}, {1160, 440}, look.Panel, look.PanelEdge);
    Localize(Kit::LineLabel(scene, "TimeLabel", &timePanel.Rect(), {0, 130}, {900, 90}, "", 58, look.Label),
             "RESULT_CLEAR_TIME");
    Kit::Glow(scene, "TimeGlow", &timePanel.Rect(), {0, -40}, {1000, 260}, look.Clock.WithAlpha(0.25f));
    // The clock has no term, as its digits are not translated; the text given here is a
    // placeholder until a time is set.
    manager.ResultTime = Kit::LineLabel(scene, "ResultTime", &timePanel.Rect(), {0, -40}, {1100, 200}, "00:00.000", 160,
                                        look.Clock, TextAnchor::MiddleCenter, true);

    Engine::RectTransform& record = Kit::Element(scene, "NewRecord", &root, Kit::Center, {0, 110}, {520, 110});
    Kit::RimPanel(scene, "RecordFrame", &record, {0, 0}, {520, 110}, Dim(look.NewRecord), look.NewRecord, 34);
    Localize(Kit::LineLabel(scene, "RecordText", &record, {0, 0}, {520, 110}, "", 62, look.NewRecord,
                            TextAnchor::MiddleCenter, true),
             "RESULT_NEW_RECORD");
    manager.NewRecord = record.Owner();

    Localize(Kit::LineLabel(scene, "EarnedLabel", &root, {0, -140}, {800, 80}, "", 56, look.Label), "RESULT_EARNED");
    // The icons are not handed to the manager here, so it can change the amounts but has no handle
    // to hide the icons.
    Kit::GoldIcon(scene, &root, {-470, -300}, 110, look.Gold);
    Engine::Text& goldText = Kit::LineLabel(scene, "GoldEarnings", &root, {-150, -300}, {480, 120}, "", 92, look.Gold,
                                            TextAnchor::MiddleLeft, true);
    ScoreViewer& gold = goldText.Owner().AddComponent<ScoreViewer>();
    gold.Score = goldText;
    manager.GoldScoreView = gold;
    Kit::GemIcon(scene, &root, {170, -300}, 110, look.Gem);
    Engine::Text& gemText = Kit::LineLabel(scene, "GemEarnings", &root, {440, -300}, {380, 120}, "", 92, look.Gem,
                                           TextAnchor::MiddleLeft, true);
    ScoreViewer& gem = gemText.Owner().AddComponent<ScoreViewer>();
    gem.Score = gemText;
    manager.GemScoreView = gem;

    manager.LeaderboardButton =
        Localize(Kit::CaptionButton(scene, "LeaderboardButton", &root, {0, -650}, {800, 160}, "", look.Title, 60),
                 "RESULT_LEADERBOARD");
    // SplitButtons and BigButton share one spot, as on the normal result screen, and the manager
    // gets the holders so that it can switch between them.
    Engine::RectTransform& split = Kit::Element(scene, "SplitButtons", &root, Kit::Center, {0, -1000}, {1240, 240});
    manager.HomeButton = Localize(
        Kit::CaptionButton(scene, "HomeButton", &split, {-320, 0}, {540, 200}, "", look.HomeButton), "RESULT_HOME");
    manager.AdWatchButton = Localize(
        Kit::CaptionButton(scene, "AdWatchButton", &split, {320, 0}, {540, 200}, "", look.AdButton), "RESULT_AD_X3");
    Engine::RectTransform& big = Kit::Element(scene, "BigButton", &root, Kit::Center, {0, -1000}, {1240, 240});
    manager.HomeButtonBig = Localize(
        Kit::CaptionButton(scene, "HomeButtonBig", &big, {0, 0}, {1000, 200}, "", look.HomeButton), "RESULT_HOME");
    manager.SplitButtonHolder = split.Owner();
    manager.BigButtonHolder = big.Owner();

    // The run controller reaches the result through the run's read-outs while the view is still hidden.
    RunHud::State().TimeAttackResult = Engine::Ref<TimeAttackResultManager>(manager);

    // The entry in RunHud is set before this check, so the run controller can reach the manager
    // even when there is no UI flow.
    if (Engine::UIFlow* flow = FlowOf(scene)) {
        flow->RegisterView(TimeAttackResultViewName, view);
        Engine::Ref<TimeAttackResultManager> ref(manager);
        flow->Bind("TimeAttackResultManager.ShowResult", [ref] {
            if (TimeAttackResultManager* m = ref.Get()) m->ShowResult();
        });
        flow->Bind("TimeAttackResultManager.RollUIs", [ref] {
            if (TimeAttackResultManager* m = ref.Get()) m->RollUIs();
        });
    }
    return view;
}

}  // namespace Quorvel
