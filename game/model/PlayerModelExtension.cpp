/*
 * Reads the unlock levels from the game's configuration and compares them with the player's best
 * language, so reaching the level in one language unlocks the feature in all of them.
 */
#include "game/model/PlayerModelExtension.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"

int32_t PlayerModelExtension::GetDailyPuzzleUnlockLevel(const PlayerModel&, const GameModel& gameModel) {
  const auto& config = gameModel.Config();
  // Without a configuration the level is 0, which a MaxLevel of 0 or more satisfies.
  return config ? config->GetGlobal("daily_puzzle_unlock_level")->AsValue()->ToInt() : 0;
}

bool PlayerModelExtension::IsDailyPuzzleUnlocked(const PlayerModel& playerModel, const GameModel& gameModel) {
  // Reaching the level is enough: with 20 configured, a MaxLevel of 20 unlocks and 19 does not.
  return playerModel.GetLanguagesProgressionData().MaxLevel() >=
         GetDailyPuzzleUnlockLevel(playerModel, gameModel);
}

int32_t PlayerModelExtension::GetCollectionUnlockLevel(const PlayerModel&, const GameModel& gameModel) {
  const auto& config = gameModel.Config();
  return config ? config->GetTutorialGlobal("region_list_unlock_level")->AsValue()->ToInt() : 0;
}

bool PlayerModelExtension::IsCollectionUnlocked(const PlayerModel& playerModel, const GameModel& gameModel) {
  return playerModel.GetLanguagesProgressionData().MaxLevel() >=
         GetCollectionUnlockLevel(playerModel, gameModel);
}
