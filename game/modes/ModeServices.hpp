#pragma once
#include <memory>

class GameModel;
class IGameSocialConnectionController;
class IGameSocialUserManager;
class InfiniteContentManager;
class LevelManager;
class MapModel;
class PlayerModel;
class TrackingManager;

// The app's services a mode's handlers work with, gathered once by the bundle that makes them and
// handed down (each may be none: a bundle or a handler made without the app).
struct ModeServices {
  std::shared_ptr<PlayerModel> Player;
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<LevelManager> Levels;
  std::shared_ptr<MapModel> Map;
  std::shared_ptr<TrackingManager> Tracking;
  std::shared_ptr<InfiniteContentManager> InfiniteContent;
  std::shared_ptr<IGameSocialUserManager> SocialUsers;
  std::shared_ptr<IGameSocialConnectionController> SocialConnection;

  // The services root's, or none: the bundles and their handlers are plain objects made at each
  // level launch, by screens, the events and tests, never by the container.
  static ModeServices FromRoot();
};
