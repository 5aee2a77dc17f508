#pragma once
// What RecordManager keeps for the life of the Runtime (ChapterPlayRecord, CumulativePlayRecord): a part of
// the GameState, installed with its layer's parts and read through RecordManager::State().

#include "data/ChapterRecord.h"
#include "data/CumulativeRecord.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "state/GamePart.h"
#include "types/EChapter.h"
#include "types/StageForm.h"

#include <cstdint>
#include <functional>

namespace Quorvel {

struct RecordManagerState : GamePart {
    ChapterRecord ChapterPlayRecord;
    CumulativeRecord CumulativePlayRecord;
};

}  // namespace Quorvel
