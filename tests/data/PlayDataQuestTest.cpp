/*
 * Checks how PlayDataManager loads, renews and completes the daily quests kept in quest.sav. The
 * start-up test puts a chosen file in place, sets whether the time is trusted, restarts, and
 * compares the quests in memory, the file and the number of renewal events. The second test walks
 * one day's three quests up to the all-clear. File and time must be set before Restart(), since
 * start-up reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "data/PlayDataFixture.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "data/SaveManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

using Engine::DateTime;
using Engine::LogCapture;
using Engine::LogLevel;

// The listener is a plain static function, so its counter is static too and outlives each test.
// Zeroing it after the base set-up drops whatever was counted before the test body.
class DataPlayDataManagerQuests : public PlayDataFixture {
protected:
    void SetUp() override {
        PlayDataFixture::SetUp();
        renewals = 0;
    }
    void Listen() override { Events().QV.RenewDailyQuest.AddListener(&CountRenewal); }

    // Every count is above zero, so a record that was kept cannot pass for a renewed one.
    static QuestPlayData StoredQuests(DateTime date) {
        QuestPlayData record;
        record.Date = date;
        record.SubQuests = {{EQuest::OpenChest, EQuestState::Rewarded, 5},
                            {EQuest::Combo, EQuestState::Complete, 20},
                            {EQuest::BossClear, EQuestState::Accepted, 1}};
        record.SetDirty();
        return record;
    }

    // The set folds repeated kinds together: two quests of one kind and one of another give size 2
    // and fail. The ASSERT leaves only this helper, not the calling test.
    static void ExpectFreshDay(const QuestPlayData& q, DateTime day) {
        EXPECT_EQ(q.Date, day);
        EXPECT_EQ(q.AllClearState, EQuestState::Accepted);
        ASSERT_EQ(q.SubQuests.size(), 3u);
        std::set<EQuest> kinds;
        for (const SubQuestPlayData& s : q.SubQuests) {
            kinds.insert(s.Quest);
            EXPECT_EQ(s.State, EQuestState::Accepted);
            EXPECT_EQ(s.Count, 0);
        }
        EXPECT_EQ(kinds.size(), 3u) << "the day's quests are three different kinds";
    }

    /// The document a record gives when written (records are written while marked).
    static std::string Written(QuestPlayData record) {
        record.SetDirty();
        return ToSaveJson(record);
    }

    static void CountRenewal() { ++renewals; }
    static inline int renewals = 0;
};

TEST_F(DataPlayDataManagerQuests, StartingUpKeepsTodaysQuestsAndRenewsAnyOthers) {
    const DateTime today = deviceNow.Date();
    enum class Stored { None, Today, Yesterday, TwoQuests, Damaged };
    struct Case {
        const char* what;
        bool trusted;
        Stored stored;
        bool kept;            // the stored record is today's
        const char* logLine;  // what the start-up says about it
    };
    // Only a full record dated today is kept. A damaged file is reported like a missing one, and a
    // short record like an old one.
    const Case cases[] = {
        {"no trusted time: no quests at all", false, Stored::Yesterday, false, "TRY LOAD QUEST SAVE DATA"},
        {"no file", true, Stored::None, false, "NO QUEST SAVE DATA : SET NEW"},
        {"today's file", true, Stored::Today, true, "QUEST SAVE DATA LOAD SUCCESS"},
        {"yesterday's file", true, Stored::Yesterday, false, "QUEST SAVE DATA DEPRICATED : SET NEW"},
        {"a file with two quests", true, Stored::TwoQuests, false, "QUEST SAVE DATA DEPRICATED : SET NEW"},
        {"a damaged file", true, Stored::Damaged, false, "NO QUEST SAVE DATA : SET NEW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps one case's file out of the next; remove() accepts a file that is not there.
        std::filesystem::remove(File("quest.sav"));
        QuestPlayData stored = StoredQuests(c.stored == Stored::Today ? today : today - Engine::TimeSpan(1, 0, 0, 0));
        if (c.stored == Stored::TwoQuests) {
            // Dated today, so only the number of quests can cause the renewal.
            stored.Date = today;
            stored.SubQuests.pop_back();
        }
        if (c.stored == Stored::Damaged) {
            WriteBytes("quest.sav", "broken");
        } else if (c.stored != Stored::None) {
            ASSERT_TRUE(SaveManager::Save(ESaveData::Quest, stored).ok);
        }
        trustedTimeValid = c.trusted;
        LogCapture logs;
        Restart();
        EXPECT_TRUE(logs.Contains(LogLevel::Info, c.logLine));

        const auto& quests = PlayDataManager::QuestToday();
        if (!c.trusted) {
            EXPECT_FALSE(quests.has_value());
            EXPECT_EQ(renewals, 0);
            EXPECT_EQ(Document("quest.sav"), ToSaveJson(stored)) << "the stored file is left alone";
            continue;
        }
        ASSERT_TRUE(quests.has_value());
        // The event comes once whether the stored quests are kept or replaced.
        EXPECT_EQ(renewals, 1);
        renewals = 0;
        if (c.kept) {
            EXPECT_EQ(ToSaveJson(*quests), ToSaveJson(stored));
        } else {
            ExpectFreshDay(*quests, today);
            EXPECT_EQ(Document("quest.sav"), Written(*quests)) << "a new day's quests are written at once";
        }
    }
}

TEST_F(DataPlayDataManagerQuests, TheAllClearOpensWhenTheThirdRewardIsTaken) {
    // The time of day is dropped: 14:00 on the 23rd gives a record dated the 23rd.
    PlayDataManager::SetNewDailyQuest(DateTime{2026, 12, 23, 14, 0, 0});
    ExpectFreshDay(*PlayDataManager::State().QuestPlayData, DateTime{2026, 12, 23});
    EXPECT_EQ(renewals, 1);
    QuestPlayData& quests = *PlayDataManager::State().QuestPlayData;

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PlayDataManager::SetSubQuestComplete(i);
        EXPECT_EQ(quests.SubQuests[static_cast<std::size_t>(i)].State, EQuestState::Complete);
        // The quest board takes the reward and asks for the all-clear.
        quests.SubQuests[static_cast<std::size_t>(i)].State = EQuestState::Rewarded;
        // Asked after each reward: with one or two taken the all-clear stays Accepted, and the
        // third (i = 2) turns it Complete.
        PlayDataManager::CheckAllQuestIsRewarded();
        EXPECT_EQ(quests.AllClearState, i < 2 ? EQuestState::Accepted : EQuestState::Complete);
    }
    EXPECT_EQ(Document("quest.sav"), Written(quests));

    // A taken all-clear stays taken, also after a restart.
    quests.AllClearState = EQuestState::Rewarded;
    quests.SetDirty();
    quests.Save();
    // All three quests are still Rewarded here, so this call would set Complete again if a taken
    // all-clear were not left alone.
    PlayDataManager::CheckAllQuestIsRewarded();
    EXPECT_EQ(quests.AllClearState, EQuestState::Rewarded);
    // Later on the same day, so the restart keeps the record; another date would renew it.
    deviceNow = DateTime{2026, 12, 23, 22, 0, 0};
    trustedTimeValid = true;
    Restart();
    ASSERT_TRUE(PlayDataManager::QuestToday().has_value());
    EXPECT_EQ(PlayDataManager::QuestToday()->AllClearState, EQuestState::Rewarded);

    LogCapture logs;
    // Valid indexes are 0 to 2.
    PlayDataManager::SetSubQuestComplete(3);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no such quest"));
}

}  // namespace
}  // namespace Quorvel
