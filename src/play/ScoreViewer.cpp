/*
 * Shows a number that flickers and then settles digit by digit. Roll starts a routine that
 * rewrites the text once per fixed step, while Fast and the early exits of Roll skip the routine
 * and go straight to End. Both first stop a running routine, so two never write to the same label.
 */
#include "play/ScoreViewer.h"

#include <cctype>

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "framework/TextFormats.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "types/EClip.h"

namespace Quorvel {

std::string ScoreViewer::Scramble(const std::string& formatted, std::size_t keepFromRight) {
    std::string out = formatted;
    Engine::Random& rng = Engine::Runtime::Current().Rng();
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        // n - i is the number of characters from i to the end. For "1,234" with 2 kept, the loop
        // stops at i = 3 and "34" stays real.
        if (n - i <= keepFromRight) break;
        if (std::isdigit(static_cast<unsigned char>(out[i]))) out[i] = static_cast<char>('0' + rng.Range(0, 10));
    }
    return out;
}

void ScoreViewer::Roll(int finalScore, bool forceRoll) {
    StopRolling();
    FinalScore = tempScore = finalScore;
    if (finalScore == 0 && !forceRoll) {
        End(false);
        return;
    }
    if (!Owner().ActiveInHierarchy()) {
        // Nothing can flicker on a hidden number; it ends with its value.
        End(false);
        return;
    }
    rolling = StartRoutine(Rolling(TextFormats::ToGroupedNumber(finalScore)));
}

void ScoreViewer::Fast(int finalScore) {
    StopRolling();
    FinalScore = tempScore = finalScore;
    End(false);
}

void ScoreViewer::StopRolling() {
    StopRoutine(rolling);
}

void ScoreViewer::Clear() {
    StopRolling();
    Show("");
}

// Takes the text by value because the routine outlives the temporary string that Roll passes in.
Engine::Routine ScoreViewer::Rolling(std::string formatted) {
    Events().Audio.PlayRoll.Invoke(EClip::Result_Rolling);
    for (double t = 0; t < allDuration; t += Engine::Time::FixedDeltaTime()) {
        Show(Scramble(formatted, 0));
        co_await Engine::Wait::FixedStep();
    }
    // Digits settle from the right; separators are fixed and settle with their neighbour.
    std::size_t settled = 0;
    while (settled < formatted.size()) {
        for (double t = 0; t < eachDuration; t += Engine::Time::FixedDeltaTime()) {
            Show(Scramble(formatted, settled));
            co_await Engine::Wait::FixedStep();
        }
        // For "1,234" the count goes 1, 2, 3, then skips the comma to 4, then 5, so a separator
        // never costs a flicker round of its own.
        ++settled;
        while (settled < formatted.size() && formatted[formatted.size() - settled - 1] == ',') ++settled;
        Events().Audio.PlayUI.Invoke(EClip::Result_Counting);
        Show(Scramble(formatted, settled));
    }
    // The handle is dropped before End, so an OnEnd override that calls Roll does not stop the
    // routine it is running in.
    rolling.Reset();
    End(true);
}

void ScoreViewer::Show(const std::string& text) {
    if (Engine::Text* label = Score.Get()) label->SetText(text);
}

void ScoreViewer::End(bool playSound) {
    if (playSound) Events().Audio.PlayUI.Invoke(EClip::Result_ScoreEnd);
    Show(TextFormats::ToGroupedNumber(FinalScore));
    OnEnd();
}

}  // namespace Quorvel
