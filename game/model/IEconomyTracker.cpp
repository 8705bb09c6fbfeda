#include "game/model/IEconomyTracker.hpp"

#include "game/model/RootServices.hpp"

EconomyTracking EconomyTracking::FromRoot(IBoardTrackingInfoHelper* board) {
  if (!RootServices::IsStarted()) return {nullptr, board};
  // The root's container holds the tracker for as long as the root lives.
  return {RootServices::TryResolve<IEconomyTracker>().get(), board};
}
