#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Fields.hpp"

class AchievementModel;

// How an achievement's row looks: still counting, a goal to claim, or every goal claimed.
enum class AchievementsVisualState : int32_t { InProgress = 0, PendingClaim = 1, Completed = 2 };

std::span<const Engyn::EnumName> EngynEnumNames(AchievementsVisualState*);

// Completed once every goal is claimed; else PendingClaim while a completed goal waits; else
// InProgress.
AchievementsVisualState GetAchievementVisualState(const AchievementModel& achievement);
