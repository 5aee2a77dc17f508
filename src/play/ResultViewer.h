#pragma once
// The result screen's board: the score rows that roll to their values, the
// total with the gold and gem payout, the chapter progress bar whose pointer
// slides over the chapters played and flips their badges, the new-record sign
// and the two button layouts (home alone, or home with the advertisement bonus).

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "types/EChapter.h"

namespace Quorvel::Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class ResultScoreViewer;
class ScoreViewer;

class ResultViewer : public Engine::Component {
public:
    struct ScoreBoard {
        /// Key into the score table ("ATTACK", "BONUS_MAIN", ...).
        std::string name;
        /// The term of the label shown for the row.
        std::string Key;
        Engine::Ref<Engine::Text> Label;
        Engine::Ref<ResultScoreViewer> Digit;
    };
    struct ChapterBadge {
        int Index = 0;
        bool IsTarget = false;
        bool Spinned = false;
        Engine::Ref<Engine::RectTransform> Rect_;
        Engine::Ref<Engine::Text> Icon;
    };

    std::vector<ScoreBoard> Scores;
    Engine::Ref<Engine::Text> TotalScore;
    Engine::Ref<Engine::GameObject> GoldIcon;
    Engine::Ref<ScoreViewer> GoldScoreView;
    Engine::Ref<Engine::GameObject> GemIcon;
    Engine::Ref<ScoreViewer> GemScoreView;
    Engine::Ref<Engine::Image> Flash;
    Engine::Ref<Engine::GameObject> ButtonArea;
    Engine::Ref<Engine::GameObject> FullBtn;
    Engine::Ref<Engine::Button> WatchAdButton;
    Engine::Ref<Engine::RectTransform> StartPoint;
    Engine::Ref<Engine::RectTransform> EndPoint;
    Engine::Ref<Engine::RectTransform> Pointer;
    float SlideDuration = 1.6f;
    Engine::AnimationCurve PointerCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 3.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    std::vector<ChapterBadge> Chapters;
    Engine::Ref<Engine::Text> Stage;
    Engine::Ref<Engine::Text> Boss;
    Engine::Ref<Engine::RectTransform> Arrow;
    Engine::Ref<Engine::GameObject> NewRecordSign;
    /// The "tap to skip" hint, shown while the board rolls.
    Engine::Ref<Engine::GameObject> SkipHint;
    float ArrowSpinSpeed = 270.0f;
    float FlipDuration = 0.4f;
    Engine::AnimationCurve FlipCurve{{0.0f, 0.0f, 4.0f, 4.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    float StageAppearDuration = 0.6f;
    /// Badge tint per chapter (index = chapter number); white where missing.
    std::vector<Engine::Color> ChapterColors;

    /// Rolls every active board to its table value; bonus rows roll even at 0.
    void Roll();
    void SetupBoard(const std::map<std::string, int>& table);
    void RunPointer(const std::string& stageText, bool boss, const std::vector<EChapter>& chapters);
    /// Ends every board still rolling with its table value.
    void Skip();
    void ShowLast(int totalScore, int goldEarnings, int gemEarnings, bool offerAd);
    void DisableAdButton();
    /// Sets the ad button's interactivity; a non-interactive one is shown at half opacity.
    void SetAdButtonInteractable(bool interactable);
    /// Stops every animation of the board.
    void End();

    const std::map<std::string, int>& ScoreTable() const { return dicScore; }
    float PointerProgress() const { return pointerT; }

private:
    Engine::Routine Slide(std::vector<EChapter> chapters);
    Engine::Routine Flip(std::size_t badge);
    Engine::Routine SpinArrow();
    Engine::Routine FadeFlash();
    Engine::Routine AppearStage();
    void SetAlpha(const Engine::Ref<Engine::Text>& text, float alpha);

    std::map<std::string, int> dicScore;
    std::vector<Engine::RoutineHandle> animations;
    float pointerT = 0.0f;
};

}  // namespace Quorvel
