/*
 * Numbers the chapters from 0 to 6 and pairs each with its name as text.
 */
#pragma once
// Chapters: Chapter0 is the tutorial chapter.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

// The digit in the name equals the value, so Chapter3 converts to 3.
enum class EChapter : std::int32_t {
    Chapter0 = 0,
    Chapter1 = 1,
    Chapter2 = 2,
    Chapter3 = 3,
    Chapter4 = 4,
    Chapter5 = 5,
    Chapter6 = 6,
};

QUORVEL_ENUM_NAMES(EChapter, {EChapter::Chapter0, "Chapter0"}, {EChapter::Chapter1, "Chapter1"},
                   {EChapter::Chapter2, "Chapter2"}, {EChapter::Chapter3, "Chapter3"}, {EChapter::Chapter4, "Chapter4"},
                   {EChapter::Chapter5, "Chapter5"}, {EChapter::Chapter6, "Chapter6"});

}  // namespace Quorvel
