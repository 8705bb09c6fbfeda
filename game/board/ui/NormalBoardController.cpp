/*
 * Runs a map level on the shared board: Init ties the level to its mode and map, OnEnterLevel then
 * brings back saved progress and the finished record, and the Track methods report to the mode's
 * tracking handler. The repeat flag set in Init steers the combos and the later reports. The
 * level, the board and the found words live in Model(), while this class keeps only the map model
 * and the finished record. Most methods do nothing or give an empty value while the mode, the
 * level or the player is absent.
 */
#include "game/board/ui/NormalBoardController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

NormalBoardController::NormalBoardController(std::shared_ptr<::HintManager> hintManager,
                                             ::BoardSceneController* boardSceneController,
                                             bool isInfiniteContent)
    : BaseBoardController(std::move(hintManager), boardSceneController) {
  Model().SetCurrentGameType(isInfiniteContent ? GameType::SAGA_MAP_INFINITE : GameType::SAGA_MAP);
  // Virtual, so a duel's or trivia board's own version takes the calls.
  if (const auto& ads = Adverts.InterstitialManager())
    Adverts.FollowVideoState(ads->OnVideoAdsStateUpdate.Subscribe(
        [this](AdState oldState, AdState newState) { OnVideoAdsStateUpdated(oldState, newState); }));
}

// False until a game mode is set; after that the mode's own handler decides. Both reading and
// restoring the saved level ask here first.
bool NormalBoardController::CanSaveLoadLevel() const {
  return Model().GameModeDefinition() && Model().GameModeDefinition()->SaveLevelHander().CanSaveLoadLevel();
}

// Null when the mode does not save or there is no player. TrackLevelStart reads null as a fresh
// start, so callers must expect it.
std::shared_ptr<SavedLevelModel> NormalBoardController::SavedLevelData() const {
  if (!CanSaveLoadLevel() || !Player()) return nullptr;
  return Player()->SavedLevel();
}

void NormalBoardController::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  gameData.SetValue("current_level", Model().Level() ? Model().Level()->Level() : 0);
}

AdsSource NormalBoardController::GetAdsSource() const {
  return AdsSource::PushLevelEnd;
}

int32_t NormalBoardController::GetAdsCurrentLevel() const {
  return Model().Level() ? Model().Level()->Level() : 0;
}

// The config and the level are stored first because the steps after them read both. With a next
// level of 12, level 11 is a repeat and plays without combos, while level 12 is a first play.
// CommonInit comes last and so finds the repeat flag already set.
void NormalBoardController::Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
                                 ::GameModeScreen& eventModeHandlers) {
  // The screen's settings and the level.
  SetConfig(std::move(config));
  Model().SetLevel(std::move(level));
  // Kept for CellNameKey and City, which return "" while it is null.
  _mapModel = eventModeHandlers.Definition().MapModelProvider().MapModel();
  // A level below the next one is a repeat.
  Model().SetIsRepeatingLevel(Model().Level() &&
                              Model().Level()->Level() <
                                  eventModeHandlers.Definition().LevelProvider().NextLevel());
  // Combos for a first play only; never the duel's.
  if (Config() && Config()->ComboController)
    Config()->ComboController->SetEnabled(!Model().IsRepeatingLevel());
  if (Config() && Config()->MultiplayerComboController)
    Config()->MultiplayerComboController->SetEnabled(false);
  // The bar's bonus words shown, its butterfly points hidden.
  if (auto view = Layout.TopBarView()) {
    if (auto bonus = view->GetBonusWordsButton()) bonus->GetSceneObject().SetActive(true);
    if (auto butterfly = view->ButterflyPointsContainer()) butterfly->SetActive(false);
  }
  // What every board does.
  CommonInit(eventModeHandlers);
}

// The saved level goes first and the finished record second, as the record is loaded with the
// board the first step may have filled. Without a player or a level neither step runs.
void NormalBoardController::OnEnterLevel() {
  if (!Player() || !Model().Level()) return;
  // The saved level restored or made, and the board's items put back.
  if (CanSaveLoadLevel()) {
    // The collectible list is built before the saved level is loaded, and the words are a local
    // copy that goes through LoadSavedLevel and then back into the model.
    std::vector<CollectibleData> collectibles = Model().CreateCollectibleList();
    std::vector<std::string> words = Model().WordsFound();
    Player()->LoadSavedLevel(*Model().Level(), Model().Board(), words);
    Model().SetWordsFound(std::move(words));
    // A record that was only just created has no earlier items to put back, so its collectibles
    // are left alone.
    if (const auto& saved = Player()->SavedLevel(); saved && !saved->NewlyCreated)
      saved->SetCollectibles(Model().Board(), Model(), collectibles);
  }
  // The finished record: collected rewards off, the variant's bonus words.
  _finishedLevelModel = Player()->LoadFinishedLevelsData(Model().Board(), *Model().Level());
  // Without a finished record the model keeps the bonus words it already has.
  if (_finishedLevelModel)
    Model().SetBonusWordsList(_finishedLevelModel->GetBonusWordsForLevel(Model().Level()->LevelModelIndex()));
}

// Finds the cell in two steps, level number to cell index and index to cell. It gives the cell's
// text key for labels, whereas City gives the plain name for tracking.
std::string NormalBoardController::CellNameKey() const {
  if (!_mapModel || !Model().Level()) return "";
  const int32_t index = _mapModel->GetCellDataIndexForLevel(Model().Level()->Level());
  auto cell = _mapModel->GetCellData(index);
  return cell ? cell->NameTid() : "";
}

