#pragma once
#include <cstdint>
#include <string>

#include "game/model/ResourceType.hpp"

class IBoardTrackingInfoHelper;

// One change of a wallet as the economy tracking hears of it. Every field has its default, so a
// caller names only those it sets ({.ResourceType = ..., .Amount = ...}).
struct EconomyTrackData {
  ::ResourceType ResourceType = ::ResourceType::NONE;
  std::string Resource{};
  int64_t Amount = 0;
  IBoardTrackingInfoHelper* BaseBoard = nullptr;
  std::string Category{};
  std::string Subcategory{};
  std::string ItemReference{};
};

// Hears of every tracked change of a wallet (the analytics' economy events).
class IEconomyTracker {
 public:
  virtual ~IEconomyTracker() = default;
  virtual void TrackEconomy(const EconomyTrackData& change) = 0;
};

// What a wallet change is tracked through: the tracker (none: the change is not tracked) and the
// board it happened on, whose fields the event carries (none off the board). Both are borrowed for
// the call that is given them.
struct EconomyTracking {
  IEconomyTracker* Tracker = nullptr;
  IBoardTrackingInfoHelper* Board = nullptr;

  // The services root's tracker, once the root has started (economy events are tracked only from
  // then on); none before, or when none is bound.
  static EconomyTracking FromRoot(IBoardTrackingInfoHelper* board = nullptr);
};
