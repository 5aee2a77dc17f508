/*
 * Turns script text into steps, one line at a time, without touching the game. ParseJourneyScript
 * cuts the text into trimmed lines, splits each into its first word and the rest, and hands both
 * to a LineReader, which fills in a step or leaves an error. A line ends up either in Steps or in
 * Errors, and reading goes on after a bad line so that all of them are reported together. The
 * helpers pass views into the caller's text around, and what a step keeps is copied into strings.
 */
#include "app/JourneyScript.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/input/KeyNames.h"

namespace Quorvel::App {

namespace {

// The newline is missing because lines are already split at it. The carriage return is here so
// that Trim removes it from Windows line ends.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(Blanks) - first + 1);
}

// The words are views into `s`, not copies; the `bot` step uses their addresses to find its place
// in the line.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0;;) {
        const auto start = s.find_first_not_of(Blanks, at);
        if (start == std::string_view::npos) return out;
        const auto end = s.find_first_of(Blanks, start);
        out.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        at = end;
    }
}

// The whole word must be a number, so "12px" is refused. The finite check is needed because
// from_chars also reads "inf" and "nan".
std::optional<float> Number(std::string_view word) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Whole numbers only: "12.5" stops at the point and is refused, and a value too large for an int
// comes back as an error.
std::optional<int> Count(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

/// The text before the last word and that word: "Game Over 120" gives "Game Over" and "120".
std::pair<std::string_view, std::string_view> SplitLast(std::string_view rest) {
    // `rest` arrives trimmed, so the last word is empty only when `rest` is. A single word gives
    // an empty first part, which the callers report as a missing label.
    const auto cut = rest.find_last_of(Blanks);
    if (cut == std::string_view::npos) return {{}, rest};
    return {Trim(rest.substr(0, cut)), rest.substr(cut + 1)};
}

// Reads one step; the first problem found is written to `error`.
class LineReader {
public:
    LineReader(JourneyStep& step, std::string& error) : step(step), error(error) {}

    // Fields may be set before a later check fails; that does no harm, since the caller drops the
    // step when `error` is set.
    void Read(std::string_view word, std::string_view rest) {
        const std::vector<std::string_view> words = Words(rest);
        if (word == "tap") {
            if (rest.empty()) return Fail("tap needs a LABEL, or X Y in screen pixels");
            // Exactly two numbers are always a point, so a control labelled "3 4" cannot be tapped
            // by that label. "tap 3" is still a label.
            if (words.size() == 2 && Number(words[0]) && Number(words[1])) {
                step.Kind = EJourneyStep::TapAt;
                step.Points = {*Number(words[0]), *Number(words[1])};
                return;
            }
            step.Kind = EJourneyStep::Tap;
            step.Label = std::string(rest);
        } else if (word == "drag") {
            step.Kind = EJourneyStep::Drag;
            if (words.size() != 5) return Fail("drag needs X1 Y1 X2 Y2 FRAMES");
            for (int i = 0; i < 4; ++i) {
                const auto n = Number(words[i]);
                if (!n) return Fail(fmt::format("drag: \"{}\" is not a number of pixels", words[i]));
                step.Points.push_back(*n);
            }
            Frames(words[4], 1);
        } else if (word == "hold") {
            step.Kind = EJourneyStep::Hold;
            const auto [label, last] = SplitLast(rest);
            const auto seconds = Number(last);
            if (label.empty() || !seconds) return Fail("hold needs a LABEL and then SECONDS");
            // MaxJourneyFrames / 60 is 216000 / 60 = 3600 seconds, the same hour that bounds frame
            // counts.
            if (*seconds <= 0.0f || *seconds > MaxJourneyFrames / 60.0f)
                return Fail(fmt::format("hold: {} seconds is not more than 0 and at most an hour", last));
            step.Label = std::string(label);
            step.Seconds = *seconds;
        } else if (word == "key") {
            step.Kind = EJourneyStep::Key;
            const auto key = Engine::KeyFromName(rest);
            if (rest.empty() || !key)
                return Fail(fmt::format("key: \"{}\" is not a key; keys are {}", rest, KeyList()));
            step.Label = std::string(rest);
            step.KeyValue = *key;
        } else if (word == "wait") {
            step.Kind = EJourneyStep::Wait;
            if (words.size() != 1) return Fail("wait needs FRAMES");
            // Waiting 0 frames is allowed, while drag, until and bot need at least 1.
            Frames(words[0], 0);
        } else if (word == "expect" || word == "expect-not") {
            step.Kind = word == "expect" ? EJourneyStep::Expect : EJourneyStep::ExpectNot;
            if (rest.empty()) return Fail(fmt::format("{} needs a LABEL", word));
            step.Label = std::string(rest);
        } else if (word == "until") {
            step.Kind = EJourneyStep::Until;
            // The count is taken from the end because a label may contain spaces or numbers:
            // "until Chapter 2 60" waits for "Chapter 2" for up to 60 frames.
            const auto [label, last] = SplitLast(rest);
            if (label.empty()) return Fail("until needs a LABEL and then FRAMES");
            step.Label = std::string(label);
            Frames(last, 1);
        } else if (word == "bot") {
            step.Kind = EJourneyStep::Bot;
            if (words.empty()) return Fail("bot needs FRAMES, optionally followed by until LABEL");
            Frames(words[0], 1);
            // With FRAMES alone the label stays empty, which marks a bot step without an `until`.
            if (words.size() == 1 || !error.empty()) return;
            // The words are views into `rest`: what follows FRAMES starts where the second word does.
            const std::string_view after = rest.substr(static_cast<std::size_t>(words[1].data() - rest.data()));
            if (words[1] != "until" || words.size() < 3)
                return Fail(fmt::format("bot: after FRAMES only \"until LABEL\" may follow, not \"{}\"", after));
            // Cutting the line, not joining the words again, keeps the label's inner spacing as
            // written: "until Game Over" loses its first five characters and is trimmed to "Game
            // Over".
            step.Label = std::string(Trim(after.substr(words[1].size())));
        } else if (word == "list" || word == "restart") {
            step.Kind = word == "list" ? EJourneyStep::List : EJourneyStep::Restart;
            if (!rest.empty()) return Fail(fmt::format("{} takes nothing after it", word));
        } else if (word == "shot") {
            step.Kind = EJourneyStep::Shot;
            if (rest.empty()) return Fail("shot needs the FILE to write the picture to");
            step.Label = std::string(rest);
        } else {
            Fail(fmt::format(
                "\"{}\" is not a step; steps are tap, drag, hold, key, wait, expect, expect-not, until, bot, list, "
                "shot, restart",
                word));
        }
    }

private:
    // Only the first message is kept, so a later check on the same line cannot replace the
    // original cause.
    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
    }

    // `least` and MaxJourneyFrames are both accepted values. On a failure step.Frames keeps its
    // default of 0.
    void Frames(std::string_view word, int least) {
        const auto n = Count(word);
        if (!n || *n < least || *n > MaxJourneyFrames)
            return Fail(fmt::format("\"{}\" is not a frame count from {} to {}", word, least, MaxJourneyFrames));
        step.Frames = *n;
    }

    static std::string KeyList() {
        std::string out;
        for (std::string_view name : Engine::KeyNames()) out += (out.empty() ? "" : ", ") + std::string(name);
        return out + " (also Back, Esc, Enter)";
    }

    JourneyStep& step;
    std::string& error;
};

}  // namespace