std::string NormalBoardController::City() const {
  if (!_mapModel || !Model().Level()) return "";
  const int32_t index = _mapModel->GetCellDataIndexForLevel(Model().Level()->Level());
  auto cell = _mapModel->GetCellData(index);
  return cell ? cell->Name() : "";
}

// The cell's name key is the first parameter and the level number the second, so changing the
// order of the calls changes what the text shows. Without a level the number is 0.
Lanternfold::Locale::LocalizeTextKey NormalBoardController::GetLevelLabel(const std::string& key) {
  Lanternfold::Locale::LocalizeTextKey label(key);
  label.AddParam(Lanternfold::Locale::LocalizeTextKey(CellNameKey()));
  label.AddParam(Lanternfold::Locale::LocalizeTextKey(
      std::to_string(Model().Level() ? Model().Level()->Level() : 0), false));
  return label;
}

void NormalBoardController::ConfigureLevelLosePopup(LosePopupController& losePopup) {
  // The conditional makes a temporary, and binding it to a const reference keeps it alive to the
  // end of the method.
  const auto& shared = Model().Level() ? Model().Level()->SharedData() : nullptr;
  losePopup.Init(this, shared ? shared->ModeLoseTid : std::string());
}

void NormalBoardController::TrackLevelStart() {
  if (!Model().GameModeDefinition() || !Model().Level()) return;
  // With a next level of 12, level 12 counts as a first time and level 11 does not.
  const bool firstTime =
      Model().Level()->Level() >= Model().GameModeDefinition()->LevelProvider().NextLevel();
  const auto saved = SavedLevelData();
  // True for a fresh start, meaning no saved level or one just created; false when earlier
  // progress is resumed.
  const bool hasStarted = !saved || saved->NewlyCreated;
  Model().GameModeDefinition()->LevelTrackingHandler().LevelStart(PlayRecord(), firstTime, hasStarted, City(),
                                                                  Model().Level()->Level(),
                                                                  Model().Level()->LevelModelIndex(), "");
}

// Uses the repeat flag from Init and does not compare with the next level again, since that number
// may have moved on by the time the level ends.
void NormalBoardController::TrackLevelEnd(BoardResult result, ::QuitReason quitReason) {
  if (!Model().GameModeDefinition() || !Model().Level()) return;
  int64_t levelPoints = 0;
  int64_t totalPoints = 0;
  if (Player()) {
    levelPoints = Player()->Resources().Get(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
    // With 30 points from this level and 200 travel points, 30 and 230 are reported. The sum holds
    // only while the level's points have not yet been added to the travel points; after that they
    // would count twice.
    totalPoints = levelPoints + Player()->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS);
  }
  Model().GameModeDefinition()->LevelTrackingHandler().LevelEnd(
      PlayRecord(), !Model().IsRepeatingLevel(), City(), Model().Level()->Level(),
      Model().Level()->LevelModelIndex(), levelPoints, totalPoints, result, "", quitReason);
}

void NormalBoardController::TrackChooseRegion(const std::string& regionNotSelect) {
  if (!Model().GameModeDefinition() || !Model().Level()) return;
  Model().GameModeDefinition()->LevelTrackingHandler().ChooseRegion(Model().Level()->Level(),
                                                                    regionNotSelect);
}

// The base class stores the word first, and does so even when there is no mode or level to track
// it for.
void NormalBoardController::UpdateSavedLevelDataWithWord(const std::string& word) {
  BaseBoardController::UpdateSavedLevelDataWithWord(word);
  if (!Model().GameModeDefinition() || !Model().Level()) return;
  Model().GameModeDefinition()->LevelTrackingHandler().WordFound(
      PlayRecord(), !Model().IsRepeatingLevel(), City(), Model().Level()->Level(),
      Model().Level()->LevelModelIndex(), word, "");
}

void NormalBoardController::UpdateFinishedLevelData(Tile& tile, CollectibleType collectibleType) {
  // Only resources and bags are recorded as collected rewards; other collectible types leave the
  // finished record unchanged.
  if (collectibleType != CollectibleType::RESOURCE && collectibleType != CollectibleType::BAG) return;
  if (!_finishedLevelModel || !Model().Level()) return;
  _finishedLevelModel->SetObtainedRewardForTile(tile.BoardPosition(), Model().Level()->LevelModelIndex(),
                                                true);
}

void NormalBoardController::OnVideoAdsStateUpdated(AdState oldState, AdState /*newState*/) {
  // Reacts to the end of a showing ad, whatever state follows it.
  if (oldState != AdState::SHOWING) return;
  ::BoardSceneController* screen = BoardSceneController();
  const auto reminder = Adverts.AdsReminderManager();
  if (!screen || !reminder) return;
  // The popup is made inside the function, which holds its own copy of the reminder pointer. An
  // empty result means that there is no reminder to show.
  screen->Overlays.TryAddExternalPopup([reminder]() -> Engyn::Ref<Lanternfold::GUIControl::UIViewController> {
    Engyn::Ref<Engyn::SceneObject> popup = reminder->TryShowAdsReminder({});
    if (!popup) return {};
    return popup->GetComponent<Lanternfold::GUIControl::UIViewController>();
  });
}
