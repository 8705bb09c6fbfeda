#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

// What an achievement counts. The description is the configuration's "type", the event name of
// its conditions and the name of the script event that reports its progress; an unknown text
// reads as FIND_WORDS.
#define MG_ACHIEVEMENT_TYPE_VALUES(X)                    \
  X(FIND_WORDS, 0, "find_words")                         \
  X(FIND_WORDS_HIDDEN, 1, "find_words_hidden")           \
  X(USE_HINT_POWERUP, 2, "use_hint_powerup")             \
  X(USE_SELECT_POWERUP, 3, "use_select_powerup")         \
  X(USE_SUPER_HINT_POWERUP, 4, "use_super_hint_powerup") \
  X(SEND_INVITATION, 5, "send_invitation")               \
  X(INVITATION_ACCEPTED, 6, "invitation_accepted")       \
  X(GAME_DAILY_PUZZLE, 7, "game_daily")                  \
  X(GAME_SAGA, 8, "game_saga")                           \
  X(COMBOS, 9, "combos")                                 \
  X(EVENT_COLLECT, 10, "event_collect")                  \
  X(FACEBOOK_CONNECT, 11, "facebook_connect")            \
  X(VISIT_COMMUNITY, 12, "visit_community_page")         \
  X(PLAY_MULTIPLAYER, 13, "play_multiplayer")            \
  X(PLAY_FRIENDLY_MATCH, 14, "play_friendly_match")      \
  X(ADD_FRIEND, 15, "add_friend")                        \
  X(ANIMAL_COLLECT, 16, "animal_collect")                \
  X(REGION_COLLECT, 17, "region_collect")
ORLATH_DESCRIBED_ENUM(AchievementType, int32_t, MG_ACHIEVEMENT_TYPE_VALUES)
#undef MG_ACHIEVEMENT_TYPE_VALUES
