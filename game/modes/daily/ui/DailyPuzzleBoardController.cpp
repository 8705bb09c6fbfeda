/*
 * Runs the board for the puzzle of the day on top of the shared base board. Init takes the puzzle
 * from the mode's level provider and prepares the model and the top bar; OnEnterLevel then
 * restores saved progress and places the butterfly. DailyPuzzleRules proposes where the butterfly
 * goes, and ApplyPlacement carries that out on the drawn tiles. At the end ConfigureEndLevelPopup
 * rates the butterfly points in the wallet, credits the stars gained and saves the result before
 * it sets up the popup.
 */
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"

#include <typeinfo>

#include "framework/attributes/AttrValue.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/daily/DailyLevelProvider.hpp"
#include "game/modes/daily/DailyMode.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/shell/DateLocalizationUtils.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using ResourceType = QPResourcesUtils::ResourceType;

DailyPuzzleBoardController::DailyPuzzleBoardController(std::shared_ptr<DailyPuzzleModel> dailyPuzzle,
                                                       std::shared_ptr<::HintManager> hintManager,
                                                       ::BoardSceneController* boardSceneController)
    : BaseBoardController(std::move(hintManager), boardSceneController),
      _dailyPuzzle(std::move(dailyPuzzle)) {
  // Game type and traits are set at construction, so they are in place before Init gives the model
  // its level.
  Model().SetCurrentGameType(GameType::DAILY_PUZZLE);
  Model().SetModeTraits(DailyModeTraits);
}

// The pointer is borrowed from the player's features and is null without a player, so callers
// fetch it when needed and test it instead of keeping it.
PlayerDailyPuzzleModel* DailyPuzzleBoardController::DailyProgress() const {
  return Player() ? Player()->Features.GetPlayerDailyPuzzleModel().get() : nullptr;
}

// No player and no saved puzzle both come out as null, which TrackLevelStart reads as a fresh
// start.
std::shared_ptr<SavedLevelModel> DailyPuzzleBoardController::SavedLevelData() const {
  const PlayerDailyPuzzleModel* daily = DailyProgress();
  const auto& saved = daily ? daily->SavedDailyPuzzle() : nullptr;
  return saved ? saved->SavedLevel : nullptr;
}

void DailyPuzzleBoardController::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  // The level number is sent as 0, so the date id is what tells one daily puzzle from another.
  // Without a puzzle it is an empty string.
  gameData.SetValue("current_level", 0);
  gameData.SetValue("day_level", _dailyPuzzle ? _dailyPuzzle->DateId() : std::string());
}

AdsSource DailyPuzzleBoardController::GetAdsSource() const {
  // The daily board's interstitials count with the campaign's level ends.
  return AdsSource::PushLevelEnd;
}

