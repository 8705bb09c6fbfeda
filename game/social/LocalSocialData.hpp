#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/social/SocialData.hpp"

class PlayerModel;
class GameModel;
class VanityManager;

// The local player as other players see it, read from the models at every call so that it is
// always current. Its id stays empty: nothing sets it.
class LocalSocialData : public SocialData {
 public:
  // Takes the models from the services root: make it after they are bound.
  LocalSocialData();
  LocalSocialData(std::shared_ptr<PlayerModel> player, std::shared_ptr<GameModel> game,
                  std::shared_ptr<VanityManager> vanity);

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LocalSocialData>& d);

  std::string GetName() const override;
  int32_t GetMaxLevel() const override;
  int32_t GetLevel() const override;
  int64_t GetPoints() const override;
  int64_t GetMultiplayerPoints() const override;
  std::string GetCustomTile() const override;
  std::string GetCustomBackground() const override;
  // A new list at every read: changing it changes nothing in the player.
  LevelByLanguageList GetLevelByLanguage() const override;
  std::string GetAvatarId() const override;

 private:
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<VanityManager> _vanityManager;
};
