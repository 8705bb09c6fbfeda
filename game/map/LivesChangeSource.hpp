#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_LIVES_CHANGE_SOURCES(X) \
  X(Unknown, 0)                    \
  X(Test, 1)                       \
  X(AdminPanel, 2)                 \
  X(AutoRefill, 3)                 \
  X(GoldPurchase, 4)               \
  X(QuitLevel, 5)                  \
  X(FailLevel, 6)

// Why the player's lives changed; its name, in snake case, is the economy event's category.
ORLATH_DESCRIBED_ENUM(LivesChangeSource, int32_t, MG_LIVES_CHANGE_SOURCES)