void DailyPuzzleBoardController::Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel>,
                                      ::GameModeScreen& eventModeHandlers) {
  // 1. The settings.
  SetConfig(std::move(config));
  // 2. The puzzle and its level come from the daily provider; any other is a programming fault.
  ::LevelProvider& provider = eventModeHandlers.Definition().LevelProvider();
  auto* daily = dynamic_cast<DailyLevelProvider*>(&provider);
  if (!daily)
    throw Engyn::InvalidCastError("DailyPuzzleBoardController: the level provider " +
                                  Engyn::DottedTypeName(Engyn::Demangle(typeid(provider).name())) +
                                  " is not a DailyLevelProvider");
  // Replaces the puzzle given to the constructor: from here on the provider's puzzle is the one
  // played, saved and tracked.
  _dailyPuzzle = daily->DailyPuzzleModel;
  Model().SetLevel(_dailyPuzzle ? _dailyPuzzle->LevelModel() : nullptr);
  // A board set up again must forget its old starred word, or the placement rule would be handed a
  // word from the previous level.
  _starredWord.reset();
  // 3. Never a first completion: no travel points for its words.
  Model().SetIsRepeatingLevel(true);
  // 4. The bar: the butterfly points in place of the travel points and the bonus words.
  if (auto view = Layout.TopBarView()) {
    // Each element of the bar is looked up and switched on its own, so a bar that lacks one of
    // them still gets the others set up.
    if (const auto& butterfly = view->ButterflyPointsContainer()) {
      butterfly->SetActive(true);
      if (auto bar = butterfly->GetComponent<ButterflyPointsContanier>()) bar->Init(_dailyPuzzle);
    }
    if (const ResourceContainer* travel =
            view->GetResourceContainer(ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
        travel && travel->Container)
      travel->Container->GetSceneObject().SetActive(false);
    if (const auto& bonus = view->GetBonusWordsButton()) bonus->GetSceneObject().SetActive(false);
  }
  // 5. No combos, and never the duel's.
  if (Config() && Config()->ComboController) Config()->ComboController->SetEnabled(false);
  if (Config() && Config()->MultiplayerComboController)
    Config()->MultiplayerComboController->SetEnabled(false);
  // 6. What every board does.
  CommonInit(eventModeHandlers);
}

void DailyPuzzleBoardController::OnEnterLevel() {
  if (PlayerDailyPuzzleModel* daily = DailyProgress(); daily && _dailyPuzzle) {
    // Works on a copy of the found words: LoadSavedLevel receives the list along with the board,
    // and SetWordsFound then puts the result into the model. Leaving out that last step would lose
    // any words the load had added.
    std::vector<std::string> words = Model().WordsFound();
    daily->LoadSavedLevel(*_dailyPuzzle, Model().Board(), words);
    Model().SetWordsFound(std::move(words));
  }
  Model().SetBonusWordsList({});
  // The butterfly goes last because its rule reads the model, whose found words and letters are
  // settled only after the save is loaded. Placed earlier, it could land on a word that the save
  // already counts as found.
  PlaceStarCollectible();
}

void DailyPuzzleBoardController::LoadOwnBackground(BoardBackgroundLoader& loader) const {
  if (_dailyPuzzle) loader.LoadDailyBackground(_dailyPuzzle->Date());
}

void DailyPuzzleBoardController::OnLevelLoaded() {
  // The base runs first, so the date label set below is the last text written and is not
  // overwritten by the base's own work.
  BaseBoardController::OnLevelLoaded();
  if (auto view = Layout.TopBarView(); view && view->LevelLabel())
    view->LevelLabel()->SetLocalizedTextKey(
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(GetLevelLabel(kLevelLabelKey)));
}

Lanternfold::Locale::LocalizeTextKey DailyPuzzleBoardController::GetLevelLabel(const std::string& key) {
  Lanternfold::Locale::LocalizeTextKey label(key);
  if (!_dailyPuzzle) return label;
  // The month goes in first and the day second, and the text must use them in that order. The
  // month is itself a key to translate, while the day is passed with false because it is plain
  // digits: the 29th of December adds the key for December, then "29". Without a puzzle the key is
  // returned bare.
  label.AddParam(
      Lanternfold::Locale::LocalizeTextKey(DateLocalizationUtils::GetMonthTid(_dailyPuzzle->Date().Month())));
  label.AddParam(Lanternfold::Locale::LocalizeTextKey(std::to_string(_dailyPuzzle->Date().Day()), false));
  return label;
}

void DailyPuzzleBoardController::ConfigureLevelLosePopup(LosePopupController& losePopup) {
  // A missing level or missing shared data gives the popup an empty text key, and its setup still
  // goes ahead.
  const auto& shared = Model().Level() ? Model().Level()->SharedData() : nullptr;
  losePopup.Init(this, shared ? shared->ModeLoseTid : std::string());
}

void DailyPuzzleBoardController::TrackLevelStart() {
  if (!Model().GameModeDefinition() || !_dailyPuzzle) return;
  const auto saved = SavedLevelData();
  // True when nothing is saved or the save has only just been created; going back to an older save
  // gives false, so tracking can tell a fresh start from a resumed one.
  const bool hasStarted = !saved || saved->NewlyCreated;
  const PlayerDailyPuzzleModel* daily = DailyProgress();
  const auto record = daily ? daily->GetFinishedDailyPuzzleModel(_dailyPuzzle->DateId()) : nullptr;
  Model().GameModeDefinition()->LevelTrackingHandler().LevelStart(
      PlayRecord(), DailyPuzzleRules::IsFirstTime(record.get()), hasStarted, "", 0, 0,
      _dailyPuzzle->DateId());
}

void DailyPuzzleBoardController::TrackLevelEnd(BoardResult result, ::QuitReason) {
  if (!Model().GameModeDefinition() || !_dailyPuzzle) return;
  const PlayerDailyPuzzleModel* daily = DailyProgress();
  // ConfigureEndLevelPopup writes the record for this same date, so tracking has to run before
  // that save if the first completion is to be reported as one.
  const auto record = daily ? daily->GetFinishedDailyPuzzleModel(_dailyPuzzle->DateId()) : nullptr;
  // Both amounts are wallet balances at the moment of the call, the butterfly points sent as the
  // level's and the travel points as the total. Without a player both are 0.
  const int64_t levelPoints = Player() ? Player()->Resources().Get(ResourceType::BUTTERFLY_POINTS) : 0;
  const int64_t totalPoints = Player() ? Player()->Resources().Get(ResourceType::TRAVEL_POINTS) : 0;
  Model().GameModeDefinition()->LevelTrackingHandler().LevelEnd(
      PlayRecord(), DailyPuzzleRules::IsFirstTime(record.get()), "", 0, 0, levelPoints, totalPoints, result,
      _dailyPuzzle->DateId(), ::QuitReason::NONE);
}

bool DailyPuzzleBoardController::HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) {
  Tile* tile = GetStarTile();
  if (!tile) return false;
  Hints.HintTile(*tile, origin, 0.f);
  return true;
}

