#pragma once
// Whether a chapter has been opened, asked by the framework of the records of
// play. The record manager installs it while it lives; this base is the
// answer without records: nothing is open.

#include "types/EChapter.h"

namespace Quorvel {

class IChapterRecords {
public:
    virtual ~IChapterRecords() = default;
    virtual bool IsChapterOpen(EChapter /*chapter*/) { return false; }
};

}  // namespace Quorvel
