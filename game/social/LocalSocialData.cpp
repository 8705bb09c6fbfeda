/*
 * Answers each question about the player by asking the models at the time of the call, and keeps
 * no copy of the answers. Each of the three models may be missing: texts then read empty and
 * numbers 0. The models come either from the services or straight from the caller, and the getters
 * work the same for both.
 */
#include "game/social/LocalSocialData.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/progression/VanityManager.hpp"

using ResourceType = QPResourcesUtils::ResourceType;

void LocalSocialData::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LocalSocialData>& d) {
  // Optional, so that injection goes through where a model is not bound and the getters fall back
  // to their defaults.
  d.Field(&LocalSocialData::_playerModel, Lanternfold::Dependency::OptionalDependency());
  d.Field(&LocalSocialData::_gameModel, Lanternfold::Dependency::OptionalDependency());
  d.Field(&LocalSocialData::_vanityManager, Lanternfold::Dependency::OptionalDependency());
}

LocalSocialData::LocalSocialData() {
  // Fills the fields named in DescribeDependencies; a model field added to the class but not there
  // would stay null on this path.
  Lanternfold::Dependency::Services::Inject(*this);
}

LocalSocialData::LocalSocialData(std::shared_ptr<PlayerModel> player, std::shared_ptr<GameModel> game,
                                 std::shared_ptr<VanityManager> vanity)
    : _playerModel(std::move(player)), _gameModel(std::move(game)), _vanityManager(std::move(vanity)) {}

std::string LocalSocialData::GetName() const {
  return _playerModel ? _playerModel->Name() : std::string();
}

int32_t LocalSocialData::GetMaxLevel() const {
  return _playerModel ? _playerModel->GetLanguagesProgressionData().MaxLevel() : 0;
}

int32_t LocalSocialData::GetLevel() const {
  return _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
}

int64_t LocalSocialData::GetPoints() const {
  return _playerModel ? _playerModel->Resources().Get(ResourceType::TRAVEL_POINTS) : 0;
}

int64_t LocalSocialData::GetMultiplayerPoints() const {
  return _playerModel ? _playerModel->Resources().Get(ResourceType::MULTI_PLAYER_TROPHIES) : 0;
}

std::string LocalSocialData::GetCustomTile() const {
  // Two things may be missing, the manager or its player data; either gives an empty text.
  return _vanityManager && _vanityManager->PlayerData() ? _vanityManager->PlayerData()->Tile()
                                                        : std::string();
}

std::string LocalSocialData::GetCustomBackground() const {
  return _vanityManager && _vanityManager->PlayerData() ? _vanityManager->PlayerData()->Background()
                                                        : std::string();
}

LevelByLanguageList LocalSocialData::GetLevelByLanguage() const {
  LevelByLanguageList levels;
  // Without the player or the language collection the list is empty, rather than holding level 1
  // for each language.
  if (!_playerModel || !_gameModel || !_gameModel->LanguageModelCollection()) return levels;
  for (const auto& [id, language] : _gameModel->LanguageModelCollection()->LanguageModels()) {
    auto stored = _playerModel->GetLanguagesProgressionData().GetLanguageStoredData(id);
    // The game's languages lead, not the player's: one without stored data is listed too, at level
    // 1. With two languages and only the first stored, at level 7, the levels read 7 and 1.
    levels.emplace_back(id, stored ? stored->Level : 1);
  }
  return levels;
}

std::string LocalSocialData::GetAvatarId() const {
  return _playerModel ? _playerModel->Profile.AvatarId() : std::string();
}
