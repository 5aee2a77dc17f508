/*
 * Turns a ReplayRecord into a compact byte string and back. Encode writes the magic, the version,
 * the fields and last an FNV-1a hash of everything before it; Decode checks size, magic and hash
 * before it reads a field. Fields carry no tags, so the calls on Writer and Reader must keep the
 * same order and types. Reader remembers its first error and returns zeros from then on, which
 * lets Decode read on and report once at the end.
 */
#include "replay/ReplayFormat.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace Quorvel::ReplayFormat {

namespace {

constexpr std::string_view Magic = "QVREPLAY";

class Writer {
public:
    void U8(std::uint8_t v) { out.push_back(static_cast<char>(v)); }
    void U64(std::uint64_t v) {
        // The lowest byte goes first by shifting, so the file does not depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Var(std::uint64_t v) {
        // Each byte holds seven bits, the lowest first, and 0x80 says that more follow: 300
        // becomes 0xAC 0x02.
        while (v >= 0x80) {
            U8(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<std::uint8_t>(v));
    }
    void F32(float v) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    void Text(std::string_view s) {
        Var(s.size());
        out.append(s);
    }
    std::string out;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in(bytes) {}
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    std::size_t Left() const { return in.size() - at; }

    std::uint8_t U8(const char* field) {
        if (Failed()) return 0;
        if (at >= in.size()) {
            Fail(field, "ends early");
            return 0;
        }
        return static_cast<std::uint8_t>(in[at++]);
    }
    std::uint64_t U64(const char* field) {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(U8(field)) << (8 * i);
        return v;
    }
    std::uint64_t Var(const char* field) {
        std::uint64_t v = 0;
        // Shifts 0 to 63 allow ten bytes, enough for 64 bits. After an error U8 returns 0, which
        // has no continuation bit and ends the loop.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = U8(field);
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail(field, "holds a number that is too long");
        return 0;
    }
    /// A count of items of at least `itemBytes` each; refused when the rest of the file cannot hold them.
    std::uint64_t Count(const char* field, std::size_t itemBytes) {
        const std::uint64_t n = Var(field);
        // Dividing what is left, instead of multiplying the claimed count, cannot overflow. With
        // 20 bytes left and 5 per item, 4 items pass and 5 are refused before any loop runs.
        if (!Failed() && n > Left() / std::max<std::size_t>(itemBytes, 1))
            Fail(field, fmt::format("claims {} entries", n));
        return Failed() ? 0 : n;
    }
    float F32(const char* field) {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(U8(field)) << (8 * i);
        return std::bit_cast<float>(bits);
    }
    double F64(const char* field) { return std::bit_cast<double>(U64(field)); }
    std::string Text(const char* field) {
        const std::uint64_t n = Count(field, 1);
        if (Failed()) return {};
        // Count has already made sure that `n` bytes are left, so `at` stays within the input.
        std::string s(in.substr(at, n));
        at += n;
        return s;
    }
    void Fail(const char* field, std::string_view what) {
        // Only the first error is kept, since later ones may merely follow from it.
        if (error.empty()) error = fmt::format("field '{}' {} (at byte {})", field, what, at);
    }

private:
    std::string_view in;
    std::size_t at = 0;
    std::string error;
};

}  // namespace

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and change the hash's upper bits.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Encode(const ReplayRecord& r) {
    Writer w;
    w.out.append(Magic);
    w.U8(static_cast<std::uint8_t>(Version & 0xff));
    w.U8(static_cast<std::uint8_t>(Version >> 8));
    w.Text(r.GameVersion);
    w.U64(r.ContentFingerprint);
    w.U64(r.BootSeed);
    w.U64(r.RunSeed);
    w.Var(static_cast<std::uint64_t>(r.Chapter));
    w.U8(r.TimeAttack ? 1 : 0);
    w.Var(static_cast<std::uint64_t>(r.ScreenWidth));
    w.Var(static_cast<std::uint64_t>(r.ScreenHeight));
    w.F64(r.FixedAccumulator);
    w.Var(r.Saves.size());
    for (const ReplaySaveFile& s : r.Saves) {
        w.Text(s.Name);
        w.Text(s.Bytes);
    }
    w.F32(r.FirstFrameSeconds);
    w.Var(r.Frames.size());
    for (const ReplayFrameSpan& f : r.Frames) {
        w.F32(f.Seconds);
        w.Var(f.Count);
    }
    // Inputs are stored as frame differences, so a long run's frame numbers stay one or two bytes.
    w.Var(r.Inputs.size());
    std::uint32_t previous = 0;
    for (const ReplayInput& in : r.Inputs) {
        // Inputs have to be in frame order, because the unsigned difference would wrap on a step
        // back. Frames 100, 103, 103 are stored as 100, 3, 0.
        w.Var(in.Frame - previous);
        previous = in.Frame;
        w.U8(static_cast<std::uint8_t>(in.Action));
        w.U8(in.Channel);
        // What follows depends on the action, and Decode tests the same conditions. The second one
        // relies on the pad actions being consecutive in the enum.
        if (in.Action == EReplayAction::Flip || in.Action == EReplayAction::TouchCount) {
            w.U8(in.Bits);
        } else if (in.Action >= EReplayAction::PadDown && in.Action <= EReplayAction::PadEndDrag) {
            w.F32(in.X);
            w.F32(in.Y);
        }
    }
    w.Text(r.Outcome);
    w.U64(r.FinalFingerprint);
    w.F64(r.ClockSeconds);
    // Going through 32 bits keeps a negative score at five bytes; widened directly, -1 would take
    // ten.
    w.Var(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.Score)));
    w.U64(Fnv1a(w.out));
    // An empty string means the replay is too large, so callers have to check for it.
    if (w.out.size() > MaxBytes) return {};
    return std::move(w.out);
}

