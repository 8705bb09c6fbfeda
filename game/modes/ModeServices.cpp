/*
 * Gathers the services record from the root, resolving each entry on its own, so one that is not
 * bound stays null and the rest are still filled.
 */
#include "game/modes/ModeServices.hpp"

#include "game/analytics/TrackingManager.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"

// Asking for the map may build it, so code that runs while the map is being made must not call
// this; StandardLevelProvider resolves its two services itself for that reason.
ModeServices ModeServices::FromRoot() {
  return {.Player = RootServices::TryResolve<PlayerModel>(),
          .Game = RootServices::TryResolve<GameModel>(),
          .Levels = RootServices::TryResolve<LevelManager>(),
          .Map = RootServices::TryResolve<MapModel>(),
          .Tracking = RootServices::TryResolve<TrackingManager>(),
          .InfiniteContent = RootServices::TryResolve<InfiniteContentManager>(),
          .SocialUsers = RootServices::TryResolve<IGameSocialUserManager>(),
          .SocialConnection = RootServices::TryResolve<IGameSocialConnectionController>()};
}
