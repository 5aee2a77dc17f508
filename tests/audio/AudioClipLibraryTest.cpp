/*
 * Loads sound indexes into an AudioClipLibrary and checks both what can be played and what is
 * logged. The shipped index must cover each EClip with usable samples, a small index written in
 * the test mixes good and bad entries, and a missing file must leave the library empty. A
 * LogCapture is created before each load under test, so the messages of loading can be checked
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "GameTestRuntime.h"
#include "audio/AudioClipLibrary.h"
#include "audio/MultiClipData.h"
#include "content/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Quorvel {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// Music is told from effects by the identifier's prefix alone, so a new music clip needs a BGM_
// name to get the loop checks below.
bool IsMusic(EClip clip) {
    return EnumName(clip).starts_with("BGM_");
}

TEST(AudioAudioClipLibrary, EveryIdentifierHasAShippedSoundThatRendersCleanly) {
    GameTestRuntime rt;
    Engine::GameObject& go = rt.GetScene().CreateObject("Library");
    auto& library = go.AddComponent<AudioClipLibrary>();
    LogCapture log;
    ASSERT_TRUE(library.LoadFile(AudioClipLibrary::DefaultIndexPath()));
    EXPECT_EQ(library.LoadProblems(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(library.MissingClips().empty());

    // Holds clip addresses, so two music identifiers sharing one rendered clip count once and the
    // size check below fails.
    std::set<const Engine::AudioClip*> musicClips;
    for (const auto& e : EnumEntries<EClip>()) {
        const auto value = library.Get(e.value);
        // An assertion that ends the test here, because the next line dereferences both the value
        // and its clip.
        ASSERT_TRUE(value && value->AudioClip) << e.name;
        const Engine::AudioClip& clip = *value->AudioClip;
        float peak = 0.0f;
        bool finite = true;
        for (float s : clip.samples) {
            // Finiteness is tracked apart from the peak: std::max(peak, NaN) returns peak, so a
            // NaN sample would slip past the peak limits.
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_TRUE(finite) << e.name;
        EXPECT_LE(peak, 1.0f) << e.name << " clips";
        EXPECT_GT(peak, 0.02f) << e.name << " is (nearly) silent";
        EXPECT_GT(value->Volume, 0.0f) << e.name;
        if (IsMusic(e.value)) {
            EXPECT_EQ(clip.channels, 2) << e.name;
            EXPECT_GE(clip.Length(), 6.0f) << e.name << " is too short a loop";
            musicClips.insert(&clip);
        } else {
            EXPECT_LE(clip.Length(), 2.0f) << e.name << " is too long for an effect";
        }
    }
    EXPECT_EQ(musicClips.size(), 9u) << "every music identifier has its own loop";

    // A second library (a game started again in this process) shares the rendered clips.
    auto& again = rt.GetScene().CreateObject("Again").AddComponent<AudioClipLibrary>();
    ASSERT_TRUE(again.LoadFile(AudioClipLibrary::DefaultIndexPath()));
    // Compares the clip pointers, not the samples: equal pointers prove the second library did not
    // render its own copy.
    EXPECT_EQ(again.Get(EClip::BGM_Chapter3)->AudioClip, library.Get(EClip::BGM_Chapter3)->AudioClip);
}

TEST(AudioAudioClipLibrary, BadEntriesAreNamedAndSkippedWhileGoodOnesLoad) {
    GameTestRuntime rt;
    auto& library = rt.GetScene().CreateObject("Library").AddComponent<AudioClipLibrary>();
    // Entries 0 and 5 are good. The others each break one rule: an unknown identifier, a
    // duplicate, a missing patch and an empty variation list. The indexes in the expected messages
    // count from zero.
    const auto index = nlohmann::json::parse(R"({"clips": [
        {"clip": "UI_ButtonClick", "patch": "demo/click.json", "volume": 0.5},
        {"clip": "NotAClip", "patch": "demo/click.json"},
        {"clip": "UI_ButtonClick", "patch": "demo/coin.json"},
        {"clip": "SFX_WallBound"},
        {"clip": "SFX_CoreExplo", "variants": []},
        {"clip": "SFX_Bonus_GoldEarn", "variants": [{"patch": "demo/coin.json"}, {"patch": "demo/click.json", "volume": 0.3}]}
    ]})");
    LogCapture log;
    library.Load(index, ContentDirectory::PathOf("audio"), "test.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: clips[1]: \"clip\" is not a sound identifier"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: clips[2]: UI_ButtonClick already has an entry"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: clips[3]: \"patch\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: clips[4]: \"variants\" holds no playable sound"));
    // The index names only a few identifiers, so the library must also report those it leaves out;
    // this one stands for them.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: no entry for ItemSFX_PowerUp"));

    // Six entries go in and two survive. The volume of 0.5 belongs to the first UI_ButtonClick
    // entry, which shows that the later duplicate did not replace it.
    ASSERT_EQ(library.Clips.size(), 2u);
    EXPECT_FLOAT_EQ(library.Get(EClip::UI_ButtonClick)->Volume, 0.5f);
    // The variations share the rendered click of the first entry.
    const auto* multi = dynamic_cast<const MultiClipData*>(library.Find(EClip::SFX_Bonus_GoldEarn));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->Data[1].AudioClip, library.Get(EClip::UI_ButtonClick)->AudioClip);
    std::set<float> volumes;
    // Get picks a variation on each call, and the volume tells the two apart. If both are equally
    // likely, 50 calls miss one of them with a chance of 2 x 0.5^50, about 2 in 10^15.
    for (int i = 0; i < 50; ++i) volumes.insert(library.Get(EClip::SFX_Bonus_GoldEarn)->Volume);
    EXPECT_EQ(volumes.size(), 2u) << "both variations are picked";
}

TEST(AudioAudioClipLibrary, UnreadableIndexAndEmptyVariationsGiveNothingToPlay) {
    GameTestRuntime rt;
    auto& library = rt.GetScene().CreateObject("Library").AddComponent<AudioClipLibrary>();
    LogCapture log;
    EXPECT_FALSE(library.LoadFile("/nonexistent/clips.json"));
    EXPECT_TRUE(library.Clips.empty());
    EXPECT_FALSE(library.Get(EClip::UI_ButtonClick).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no entry for UI_ButtonClick"));

    // Built directly, since the loader rejects an empty variation list, as entry 4 of the test
    // above shows. GetData must then return no value and log the reason rather than index into
    // nothing.
    MultiClipData empty(EClip::SFX_CoreExplo, {});
    EXPECT_FALSE(empty.GetData().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SFX_CoreExplo has no variation"));
}

}  // namespace
}  // namespace Quorvel