void DailyPuzzleBoardController::OnPowerupCompleteWords(const std::vector<std::string>& completedWords,
                                                        Tile& tile) {
  // A result of zero or less gives nothing, so the tile is never asked to hand out an empty grant.
  const int64_t points = DailyPuzzleRules::PowerUpPoints(completedWords.size(), tile.HasBonus());
  if (points > 0)
    tile.GiveResource(ResourceType::BUTTERFLY_POINTS, points, BaseCollectibleModel::CollectibleType::NONE,
                      false);
}

void DailyPuzzleBoardController::UpdateSavedLevelDataWithWord(const std::string& word) {
  // The base's update comes before the early return, so a missing mode definition drops only the
  // tracking event and not the update.
  BaseBoardController::UpdateSavedLevelDataWithWord(word);
  if (!Model().GameModeDefinition()) return;
  Model().GameModeDefinition()->LevelTrackingHandler().WordFound(PlayRecord(), true, "", 0, 0, word,
                                                                 _dailyPuzzle ? _dailyPuzzle->DateId() : "");
}

bool DailyPuzzleBoardController::IsStarredWordFound() const {
  // False covers two cases: no word has been starred yet, or the starred word is still to be
  // found.
  return _starredWord && Model().IsWordAlreadyFound(_starredWord->Word);
}

void DailyPuzzleBoardController::PlaceStarCollectible() {
  // The rule retries another word when one cannot take it; a tile not drawn takes none either.
  if (const auto placement = DailyPuzzleRules::NextPlacement(Model(), _starredWord))
    ApplyPlacement(*placement);
}

bool DailyPuzzleBoardController::TryAddStarToWord(const WordData& word) {
  // PlaceOnWord only proposes. If it finds no place, or the tile is not drawn, the result is false
  // and the starred word stays as it was.
  const auto placement = DailyPuzzleRules::PlaceOnWord(Model(), word);
  return placement && ApplyPlacement(*placement);
}

bool DailyPuzzleBoardController::ApplyPlacement(const DailyPuzzleRules::ButterflyPlacement& placement) {
  // The drawn tile is checked before anything changes, so a failed placement leaves the letters,
  // the starred word and the collectibles untouched.
  Tile* tile = placement.Tile ? Tiles.TileView(placement.Tile) : nullptr;
  if (!tile) return false;
  // A starred word always shows a letter.
  if (placement.ShowFirst) placement.ShowFirst->ShowLetter();
  // Remembered so that the next call to NextPlacement knows the current word and
  // IsStarredWordFound has something to test.
  _starredWord = placement.Word;
  tile->SpawnCollectible(std::make_shared<BaseCollectibleModel>(
      BaseCollectibleModel::CollectibleType::BUTTERFLY, -1, tile->BoardPosition()));
  return true;
}

// The butterfly is searched for in the model each time, not remembered here. Null means either
// that no cell holds one or that its cell has no drawn tile.
Tile* DailyPuzzleBoardController::GetStarTile() const {
  const Engyn::Ref<TileState> cell = DailyPuzzleRules::FindButterfly(Model());
  return cell ? Tiles.TileView(cell) : nullptr;
}

int32_t DailyPuzzleBoardController::CalculateAchievedRewardsForDailyPuzzle() const {
  if (!_dailyPuzzle) return 0;
  // Read from the player's current balance, not from a score kept by the board, so anything that
  // changes the balance before the popup also changes the stars.
  const int64_t points = Player() ? Player()->Resources().Get(ResourceType::BUTTERFLY_POINTS) : 0;
  return DailyPuzzleRules::Stars(*_dailyPuzzle, points);
}

void DailyPuzzleBoardController::ConfigureEndLevelPopup(DailyPuzzleEndLevelPopupController& endLevelPopup) {
  const int32_t stars = CalculateAchievedRewardsForDailyPuzzle();
  if (PlayerDailyPuzzleModel* daily = DailyProgress(); daily && _dailyPuzzle) {
    // The earlier record must be read before the new one is saved, because the gain is worked out
    // against it. Saving first would compare the result with itself.
    const auto record = daily->GetFinishedDailyPuzzleModel(_dailyPuzzle->DateId());
    const DailyPuzzleRules::StarGain gain = DailyPuzzleRules::StarsGained(stars, record.get());
    // Player() can be dereferenced below because DailyProgress returns a non-null pointer only
    // when there is a player.
    if (gain.Gain > 0)
      QPResourcesUtils::ModifyResourceTracked(*Player(), ResourceType::STAR, gain.Gain,
                                              EconomyTracking::FromRoot(this), gain.Category, "", "");
    // Saved before the popup decides on the daily reward.
    daily->SaveFinishedDailyPuzzle(_dailyPuzzle->DateId(), stars);
  }
  // Reached even without a player or a puzzle; with no puzzle the popup gets 0 stars, and nothing
  // has been credited or saved.
  endLevelPopup.Init(_dailyPuzzle, stars, Layout.TopBarView(), this, Popups.ModeScreenHandlers());
}
