#include "game/map/EndLevelPopupHandler.hpp"

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/LevelModel.hpp"

void EndLevelPopupHandler::SetEndLevelTitle(Lanternfold::Locale::LocalizedTextMesh& label,
                                            const LevelModel& levelModel) {
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>("level_complete_subtitle");
  key->AddParamValue(levelModel.Level());
  label.SetLocalizedTextKey(std::move(key));
}

void EndLevelPopupHandler::DoWithEndLevelAndAnimationAction(
    const std::function<void(const EndLevelAndAnimation&)>& action) const {
  if (_endLevelAndAnimationAction && action) action(_endLevelAndAnimationAction);
}