bool JourneyScript::UsesShots() const {
    for (const JourneyStep& step : Steps) {
        if (step.Kind == EJourneyStep::Shot) return true;
    }
    return false;
}

JourneyScript ParseJourneyScript(std::string_view text) {
    JourneyScript script;
    // Without this the three bytes of the mark would stick to the first word, and a valid first
    // step would be reported as unknown.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    // `at` moves past the size only after the last line, which ends the loop. For "a\nb", of size
    // 3, it goes 0, 2, 4.
    for (std::size_t at = 0; at <= text.size();) {
        const auto end = text.find('\n', at);
        const std::string_view line =
            Trim(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        // Counted before blank lines and comments are skipped, so the numbers match the lines of
        // the script text.
        ++lineNumber;
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (line.empty() || line.front() == '#') continue;

        // When the line is a single word `cut` is npos, and substr then takes the whole line.
        const auto cut = line.find_first_of(Blanks);
        const std::string_view word = line.substr(0, cut);
        const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : Trim(line.substr(cut));
        JourneyStep step;
        step.Line = lineNumber;
        step.Text = std::string(line);
        std::string error;
        LineReader(step, error).Read(word, rest);
        if (error.empty()) {
            script.Steps.push_back(std::move(step));
        } else {
            script.Errors.push_back({lineNumber, std::string(line), std::move(error)});
        }
    }
    return script;
}

}  // namespace Quorvel::App
