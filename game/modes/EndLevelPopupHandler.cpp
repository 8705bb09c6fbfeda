/*
 * Builds the default title as a new key on each call; level 12 gives "level_complete_subtitle"
 * with 12 as parameter.
 */
#include "game/modes/EndLevelPopupHandler.hpp"

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/LevelModel.hpp"

std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> EndLevelPopupHandler::EndLevelTitle(
    const LevelModel& levelModel) const {
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>("level_complete_subtitle");
  key->AddParamValue(levelModel.Level());
  return key;
}
