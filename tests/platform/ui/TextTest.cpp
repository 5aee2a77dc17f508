/*
 * Follows text from markup to the screen. RichText::Parse cuts a string into styled spans,
 * TextLayout::Layout arranges the spans into lines of positioned pieces, and Text draws these
 * through the UI system and keeps the layout until its value changes. Expected positions rest on
 * test metrics in which a character is half the font size wide, so they can be worked out by hand.
 * The last two tests cover the two ways of fitting: the rectangle growing to its text, and the
 * font growing within its rectangle.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
const Color red{1, 0, 0, 1};
// The name "green" stands for the half-bright 008000, as in HTML, so it differs from the 00FF00
// used in the drawing test.
const Color green = Color::FromBytes(0x00, 0x80, 0x00);
RichSpan Plain(std::string t) {
    return {std::move(t)};
}
RichSpan Colored(std::string t, Color c) {
    return {std::move(t), c};
}
// A line break is a span of its own with empty text and the last flag set; both <br> and a newline
// character produce it.
RichSpan Break() {
    return {"", std::nullopt, false, true};
}
}  // namespace

TEST(PlatformUIRichText, ParsesTheSupportedTags) {
    // The nested case needs a stack of colours: closing the inner red returns to green, not to no
    // colour. In the eight-digit form the last pair is alpha, so 80 gives 128 / 255. Tag names
    // ignore case, and the colour value may be quoted.
    struct Case {
        const char* source;
        std::vector<RichSpan> spans;
    };
    RichSpan bold{"b", std::nullopt, true};
    const Case cases[] = {
        {"plain", {Plain("plain")}},
        {"a<color=#FF0000>red</color>b", {Plain("a"), Colored("red", red), Plain("b")}},
        {"<color=#FF000080>half</color>", {Colored("half", red.WithAlpha(128 / 255.0f))}},
        {"<color=green>g<color=red>r</color>g</color>", {Colored("g", green), Colored("r", red), Colored("g", green)}},
        {"one<br>two\nthree", {Plain("one"), Break(), Plain("two"), Break(), Plain("three")}},
        {"a<b>b</b>", {Plain("a"), bold}},
        {"<COLOR=\"#ff0000\">x</COLOR>", {Colored("x", red)}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.source), c.spans) << c.source;
}

TEST(PlatformUIRichText, MalformedTagsShowAsText) {
    const char* cases[] = {
        "<color=#GG0000>x",  // bad hex digits
        "<color=#FFF>x",     // three digits are not a colour here
        "<color=nosuch>x",   // unknown name
        "</color>x",         // closing without opening
        "<i>x",              // unsupported tag
        "a < b",             // no closing bracket
        "a <b c>",           // not a tag we know
    };
    for (const char* source : cases) {
        const auto spans = RichText::Parse(source);
        // A rejected tag must join the text around it in a single span, so the whole source comes
        // back unchanged and without a colour.
        ASSERT_EQ(spans.size(), 1u) << source;
        EXPECT_EQ(spans[0].text, source);
        EXPECT_FALSE(spans[0].color.has_value()) << source;
    }
    // Stripping removes the colour tags but turns <br> into a newline, so the words on either side
    // stay apart.
    EXPECT_EQ(RichText::StripTags("<color=red>5</color> gold<br>x"), "5 gold\nx");
    EXPECT_EQ(RichText::Parse("<color=red>x</color>", false)[0].text, "<color=red>x</color>")
        << "tags are text when rich text is off";
}

TEST(PlatformUITextLayout, WrapsAtSpacesAndBreaksLongWords) {
    const UITextMetrics metrics;  // 0.5 x size per character: 10 units a character at size 20
    // The width of 100 holds ten characters. "aaaa bbbb" takes 90, and adding " cccc" would make
    // 140, so the line breaks there and the space at the break is dropped.
    TextLayoutParams p{20.0f, 1.0f, false, 100.0f, 1.0f};
    // Captures p by reference, so the change of maxWidth near the end applies to later calls.
    auto lines = [&](std::string_view source) {
        std::vector<std::string> out;
        for (const TextLine& line : TextLayout::Layout(RichText::Parse(source), p, metrics).lines) {
            std::string s;
            for (const TextPiece& piece : line.pieces) s += piece.text;
            out.push_back(s);
        }
        return out;
    };
    EXPECT_EQ(lines("aaaa bbbb cccc"), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(lines("abcdefghijklmno"), (std::vector<std::string>{"abcdefghij", "klmno"}));
    // Eleven characters of three UTF-8 bytes each: the width has to be counted in characters and a
    // break may not split one, so ten fit and one is left.
    EXPECT_EQ(lines("가나다라마바사아자차카"), (std::vector<std::string>{"가나다라마바사아자차", "카"}))
        << "texts without spaces break between characters";
    // The second of two breaks in a row yields a line with no text, which must be kept to show as
    // a gap.
    EXPECT_EQ(lines("one<br><br>two"), (std::vector<std::string>{"one", "", "two"}));
    const TextLayoutResult r = TextLayout::Layout(RichText::Parse("ab<color=red>cd</color> ef"), p, metrics);
    ASSERT_EQ(r.lines.size(), 1u);
    ASSERT_EQ(r.lines[0].pieces.size(), 3u) << "one piece per colour";
    // "ab" takes two characters of 10 units, so the red piece starts at 20; "cd" and " ef" bring
    // the total to 70, with the space counted.
    EXPECT_FLOAT_EQ(r.lines[0].pieces[1].x, 20.0f);
    EXPECT_FLOAT_EQ(r.width, 70.0f);
    // A maximum width of zero means unlimited, not a line with no room.
    p.maxWidth = 0;
    EXPECT_EQ(lines("aaaa bbbb cccc"), (std::vector<std::string>{"aaaa bbbb cccc"})) << "no wrapping";
}

TEST(PlatformUIText, DrawsAlignedRunsAndCachesItsLayout) {
    UITestScene s;
    RectTransform& rt = s.Element("label", {400, 400}, {400, 200});
    Text& text = rt.Owner().AddComponent<Text>();
    text.FontSize = 40;  // 20 pixels at scale 0.5, so 10 pixels (20 units) a character
    text.Value = "ab<color=#00FF00>cd</color>";
    text.Alignment = TextAnchor::UpperRight;
    // Draw is called without running a frame first, so it has to bring the layout up to date
    // itself.
    s.ui.Draw(s.device);
    ASSERT_EQ(s.device.runs.size(), 2u);
    EXPECT_EQ(s.device.runs[0].text, "ab");
    EXPECT_FLOAT_EQ(s.device.runs[0].pixelSize, 20.0f);
    ASSERT_EQ(s.device.draws.size(), 2u) << "one draw per run texture";
    // The second draw belongs to "cd", so its vertices carry the colour from the tag.
    const Vertex& last = s.device.draws[1].vertices[0];
    EXPECT_EQ(last.color, (Color{0, 1, 0, 1}));
    // The rect is centred on 400, 400, so its right edge is at 600 units and its top at 500. At
    // scale 0.5 that is 300 pixels across and 250 up from the bottom of a 1480-pixel screen, hence
    // 1230 down.
    float maxX = 0, minY = 1e9f;
    for (const Vertex& v : s.device.draws[1].vertices) {
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
    }
    EXPECT_FLOAT_EQ(maxX, 300.0f) << "right-aligned to the rect's right edge (600 units)";
    EXPECT_FLOAT_EQ(minY, 1480.0f - 500.0f * 0.5f) << "top-aligned";

    const int measured = s.device.measureCalls;
    // Reset clears the recorded drawing but must leave measureCalls running, as the comparison
    // below is against the earlier count.
    s.device.Reset();
    s.ui.Draw(s.device);
    EXPECT_EQ(s.device.measureCalls, measured) << "an unchanged text is not laid out again";
    text.Value = "changed";
    s.ui.Draw(s.device);
    EXPECT_GT(s.device.measureCalls, measured);
}

TEST(PlatformUIText, SizeFitterGrowsToTheWrappedText) {
    UITestScene s;
    RectTransform& rt = s.Element("label", {400, 400}, {200, 10});
    Text& text = rt.Owner().AddComponent<Text>();
    text.FontSize = 40;  // 20 units a character, lines 40 units apart
    // At 20 units a character a line of 200 holds ten. Two words with their space need eleven, so
    // each word gets its own line; the fitter changes the height and leaves the width that decided
    // the wrapping.
    text.Value = "aaaaa bbbbb ccccc";
    rt.Owner().AddComponent<ContentSizeFitter>();
    s.ui.Draw(s.device);
    EXPECT_FLOAT_EQ(rt.Size().y, 120.0f) << "three lines of 40";
    EXPECT_FLOAT_EQ(rt.Size().x, 200.0f);
}

TEST(PlatformUIText, ALargerTextScaleGrowsATextOnlyAsFarAsItStillFits) {
    // Null metrics: a character is half the font size wide.
    struct Case {
        const char* what;
        const char* value;
        Vec2 size;
        float textScale;
        // A range, because the fitted size need not be exact: "abcdefghij" is 200 wide at size 40
        // and fills 220 at 44, while the full scale of 1.3 would need 260. In the 150-wide case it
        // already overflows at 40, so it neither grows nor shrinks.
        float atLeast, atMost;
    };
    const Case cases[] = {
        {"room to spare: the full scale", "OK", {400, 200}, 1.3f, 52.0f, 52.0f},
        {"no larger text: as authored", "OK", {400, 200}, 1.0f, 40.0f, 40.0f},
        {"a tight line grows to its rectangle's width", "abcdefghij", {220, 200}, 1.3f, 42.0f, 44.0f},
        {"a text that overflows as authored stays so", "abcdefghij", {150, 200}, 1.3f, 40.0f, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UITestScene s;
        RectTransform& rt = s.Element("label", {400, 400}, c.size);
        Text& text = rt.Owner().AddComponent<Text>();
        text.FontSize = 40;
        // With wrapping on, a long text could fold onto more lines instead of being limited by the
        // width, which is what these cases measure.
        text.Wrap = false;
        text.Value = c.value;
        const UITextMetrics metrics;
        const float fitted = text.FittedFontSize(metrics, 1.0f, c.textScale);
        EXPECT_GE(fitted, c.atLeast);
        EXPECT_LE(fitted, c.atMost);
        EXPECT_FLOAT_EQ(text.FontSize, 40.0f) << "the authored size is kept";
    }
}
