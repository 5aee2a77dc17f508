/*
 * Puts the run's progression on the tester's chosen layout, sets the chapter look and then has the
 * PlayManager build the stage. The order matters, because the look is taken from the stage info
 * that PlaceStage has just been called to set.
 */
#include "stage/TestStageBuilder.h"

#include "content/ChapterSkinData.h"
#include "content/Library.h"
#include "platform/core/Log.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "stage/TestManager.h"

namespace Quorvel {

namespace {

void UseChapterLook(EChapter chapter) {
    PlayManager::State().CurrentChapter = chapter;
    const ChapterSkinData* skin = Library::Has<ChapterSkinLibrary>() ? Library::ChapterSkin().Get(chapter) : nullptr;
    if (skin) {
        PlayManager::State().CurrentChapterSkinData = *skin;
        return;
    }
    // Without a skin for the chapter, a default one carrying just the chapter replaces the stored
    // data, so the look of an earlier chapter does not linger.
    ChapterSkinData fallback;
    fallback.Chapter = chapter;
    PlayManager::State().CurrentChapterSkinData = fallback;
}

}  // namespace

void BuildTestStage() {
    const TestManager* tester = TestManager::Instance();
    StageLayoutPtr layout = tester ? tester->GetTestStageData() : nullptr;
    PlayManager* play = PlayManager::Instance();
    // Nothing has been changed up to here, so a refused build leaves the progression and the look
    // as they were.
    if (!layout || !play) {
        Engine::Log::Error("Test", "the test stage is switched on but no layout is chosen; no stage is built");
        return;
    }
    const ChapterStageDataLibrary* library = StageManager::ChapterLibrary();
    const std::optional<TestStagePlace> place = library ? TestManager::PlaceOf(*library, *layout) : std::nullopt;
    if (place) {
        // The place is matched by name, but the tester's own layout object is passed on, not the
        // library's.
        StageManager::PlaceStage(place->Chapter, place->Block, layout, place->IsBossStage, place->StageNumber);
    } else {
        // A layout no chapter lists plays as a lone stage of the chapter it names.
        Engine::Log::Warning("Test", "stage {} is not listed by any chapter; it plays as a stage of {}", layout->Name,
                             EnumName(layout->Chapter));
        StageManager::PlaceStage(library ? library->GetChapter(layout->Chapter) : nullptr, nullptr, layout, false, 1);
    }
    UseChapterLook(StageManager::CurrentStageInfo().Chapter);
    PlayManager::State().CurrentStage = layout;
    play->BuildStage(layout);
}

}  // namespace Quorvel
