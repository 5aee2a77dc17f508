// Reading journey scripts: every step's form, and a clear message naming the
// line for each malformed one. Nothing boots here.

#include <gtest/gtest.h>

#include "app/JourneyScript.h"

using namespace Quorvel;
using App::EJourneyStep;

TEST(E2EJourneyScript, StepsAreReadWithTheirLinesLabelsAndNumbers) {
    const App::JourneyScript script = App::ParseJourneyScript(
        "\xEF\xBB\xBF# a player's first minute\r\n"
        "\n"
        "tap Settings\r\n"
        "  tap   Game Over  \n"
        "tap 360 740.5\n"
        "tap 시작\n"
        "drag 100 1200 100 900 12\n"
        "hold Left Flipper 1.5\n"
        "key back\n"
        "wait 0\n"
        "expect-not 닫기\n"
        "until Ready 120\n"
        "bot 600\n"
        "bot 3000 until STAGE 2\n"
        "shot /tmp/a picture.png\n"
        "list\n"
        "restart");
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty error list.
    ASSERT_TRUE(script.Ok()) << script.Errors.front().Line << ": " << script.Errors.front().Message;
    // This has to be an ASSERT: the checks below index up to s[14] without a bounds check.
    ASSERT_EQ(script.Steps.size(), 15u);
    const auto& s = script.Steps;
    EXPECT_EQ(s[0].Line, 3) << "comments, blank lines and the byte-order mark are skipped";
    EXPECT_EQ(s[0].Label, "Settings");
    EXPECT_EQ(s[1].Label, "Game Over") << "a label is the rest of the line, inner spaces kept";
    EXPECT_EQ(s[1].Text, "tap   Game Over");
    // The same word "tap" becomes a different kind of step when two numbers follow it instead of a
    // caption.
    EXPECT_EQ(s[2].Kind, EJourneyStep::TapAt);
    EXPECT_EQ(s[2].Points, (std::vector<float>{360.0f, 740.5f}));
    EXPECT_EQ(s[3].Label, "시작");
    EXPECT_EQ(s[4].Points, (std::vector<float>{100, 1200, 100, 900}));
    // The fifth number of a drag is its length in frames and stays out of Points.
    EXPECT_EQ(s[4].Frames, 12);
    EXPECT_EQ(s[5].Label, "Left Flipper");
    EXPECT_FLOAT_EQ(s[5].Seconds, 1.5f);
    EXPECT_EQ(s[6].KeyValue, Engine::Key::Escape) << "key names ignore case; Back is the device back key";
    // Zero frames is a valid wait, while a drag of zero frames is refused in the test below.
    EXPECT_EQ(s[7].Kind, EJourneyStep::Wait);
    EXPECT_EQ(s[8].Kind, EJourneyStep::ExpectNot);
    EXPECT_EQ(s[9].Label, "Ready");
    // For until, the last word is the frame count and what stands before it is the label.
    EXPECT_EQ(s[9].Frames, 120);
    EXPECT_TRUE(s[10].Label.empty());
    // For bot the count comes first, so the 2 that ends "STAGE 2" belongs to the label and Frames
    // is 3000.
    EXPECT_EQ(s[11].Label, "STAGE 2");
    EXPECT_EQ(s[11].Frames, 3000);
    EXPECT_EQ(s[12].Label, "/tmp/a picture.png");
    EXPECT_TRUE(script.UsesShots());
    // The last line has no newline after it and must still be read.
    EXPECT_EQ(s[14].Kind, EJourneyStep::Restart);
}

TEST(E2EJourneyScript, EachMalformedLineIsNamedWithWhatIsWrong) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"tap", "needs a LABEL"},
        {"press Start", "\"press\" is not a step"},
        {"drag 1 2 3 4", "X1 Y1 X2 Y2 FRAMES"},
        {"drag 1 2 x 4 5", "\"x\" is not a number"},
        {"drag 1 2 3 4 0", "\"0\" is not a frame count"},
        {"hold Start", "SECONDS"},
        {"hold Start -1", "not more than 0"},
        {"key Jump", "\"Jump\" is not a key"},
        {"wait", "wait needs FRAMES"},
        {"wait 1.5", "\"1.5\" is not a frame count"},
        {"wait 99999999999", "is not a frame count"},
        {"until Ready", "until needs a LABEL and then FRAMES"},
        {"bot", "bot needs FRAMES"},
        {"bot 600 after Start", "only \"until LABEL\" may follow"},
        {"bot 600 until", "only \"until LABEL\" may follow"},
        {"expect", "expect needs a LABEL"},
        {"list everything", "list takes nothing"},
        {"shot", "needs the FILE"},
    };
    for (const Case& c : cases) {
        const App::JourneyScript script = App::ParseJourneyScript(std::string("wait 1\n\n") + c.line + "\nwait 2");
        ASSERT_EQ(script.Errors.size(), 1u) << c.line;
        EXPECT_EQ(script.Errors[0].Line, 3) << c.line;
        EXPECT_EQ(script.Errors[0].Text, c.line);
        // Only a fragment of the message is compared, so its wording may change around that
        // fragment.
        EXPECT_NE(script.Errors[0].Message.find(c.says), std::string::npos)
            << c.line << " says: " << script.Errors[0].Message;
    }
}
