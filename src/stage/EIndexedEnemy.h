/*
 * Gives 24 template slots distinct integer values and matching names, so that code such as the
 * content check can walk the slots and name an empty one in a message.
 */
#pragma once
// The slots of the stage editor's enemy templates: _1 to _24.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EIndexedEnemy : std::int32_t {
    // Values start at 0 while names start at 1, so each value is one below its name: _1 is 0 and
    // _24 is 23.
    _1 = 0,
    _2,
    _3,
    _4,
    _5,
    _6,
    _7,
    _8,
    _9,
    _10,
    _11,
    _12,
    _13,
    _14,
    _15,
    _16,
    _17,
    _18,
    _19,
    _20,
    _21,
    _22,
    _23,
    _24,
};

// Each entry pairs a value with its spelling; a slot added to the enum needs an entry here too.
QUORVEL_ENUM_NAMES(EIndexedEnemy, {EIndexedEnemy::_1, "_1"}, {EIndexedEnemy::_2, "_2"}, {EIndexedEnemy::_3, "_3"},
                   {EIndexedEnemy::_4, "_4"}, {EIndexedEnemy::_5, "_5"}, {EIndexedEnemy::_6, "_6"},
                   {EIndexedEnemy::_7, "_7"}, {EIndexedEnemy::_8, "_8"}, {EIndexedEnemy::_9, "_9"},
                   {EIndexedEnemy::_10, "_10"}, {EIndexedEnemy::_11, "_11"}, {EIndexedEnemy::_12, "_12"},
                   {EIndexedEnemy::_13, "_13"}, {EIndexedEnemy::_14, "_14"}, {EIndexedEnemy::_15, "_15"},
                   {EIndexedEnemy::_16, "_16"}, {EIndexedEnemy::_17, "_17"}, {EIndexedEnemy::_18, "_18"},
                   {EIndexedEnemy::_19, "_19"}, {EIndexedEnemy::_20, "_20"}, {EIndexedEnemy::_21, "_21"},
                   {EIndexedEnemy::_22, "_22"}, {EIndexedEnemy::_23, "_23"}, {EIndexedEnemy::_24, "_24"});

}  // namespace Quorvel
