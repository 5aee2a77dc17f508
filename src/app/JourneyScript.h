#pragma once
// The script a journey is written in: one step a line, read whole before any
// step runs, so a malformed line is reported with its number before the game
// boots. Blank lines and lines whose first non-blank character is '#' are
// skipped. A label is the rest of the line after the step's word, spaces and
// all, in UTF-8 (a byte-order mark and Windows line ends are accepted).
//
//     tap LABEL | tap X Y | drag X1 Y1 X2 Y2 FRAMES | hold LABEL SECONDS
//     key NAME | wait FRAMES | expect LABEL | expect-not LABEL
//     until LABEL FRAMES | bot FRAMES [until LABEL] | list | shot FILE | restart

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputTypes.h"

namespace Quorvel::App {

enum class EJourneyStep { Tap, TapAt, Drag, Hold, Key, Wait, Expect, ExpectNot, Until, Bot, List, Shot, Restart };

struct JourneyStep {
    EJourneyStep Kind = EJourneyStep::Wait;
    /// 1-based line in the script text.
    int Line = 0;
    /// The line as written, without surrounding blanks.
    std::string Text;
    /// The control or text to look for (tap, hold, expect, expect-not, until, bot's until) or the file of a shot.
    std::string Label;
    /// Screen pixels: x, y for tap; x1, y1, x2, y2 for drag.
    std::vector<float> Points;
    /// Frames of drag, wait, until and bot.
    int Frames = 0;
    /// Seconds of hold.
    float Seconds = 0.0f;
    Engine::Key KeyValue = Engine::Key::Unknown;
};

struct JourneyScriptError {
    int Line = 0;
    /// The line as written.
    std::string Text;
    std::string Message;
};

struct JourneyScript {
    std::vector<JourneyStep> Steps;
    /// Every malformed line, in order; a script with errors is not run.
    std::vector<JourneyScriptError> Errors;

    bool Ok() const { return Errors.empty(); }
    /// True when a step writes a picture, so the game must draw offscreen.
    bool UsesShots() const;
};

/// Reads a whole script; never throws.
JourneyScript ParseJourneyScript(std::string_view text);

/// Largest frame count a step accepts: an hour of play at 60 frames a second.
inline constexpr int MaxJourneyFrames = 60 * 60 * 60;

}  // namespace Quorvel::App