DecodeResult Decode(std::string_view bytes, std::string_view name) {
    DecodeResult result;
    const auto fail = [&](std::string_view why) {
        result.Error = fmt::format("replay {}: {}", name, why);
        return result;
    };
    if (bytes.size() > MaxBytes) return fail(fmt::format("is {} bytes, more than a replay may hold", bytes.size()));
    // The shortest accepted input is 8 bytes of magic, 2 of version and 8 of hash, 18 in all. This
    // also keeps the subtraction for `body` from going below zero.
    if (bytes.size() < Magic.size() + 2 + 8 || bytes.substr(0, Magic.size()) != Magic)
        return fail("is not a replay file (no QVREPLAY header)");
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    std::uint64_t stored = 0;
    for (int i = 0; i < 8; ++i)
        stored |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[body.size() + i])) << (8 * i);
    if (stored != Fnv1a(body)) return fail("checksum does not match: the file is damaged or was changed");

    Reader rd(body.substr(Magic.size()));
    const std::uint16_t version = static_cast<std::uint16_t>(rd.U8("version") | (rd.U8("version") << 8));
    if (version < OldestReadableVersion || version > Version)
        return fail(fmt::format("format version {} is not readable (this game reads {} to {})", version,
                                OldestReadableVersion, Version));
    ReplayRecord r;
    r.GameVersion = rd.Text("game version");
    r.ContentFingerprint = rd.U64("content fingerprint");
    r.BootSeed = rd.U64("boot seed");
    r.RunSeed = rd.U64("run seed");
    r.Chapter = static_cast<int>(rd.Var("chapter"));
    r.TimeAttack = rd.U8("time attack") != 0;
    r.ScreenWidth = static_cast<int>(rd.Var("screen width"));
    r.ScreenHeight = static_cast<int>(rd.Var("screen height"));
    r.FixedAccumulator = rd.F64("fixed accumulator");
    // A save takes at least two bytes, the length prefixes of its name and its contents.
    const std::uint64_t saves = rd.Count("saves", 2);
    std::size_t saveBytes = 0;
    for (std::uint64_t i = 0; i < saves && !rd.Failed(); ++i) {
        ReplaySaveFile s;
        s.Name = rd.Text("save name");
        s.Bytes = rd.Text("save bytes");
        saveBytes += s.Bytes.size();
        // A save's name becomes a file name at playback: only plain names in the data directory.
        if (s.Name.empty() || s.Name.find_first_of("/\\") != std::string::npos || s.Name == "." || s.Name == "..")
            rd.Fail("save name", fmt::format("'{}' is not a plain file name", s.Name));
        r.Saves.push_back(std::move(s));
    }
    if (saveBytes > MaxSaveBytes) rd.Fail("saves", "hold more than a replay may carry");
    r.FirstFrameSeconds = rd.F32("first frame length");
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(r.FirstFrameSeconds >= 0.0f && r.FirstFrameSeconds <= 1.0f))
        rd.Fail("first frame length", "is outside 0..1 s");
    // Four bytes for the length in seconds and at least one for the count.
    const std::uint64_t spans = rd.Count("frames", 5);
    for (std::uint64_t i = 0; i < spans && !rd.Failed(); ++i) {
        ReplayFrameSpan f;
        f.Seconds = rd.F32("frame length");
        f.Count = static_cast<std::uint32_t>(rd.Var("frame count"));
        if (!(f.Seconds >= 0.0f && f.Seconds <= 1.0f)) rd.Fail("frame length", "is outside 0..1 s");
        r.Frames.push_back(f);
    }
    const std::uint64_t inputs = rd.Count("inputs", 3);
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < inputs && !rd.Failed(); ++i) {
        ReplayInput in;
        frame += rd.Var("input frame");
        in.Frame = static_cast<std::uint32_t>(frame);
        const std::uint8_t action = rd.U8("input action");
        // Checked before the cast, so that only known actions pass without an error.
        if (action >= static_cast<std::uint8_t>(EReplayAction::Count))
            rd.Fail("input action", fmt::format("{} is unknown", action));
        in.Action = static_cast<EReplayAction>(action);
        in.Channel = rd.U8("input channel");
        if (in.Action == EReplayAction::Flip || in.Action == EReplayAction::TouchCount) {
            in.Bits = rd.U8("input flags");
        } else if (in.Action >= EReplayAction::PadDown && in.Action <= EReplayAction::PadEndDrag) {
            in.X = rd.F32("input x");
            in.Y = rd.F32("input y");
        }
        r.Inputs.push_back(in);
    }
    r.Outcome = rd.Text("outcome");
    r.FinalFingerprint = rd.U64("final fingerprint");
    r.ClockSeconds = rd.F64("clock seconds");
    r.Score = static_cast<int>(static_cast<std::uint32_t>(rd.Var("score")));
    // The fields must use up the body exactly; bytes left over mean that reader and writer
    // disagree on the layout.
    if (!rd.Failed() && rd.Left() != 0) rd.Fail("end", fmt::format("is followed by {} stray bytes", rd.Left()));
    if (rd.Failed()) return fail(rd.Error());
    // The record is handed over only after every check has passed; a failed result carries just
    // the error text.
    result.Record = std::move(r);
    return result;
}

}  // namespace Quorvel::ReplayFormat
