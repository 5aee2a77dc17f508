/*
 * Lists the save keys and ties each to its text name through QUORVEL_ENUM_NAMES. A record picks
 * its file by its SaveKey constant, as ChapterRecord does with PlayChapter.
 */
#pragma once
// Save keys; each names one save file "<Name>.sav".

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ESaveData : std::int32_t {
    Currency = 0,
    Abilities = 1,
    Items = 2,
    Settings = 3,
    User = 4,
    Achievements = 5,
    Tutorial = 6,
    CumKillScore = 7,
    BallSkins = 8,
    LastSelected = 9,
    PlayChapter = 10,
    Cumulative = 11,
    Quest = 12,
    RankPass = 13,
    HighScore = 14,
    ExtraBonus = 15,
    ClearChapter = 16,
};

// Each enumerator has its pair here, so a new one needs an entry too. The text names the file, so
// changing it would leave saves under the old name unread.
QUORVEL_ENUM_NAMES(ESaveData, {ESaveData::Currency, "Currency"}, {ESaveData::Abilities, "Abilities"},
                   {ESaveData::Items, "Items"}, {ESaveData::Settings, "Settings"}, {ESaveData::User, "User"},
                   {ESaveData::Achievements, "Achievements"}, {ESaveData::Tutorial, "Tutorial"},
                   {ESaveData::CumKillScore, "CumKillScore"}, {ESaveData::BallSkins, "BallSkins"},
                   {ESaveData::LastSelected, "LastSelected"}, {ESaveData::PlayChapter, "PlayChapter"},
                   {ESaveData::Cumulative, "Cumulative"}, {ESaveData::Quest, "Quest"},
                   {ESaveData::RankPass, "RankPass"}, {ESaveData::HighScore, "HighScore"},
                   {ESaveData::ExtraBonus, "ExtraBonus"}, {ESaveData::ClearChapter, "ClearChapter"});

}  // namespace Quorvel
