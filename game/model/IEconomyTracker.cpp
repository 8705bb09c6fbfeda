#include "game/model/IEconomyTracker.hpp"

#include "game/model/RootServices.hpp"

EconomyTracking EconomyTracking::FromRoot(IBoardTrackingInfoHelper* board) {
  if (!RootServices::IsStarted()) return {nullptr, board};
  // A static helper for data code the container does not make; the root's container holds the
  // tracker for as long as the root lives.
  return {RootServices::TryResolve<IEconomyTracker>().get(), board};
}
