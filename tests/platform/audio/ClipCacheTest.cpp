// Synthesized clips by output and the clip cache on disk: a silent output
// synthesizes nothing, a device gets its clips built off the main thread and
// kept, and a damaged cache file is named, never trusted, and made again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/SynthesisQueue.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Runtime.h"
#include "platform/storage/DataDirectory.h"

using namespace Quorvel::Engine;

namespace {

// At 44100 Hz the 0.2 s come to 8820 frames. The cache key is made from this text after parsing
// and dumping, not from the raw string.
constexpr const char* Patch =
    R"({"type": "sound", "duration": 0.2, "layers": [{"wave": "saw", "freq": 220}, {"wave": "noise", "gain": 0.2}]})";

// Each test works in its own data directory, named after the process and the test, so runs side by
// side do not see each other's cache files. It is removed before the test as well as after, in
// case an earlier run left one behind.
struct PlatformClipCache : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-clipcache-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        // Has to be in place before a clip is rendered, because the cache folder is found through
        // the data directory.
        DataDirectory::SetOverride(dir);
    }
    void TearDown() override {
        DataDirectory::ClearOverride();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path CacheDir() const { return dir / "cache" / "audio"; }
    int CacheFiles() const {
        std::error_code ec;
        // The folder does not exist until something is cached, and iterating over a missing folder
        // would throw, so that case counts as zero files.
        if (!std::filesystem::exists(CacheDir(), ec)) return 0;
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(CacheDir())) ++n;
        return n;
    }
};

// The samples the other clips are compared with. They are complete on return and lie in the clip's
// own samples, whereas clips made for a device are read through Data.
std::shared_ptr<AudioClip> Reference() {
    Runtime rt;  // no audio system: rendered now
    return Synthesizer::Render(nlohmann::json::parse(Patch), "sfx/test.json");
}

std::shared_ptr<AudioClip> RenderOn(AudioOutput output) {
    Runtime rt;
    rt.AddSystem<AudioSystem>(output);
    auto clip = Synthesizer::Render(nlohmann::json::parse(Patch), "sfx/test.json");
    // Waits for the background work while the runtime still exists, so callers can look at the
    // clip and the cache file straight away.
    SynthesisQueue::Shared().Drain();
    return clip;
}

}  // namespace

TEST_F(PlatformClipCache, ASilentOutputGetsClipsOfTheRightLengthAndSynthesizesNothing) {
    const auto reference = Reference();
    const auto clip = RenderOn(AudioOutput::Null);
    EXPECT_EQ(clip->Frames(), reference->Frames());
    EXPECT_EQ(clip->channels, 1);
    // The frame count is known although there are no samples, so code that reads Data has to ask
    // Ready first.
    EXPECT_FALSE(clip->Ready());
    EXPECT_EQ(clip->Data(), nullptr);
    EXPECT_EQ(CacheFiles(), 0);
}

TEST_F(PlatformClipCache, ADeviceGetsItsClipBuiltInTheBackgroundThenFromTheCache) {
    const auto reference = Reference();
    const auto first = RenderOn(AudioOutput::Device);
    ASSERT_TRUE(first->Ready());
    ASSERT_EQ(first->Frames(), reference->Frames());
    EXPECT_TRUE(std::equal(reference->samples.begin(), reference->samples.end(), first->Data()));
    ASSERT_EQ(CacheFiles(), 1);
    const auto file = std::filesystem::directory_iterator(CacheDir())->path();
    // The time of the first write is kept, since a second synthesis would store the file again and
    // change it.
    const auto written = std::filesystem::last_write_time(file);

    const auto second = RenderOn(AudioOutput::Device);
    ASSERT_TRUE(second->Ready());
    EXPECT_TRUE(std::equal(reference->samples.begin(), reference->samples.end(), second->Data()));
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "read from the cache, not written again";
    EXPECT_TRUE(SynthesisQueue::Shared().TakeProblems().empty());
}

TEST_F(PlatformClipCache, DamagedCacheFilesAreNamedNeverTrustedAndMadeAgain) {
    const auto reference = Reference();
    // One way to spoil the file, with a piece of the message that the problem report must contain.
    struct Damage {
        const char* name;
        void (*apply)(const std::filesystem::path&);
        const char* says;
    };
    const Damage damages[] = {
        {"truncated", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 30); }, "shorter"},
        {"cut short",
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 8); },
         "bytes instead of"},
        {"flipped sample",
         [](const std::filesystem::path& f) {
             // Opening for both reading and writing keeps the contents; writing alone would empty
             // the file. One byte is replaced and the length stays right, so the checksum is what
             // has to catch it.
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.seekp(100);
             s.put('\x7f');
         },
         "checksum"},
        {"not a clip",
         [](const std::filesystem::path& f) {
             // Opening this way empties the file first, and the temporary stream closes at the end
             // of the statement, before the clip is rendered again.
             std::ofstream(f, std::ios::binary) << "garbage bytes here, long enough for a header";
         },
         "not a clip file"},
    };
    RenderOn(AudioOutput::Device);
    ASSERT_EQ(CacheFiles(), 1);
    const auto file = std::filesystem::directory_iterator(CacheDir())->path();
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // The file is whole at the start of each round, because the round before made it again.
        // The kinds of damage therefore do not add up.
        d.apply(file);
        const auto clip = RenderOn(AudioOutput::Device);
        ASSERT_TRUE(clip->Ready());
        EXPECT_TRUE(std::equal(reference->samples.begin(), reference->samples.end(), clip->Data()));
        const auto problems = SynthesisQueue::Shared().TakeProblems();
        // Exactly one problem each round also shows that taking the problems clears them;
        // otherwise the second round would see two.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(file.string()), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(d.says), std::string::npos) << problems[0];
        std::string problem;
        // Reads the file directly with the key, rate, channels and length it should have, so a
        // clip that was rebuilt in memory but not stored would fail here.
        EXPECT_TRUE(ClipCache::Load(file, ClipCache::KeyOf(nlohmann::json::parse(Patch).dump()), 44100, 1,
                                    clip->Frames(), problem))
            << "the file was made again whole: " << problem;
    }
}

// A file whose key or sample rate does not match is refused without a problem text. That is how a
// caller tells a stale file, which is simply made again, from a damaged one, which is reported.
TEST_F(PlatformClipCache, AChangedPatchIsSynthesizedAgain) {
    const std::filesystem::path file = ClipCache::FileFor(CacheDir(), "sfx/test.json");
    const std::vector<float> samples{0.1f, 0.2f, 0.3f};
    ASSERT_EQ(ClipCache::Store(file, ClipCache::KeyOf("old"), 44100, 1, samples), "");
    std::string problem;
    EXPECT_TRUE(ClipCache::Load(file, ClipCache::KeyOf("old"), 44100, 1, 3, problem));
    EXPECT_FALSE(ClipCache::Load(file, ClipCache::KeyOf("new"), 44100, 1, 3, problem));
    EXPECT_FALSE(ClipCache::Load(file, ClipCache::KeyOf("old"), 22050, 1, 3, problem));
    EXPECT_TRUE(problem.empty()) << "a stale file is not a damaged one";
}
