#pragma once
// Save keys; each names one save file "<Name>.sav".

#include <cstdint>

#include "framework/EnumNames.h"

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
};

QUORVEL_ENUM_NAMES(ESaveData, {ESaveData::Currency, "Currency"}, {ESaveData::Abilities, "Abilities"},
                   {ESaveData::Items, "Items"}, {ESaveData::Settings, "Settings"}, {ESaveData::User, "User"},
                   {ESaveData::Achievements, "Achievements"}, {ESaveData::Tutorial, "Tutorial"},
                   {ESaveData::CumKillScore, "CumKillScore"}, {ESaveData::BallSkins, "BallSkins"},
                   {ESaveData::LastSelected, "LastSelected"});

}  // namespace Quorvel
