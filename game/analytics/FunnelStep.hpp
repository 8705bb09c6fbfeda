/*
 * Lists the funnel's steps once, as pairs of name and number, and hands the list to a macro that
 * declares the enum from it. FunnelTrackingManager uses both halves: START_LEVEL_1 with 1050 goes
 * out as "01050_START_LEVEL_1". It also finds level steps by building the text START_LEVEL_n or
 * END_LEVEL_n and searching for that name, so the spelling of those entries matters as much as
 * their numbers. Levels 1 to 20 have both entries; a level event beyond them matches no step and
 * sends nothing.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/utils/EnumUtils.hpp"

// The new-player funnel's steps over the first levels. The value is part of the tracked step,
// so the numbers are fixed.
#define FUNNEL_STEP_VALUES(X)                    \
  X(NONE, -1)                                    \
  X(TITLE_SCREEN, 0)                             \
  X(GDPR, 1000)                                  \
  X(START_LEVEL_1, 1050)                         \
  X(FIRST_WORD, 1100)                            \
  X(SECOND_WORD, 1200)                           \
  X(TAP_TO_CONTINUE_LEVEL_1, 1300)               \
  X(END_LEVEL_1, 1500)                           \
  X(START_LEVEL_2, 2000)                         \
  X(WORD_1_LEVEL_2, 2100)                        \
  X(WORD_2_LEVEL_2, 2200)                        \
  X(WORD_3_LEVEL_2, 2300)                        \
  X(END_LEVEL_2, 2500)                           \
  X(START_LEVEL_3, 3000)                         \
  X(TAP_SHUFFLE_LEVEL_3, 3100)                   \
  X(WORD_1_LEVEL_3, 3200)                        \
  X(WORD_2_LEVEL_3, 3300)                        \
  X(WORD_3_LEVEL_3, 3400)                        \
  X(END_LEVEL_3, 3500)                           \
  X(START_LEVEL_4, 4000)                         \
  X(HINT_BUTTON, 4100)                           \
  X(END_LEVEL_4, 4500)                           \
  X(START_LEVEL_5, 5000)                         \
  X(REMAINING_TRIES_PRESSED, 5100)               \
  X(END_LEVEL_5, 5500)                           \
  X(START_LEVEL_6, 6000)                         \
  X(END_LEVEL_6, 6500)                           \
  X(START_LEVEL_7, 7000)                         \
  X(END_LEVEL_7, 7500)                           \
  X(START_LEVEL_8, 8000)                         \
  X(END_LEVEL_8, 8500)                           \
  X(START_LEVEL_9, 9000)                         \
  X(END_LEVEL_9, 9500)                           \
  X(START_LEVEL_10, 10000)                       \
  X(END_LEVEL_10, 10500)                         \
  X(START_LEVEL_11, 11000)                       \
  X(END_LEVEL_11, 11500)                         \
  X(START_LEVEL_12, 12000)                       \
  X(END_LEVEL_12, 12500)                         \
  X(START_LEVEL_13, 13000)                       \
  X(END_LEVEL_13, 13500)                         \
  X(START_LEVEL_14, 14000)                       \
  X(END_LEVEL_14, 14500)                         \
  X(START_LEVEL_15, 15000)                       \
  X(END_LEVEL_15, 15025)                         \
  X(START_LEVEL_16, 15050)                       \
  X(END_LEVEL_16, 15075)                         \
  X(START_LEVEL_17, 15100)                       \
  X(END_LEVEL_17, 15150)                         \
  X(START_LEVEL_18, 15200)                       \
  X(END_LEVEL_18, 15250)                         \
  X(START_LEVEL_19, 15300)                       \
  X(SELECT_LETTER_POWER_UP_GOTIT_PRESSED, 15325) \
  X(END_LEVEL_19, 15350)                         \
  X(START_LEVEL_20, 15400)                       \
  X(END_LEVEL_20, 15500)
// The numbers rise in list order but can't be computed from the level: level 14 runs from 14000 to
// 14500, while level 15 runs from 15000 to 15025 and level 16 starts at 15050. A new step needs an
// unused number between its neighbours to keep the order, and a level step needs the exact name
// form to be found.
ORLATH_DESCRIBED_ENUM(FunnelStep, int32_t, FUNNEL_STEP_VALUES)
