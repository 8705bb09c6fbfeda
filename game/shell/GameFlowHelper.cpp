/*
 * Decides whether the player is still in fast play and shows or hides the level's back button
 * accordingly. The services are looked up at each call and nothing is cached, so a changed
 * configuration or player level takes effect on the next call.
 */
#include "game/shell/GameFlowHelper.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

bool GameFlowHelper::IsFastPlayActive(const PlayerModel* playerModel) {
  // Static helpers the screens call: asked at each use.
  auto map = RootServices::TryResolve<MapModel>();
  if (!map || !playerModel) return false;
  const MapCellData::ExternalData* second = map->GetCellExternalData(1);
  if (!second) return false;
  // The comparison is strict: if the second cell starts at level 11, a maximum level of 10 is
  // still fast play and 11 ends it.
  return playerModel->GetLanguagesProgressionData().MaxLevel() < second->StartingLevel();
}

void GameFlowHelper::HandleLevelBackButton(const Engyn::Ref<Engyn::Component>& backButton,
                                           const PlayerModel* playerModel) {
  // The button is hidden just when both conditions hold, fast play and the configuration flag; a
  // missing service makes either one false and leaves the button shown.
  ActivateButton(backButton, !IsFastPlayActive(playerModel) || !HideBackButtonOnFastPlay());
}

void GameFlowHelper::ActivateButton(const Engyn::Ref<Engyn::Component>& backButton, bool active) {
  if (!backButton) return;
  Engyn::SceneObject& object = backButton->GetSceneObject();
  if (object.ActiveInHierarchy() != active) object.SetActive(active);
}

void GameFlowHelper::ActivateLevelBackButtonFromTutorial(const Engyn::Ref<Engyn::Component>& backButton,
                                                         bool value) {
  // The flag alone blocks the tutorial here: fast play itself is not checked, so with the flag set
  // this call changes nothing at any level.
  if (HideBackButtonOnFastPlay() || !backButton) return;
  backButton->GetSceneObject().SetActive(value);
}

bool GameFlowHelper::HideBackButtonOnFastPlay() {
  // Static helpers the screens call: asked at each use.
  auto config = RootServices::TryResolve<ConfigModel>();
  return config && config->GetGlobal(HideBackButtonOnFastPlayKey)->AsValue()->ToBool();
}
