// Which loop each screen and chapter asks for, and that the library holds a
// loop of its own for each of them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "GameTestRuntime.h"
#include "audio/AudioClipLibrary.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/Runtime.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"

namespace Quorvel {
namespace {

// Sets the current chapter, calls PlayBGM directly and captures what it requests through the music
// event. No audio player is needed, because the listener records the identifiers and the library
// is queried separately.
TEST(AudioMusicRules, EveryChapterStartsItsOwnLoopAndTheTutorialBorrowsTheFirst) {
    GameTestRuntime rt;
    Engine::GameObject& go = rt.GetScene().CreateObject("Play");
    auto& play = go.AddComponent<PlayManager>();
    auto& library = rt.GetScene().CreateObject("Library").AddComponent<AudioClipLibrary>();
    ASSERT_TRUE(library.LoadFile(AudioClipLibrary::DefaultIndexPath()));

    // The listener holds its own share of the vector, so the recording stays valid for as long as
    // the listener is registered.
    auto asked = std::make_shared<std::vector<EClip>>();
    Events().Audio.PlayBGM.AddListener(&go, [asked](EClip clip) { asked->push_back(clip); });

    const std::map<EChapter, EClip> expected{
        {EChapter::Chapter0, EClip::BGM_Chapter1}, {EChapter::Chapter1, EClip::BGM_Chapter1},
        {EChapter::Chapter2, EClip::BGM_Chapter2}, {EChapter::Chapter3, EClip::BGM_Chapter3},
        {EChapter::Chapter4, EClip::BGM_Chapter4}, {EChapter::Chapter5, EClip::BGM_Chapter5},
        {EChapter::Chapter6, EClip::BGM_Chapter6}};
    // Comparing sizes makes a newly added chapter fail here until it gets a row in the table.
    ASSERT_EQ(expected.size(), EnumEntries<EChapter>().size()) << "a new chapter needs its music";
    std::map<const Engine::AudioClip*, EChapter> loops;
    for (const auto& [chapter, clip] : expected) {
        asked->clear();
        PlayManager::State().CurrentChapter = chapter;
        play.PlayBGM();
        // Comparing the whole vector also catches a chapter that requests its music twice or not
        // at all.
        ASSERT_EQ(*asked, std::vector<EClip>{clip}) << EnumName(chapter);
        const auto value = library.Get(clip);
        ASSERT_TRUE(value && value->AudioClip) << EnumName(clip);
        EXPECT_EQ(value->AudioClip->channels, 2) << EnumName(clip);
        // Chapter0 expects the same clip as Chapter1, so entering it in the map would make
        // Chapter1 look like a duplicate.
        if (chapter != EChapter::Chapter0) {
            // The key is the clip's address, so emplace reports false when two identifiers resolve
            // to the same clip object.
            EXPECT_TRUE(loops.emplace(value->AudioClip.get(), chapter).second)
                << EnumName(chapter) << " shares its loop with another chapter";
        }
    }
    Events().Audio.PlayBGM.RemoveListeners(&go);
}

}  // namespace
}  // namespace Quorvel
