#pragma once
#include <cstdint>

#include "game/model/ResourceType.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "platform/engyn/core/Action.hpp"

// The daily spinning wheel's service: tickets, the composed wheel, the draw and the grant.
class ISpinningWheelManager {
 public:
  virtual ~ISpinningWheelManager() = default;
  // The player holds a ticket of the theme.
  virtual bool CanSpin(const SpinningWheelTheme& theme) = 0;
  // A spin may be earned by a rewarded video now.
  virtual bool CanWatchAd() = 0;
  virtual SpinningWheelThemePtr ActiveTheme() = 0;
  virtual ResourceType ActiveTicket() = 0;
  // Raised with each newly composed wheel.
  virtual Engyn::Event<const SpinningWheelList&>& RewardsUpdated() = 0;
  // Raised with each drawn entry.
  virtual Engyn::Event<const SpinningWheelEntryPtr&>& DrawCompleted() = 0;
  // Composes the wheel that is kept (one for every caller) until the next composition.
  virtual void GenerateNewRewards(const SpinningWheelTheme& theme, int32_t rewardSlots) = 0;
  // An entry of the kept wheel by weight; none before a composition or from an empty wheel.
  virtual SpinningWheelEntryPtr NextReward() = 0;
  // NextReward, then DrawCompleted with it.
  virtual void GetRandomRewardFromThePool() = 0;
  // Grants the entry's reward and takes one ticket of the theme (never below 0).
  virtual void GiveReward(const SpinningWheelTheme& theme, const SpinningWheelEntryPtr& reward) = 0;
};
