#pragma once
// The daily quest kinds' goals, read from content/progression/quests.json and
// installed in Library (Library::Quest()).

#include <string>
#include <vector>

#include "types/EQuest.h"

namespace Quorvel {

struct QuestData {
    EQuest Quest = EQuest::KillEnemy;
    /// Events needed to complete the quest (at least 1).
    int Required = 1;
    std::string LocalizeKey;
    std::string Icon;
};

class QuestDataLibrary {
public:
    std::vector<QuestData> Data;

    /// The first entry of `quest`, or null.
    const QuestData* Get(EQuest quest) const;
    /// The goal of `quest`; 1 when the table lacks it.
    int RequiredOf(EQuest quest) const;

    static QuestDataLibrary LoadFromText(std::string_view text, const std::string& sourceName);
    static void Install();
};

}  // namespace Quorvel
