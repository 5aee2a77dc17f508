// The replay file: every field survives a write and a read, and a damaged or
// doctored file is refused with a message that names it and what is wrong.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/ReplayFormat.h"

using namespace Quorvel;
using testing::HasSubstr;

namespace {

// Fills the record with telling values, so that a field lost, cut short or swapped on the way
// makes the comparison fail. The 64-bit numbers have differing bytes in every place, which shows a
// wrong width or byte order.
ReplayRecord FullRecord() {
    ReplayRecord r;
    r.GameVersion = "1.2.3";
    r.ContentFingerprint = 0x0123456789abcdefull;
    r.BootSeed = 7;
    r.RunSeed = 0xfedcba9876543210ull;
    r.Chapter = 3;
    r.TimeAttack = true;
    r.ScreenWidth = 1080;
    r.ScreenHeight = 2340;
    r.FixedAccumulator = 0.0133;
    r.FirstFrameSeconds = 0.017f;
    // The second save holds a zero byte and a byte above 127. Its length is given because a string
    // built from the bare literal would end at the zero.
    r.Saves = {{"settings.json", "{\"hyperdir\":1}"}, {"currency.sav", std::string("\0\x01\xff", 3)}};
    // Equal lengths are merged only with the entry before them: five frames, then one of 0.021,
    // then one more of 1/60 make three entries for seven frames.
    for (int i = 0; i < 5; ++i) r.AddFrame(1.0f / 60.0f);
    r.AddFrame(0.021f);
    r.AddFrame(1.0f / 60.0f);
    // The leading numbers never go down but may repeat, as with 2 and 402. The values also cross
    // size limits: 70000 needs more than 16 bits, 129 more than a signed byte, and one coordinate
    // is negative.
    r.Inputs = {
        {0, EReplayAction::Flip, 1, 3, 0, 0},
        {2, EReplayAction::PadDown, static_cast<std::uint8_t>(EReplayPad::Start), 0, 100.5f, 1200.25f},
        {2, EReplayAction::PadBeginDrag, static_cast<std::uint8_t>(EReplayPad::Start), 0, 101.0f, 1210.0f},
        {400, EReplayAction::PadEndDrag, static_cast<std::uint8_t>(EReplayPad::Hyper), 0, -3.0f, 0.0f},
        {401, EReplayAction::TouchCount, 0, 129, 0, 0},
        {402, EReplayAction::ItemKey, 0, 0, 0, 0},
        {402, EReplayAction::BonusLane, 1, 0, 0, 0},
        {403, EReplayAction::BonusLane, 2, 0, 0, 0},
        {70000, EReplayAction::Back, 1, 0, 0, 0},
        {70001, EReplayAction::Home, 0, 0, 0, 0},
    };
    r.Outcome = "abandon";
    r.FinalFingerprint = 42;
    r.ClockSeconds = 61.25;
    r.Score = 12345;
    return r;
}

/// The file's body with a valid checksum again after a change, as a deliberate edit would leave it.
std::string Resealed(std::string body) {
    const std::uint64_t sum = ReplayFormat::Fnv1a(body);
    // The checksum is appended lowest byte first, so a sum ending in 0xcdef begins with ef, cd in
    // the file.
    for (int i = 0; i < 8; ++i) body.push_back(static_cast<char>(sum >> (8 * i)));
    return body;
}

// Cuts off the trailing 8-byte checksum, so the file must be at least that long.
std::string Body(const std::string& file) {
    return file.substr(0, file.size() - 8);
}

}  // namespace

TEST(ReplayReplayFormat, EveryFieldSurvivesAWriteAndARead) {
    const ReplayRecord written = FullRecord();
    EXPECT_EQ(written.Frames.size(), 3u) << "equal frame lengths share one entry";
    EXPECT_EQ(written.FrameCount(), 7u);
    const std::string bytes = ReplayFormat::Encode(written);
    ASSERT_FALSE(bytes.empty());
    const ReplayFormat::DecodeResult read = ReplayFormat::Decode(bytes, "run-1.qvr");
    ASSERT_TRUE(read.Record) << read.Error;
    EXPECT_EQ(*read.Record, written);
}

TEST(ReplayReplayFormat, AFileOfTheOlderFormatIsStillRead) {
    // The older format had the same layout; its runs used neither the item key nor the lane moves.
    ReplayRecord written = FullRecord();
    // Compares by enum order, so it relies on the newer actions being declared from ItemKey
    // onwards.
    std::erase_if(written.Inputs, [](const ReplayInput& in) { return in.Action >= EReplayAction::ItemKey; });
    std::string old = Body(ReplayFormat::Encode(written));
    // The version follows eight leading bytes, and 1 marks the older format. The body has changed,
    // so it needs a new checksum before it can be read.
    old[8] = 1;
    const ReplayFormat::DecodeResult read = ReplayFormat::Decode(Resealed(old), "run-1.qvr");
    ASSERT_TRUE(read.Record) << read.Error;
    EXPECT_EQ(*read.Record, written);
}

TEST(ReplayReplayFormat, ADamagedOrDoctoredFileIsRefusedNamingTheFileAndTheFault) {
    const std::string good = ReplayFormat::Encode(FullRecord());
    ReplayRecord badName = FullRecord();
    // Encoding lets this name through; it is the reader that has to refuse it.
    badName.Saves[0].Name = "../settings.json";
    std::string newer = Body(good);
    newer[8] = static_cast<char>(ReplayFormat::Version + 1);  // the format version's low byte
    // Keeps the eight leading bytes and the two version bytes, then builds the following fields by
    // hand.
    std::string cutShort = Body(good).substr(0, 8 + 2);
    // The length byte has its own literal because a hex escape would otherwise swallow the digit 1
    // that follows.
    cutShort += std::string("\x05", 1) + "1.2.3";
    cutShort += std::string(24, '\0');
    cutShort += std::string("\xff\xff\xff\xff\x0f", 5);  // the chapter, and nothing after it

    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    std::string flipped = good;
    // One flipped bit in the middle, with the old checksum left in place.
    flipped[flipped.size() / 2] ^= 0x10;
    // Cases without Resealed stop at the opening bytes or the checksum. The resealed ones carry a
    // matching checksum, so the reader gets past it and has to find the deeper fault itself.
    const std::vector<Case> cases = {
        {"empty", "", "not a replay file"},
        {"another kind of file", "{\"not\": \"a replay\"}............", "not a replay file"},
        {"cut short", good.substr(0, good.size() - 5), "checksum"},
        {"a changed byte", flipped, "checksum"},
        {"a newer format", Resealed(newer), "format version 3 is not readable"},
        {"a save that would land outside the data directory", ReplayFormat::Encode(badName), "save name"},
        {"stray bytes after the end", Resealed(Body(good) + "xyz"), "stray bytes"},
        {"a file that ends inside its fields", Resealed(cutShort), "field 'time attack' ends early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplayFormat::DecodeResult read = ReplayFormat::Decode(c.bytes, "run-9.qvr");
        EXPECT_FALSE(read.Record);
        EXPECT_THAT(read.Error, HasSubstr("replay run-9.qvr"));
        EXPECT_THAT(read.Error, HasSubstr(c.says));
    }
}
