#pragma once
// The JSON form of the chapter content and its loader.
//   content/chapters/library.json   {"ChapterStages": ["CH_0", "CH_1", ...]}   chapters by asset name
//   content/chapters/<name>.asset   {"Chapter": "Chapter1", "BaseTimeLimitSeconds": 90,
//                                    "StageBlocks": [{"BlockIndex": 0, "NormalStageCount": 3,
//                                                     "Stages": ["ST_1_0_01", ...], "BossStage": "ST_1_0_B",
//                                                     "ShuffleStages": true}],
//                                    "NextChapter": "CH_2" or null, "FirstStageNumber": 1,
//                                    "LastStageNumber": 100, "MemoArea": ""}
//   content/stages/<name>.asset     one stage layout each (StageLayoutFormat.h)
// Loading checks the chapter invariants as well: every chapter has block 0 and gap-free block indexes, a
// shuffled block holds at least NormalStageCount stages, every block has a boss stage, and the NextChapter
// links end without a cycle (a link that would close one is cut).

#include <filesystem>
#include <map>
#include <string>

#include "content/ContentErrors.h"
#include "stage/ChapterStageDataLibrary.h"

namespace Quorvel {

/// Layouts read so far, by asset name; a layout used by several blocks is read once and shared.
using StageLayoutCache = std::map<std::string, StageLayoutPtr>;

/// Reads the library, its chapters and every layout they name. Problems are recorded in `errors`; missing
/// layouts are left out of their blocks. `layouts` (optional) receives every layout read.
ChapterStageDataLibrary LoadChapterLibrary(const std::filesystem::path& contentDir, ContentErrors& errors,
                                           StageLayoutCache* layouts = nullptr);

/// The label of a content file in messages: "chapters/CH_1.asset", "stages/ST_1_0_01.asset".
std::string ChapterFileLabel(const std::string& chapterName);
std::string StageFileLabel(const std::string& layoutName);

}  // namespace Quorvel
