#include "game/board/ui/BaseBoardController.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/BoardConfigData.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/map/EventModeHandlers.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

BaseBoardController::BaseBoardController(std::shared_ptr<::HintManager> hintManager,
                                         ::BoardSceneController* boardSceneController)
    : _coroutineRunner(RootServices::TryResolve<Lanternfold::Utils::ICoroutineRunner>()),
      _gameModel(RootServices::TryResolve<GameModel>()),
      _hintManager(std::move(hintManager)),
      _boardSceneController(boardSceneController),
      _player(RootServices::TryResolve<PlayerModel>()),
      _boardGenerator(std::make_unique<::BoardGenerator>(Board(), TileList(), Collectibles(), *this)) {}

BaseBoardController::~BaseBoardController() {
  StopTimePlayed();
}

void BaseBoardController::OnLevelLoaded() {}

void BaseBoardController::ShowEndLevelPopup(BoardResult result) {
  if (::EventModeHandlers* handlers = EventModeHandlers())
    handlers->EndLevelPopupHandler().ShowPopup(*this, Config(), result);
}

void BaseBoardController::LevelWin() {}
void BaseBoardController::OnPowerupCompleteWords(const std::vector<std::string>&, Tile&) {}
void BaseBoardController::UpdateSavedLevelDataWithWord(const std::string& word) {
  if (!SavesLevels()) return;
  if (const auto saved = SavedLevelData()) saved->WordsFound.push_back(word);
}
void BaseBoardController::ShowReplayTimePopup(std::function<void()>, std::function<void()>) {}
void BaseBoardController::UpdateFinishedLevelData(Tile&, CollectibleType) {}
void BaseBoardController::OnVideoAdsStateUpdated(AdState, AdState) {}

void BaseBoardController::Close() {
  StopHintRoutines();
  _onClose.Raise();
}

void BaseBoardController::InitGameMode(::EventModeHandlers& eventModeHandlers) {
  if (const auto& running = GameModeManager()) running->Stop();
  SetGameModeManager(nullptr);
  if (const auto& level = Level())
    SetGameModeManager(eventModeHandlers.GameModeFactory().CreateGameModeManager(*level, *this));
}

void BaseBoardController::CommonInit(::EventModeHandlers& eventModeHandlers) {
  SetEventModeHandlers(&eventModeHandlers);
  InitGameMode(eventModeHandlers);
  BaseBoardInitializationManager().Initialize([this] {
    BoardGenerator().SetLevel(Level());
    BoardGenerator().SetConfig(Config());
    WordsFound().clear();
    if (Config() && Config()->CollectibleSpawner) {
      Config()->CollectibleSpawner->SetBoard(this);
      Config()->CollectibleSpawner->Clear();
    }
    BoardGenerator().GenerateBoard();
    OnEnterLevel();
    TrackLevelStart();
    WinAnimationPlaying = false;
  });
  UpdateSavedLevelData();
  const auto saved = SavedLevelData();
  if (_wordValidatorTracker) _wordValidatorTracker->SetSavedLevelModel(saved);
  TimePlayed = saved ? saved->TimePlayed : 0;
  StopTimePlayed();
  if (_coroutineRunner) _timePlayedRoutine = _coroutineRunner->StartCoroutine(UpdateTimePlayed());
}

Engyn::Routine BaseBoardController::UpdateTimePlayed() {
  return CountTimePlayed(_lifetime);
}

Engyn::Routine BaseBoardController::CountTimePlayed(std::weak_ptr<BaseBoardController*> board) {
  const Engyn::WaitForSeconds second{1.f};
  while (true) {
    co_yield second;
    const auto alive = board.lock();
    if (!alive) co_return;
    BaseBoardController& self = **alive;
    ++self.TimePlayed;
    if (const auto saved = self.SavedLevelData()) saved->TimePlayed = self.TimePlayed;
  }
}

void BaseBoardController::StopTimePlayed() {
  if (_timePlayedRoutine && _coroutineRunner) _coroutineRunner->StopCoroutine(_timePlayedRoutine);
  _timePlayedRoutine = nullptr;
}

bool BaseBoardController::SavesLevels() const {
  const ::EventModeHandlers* handlers = EventModeHandlers();
  return handlers && handlers->SaveLevelHander().CanSaveLoadLevel();
}

void BaseBoardController::UpdateSavedLevelData() {
  if (!SavesLevels()) return;
  if (const auto saved = SavedLevelData()) saved->UpdateBoardState(Board());
}

void BaseBoardController::Load() {
  const auto saved = SavedLevelData();
  if (!saved || !Level()) return;
  std::vector<CollectibleData> collectibles = CreateCollectibleList();
  saved->LoadBoardState(Board(), WordsFound(), *Level());
  saved->SetCollectibles(Board(), *this, collectibles);
}
void BaseBoardController::SetIntroAnimationsEnded() {
  _onIntroAnimationsEnded.Raise();
}
void BaseBoardController::OnEnterAnimationFinished() {}
void BaseBoardController::FailLevel() {}
void BaseBoardController::OnFinishLevel() {}
void BaseBoardController::BroadcastBoardResult(BoardResult) {}
void BaseBoardController::SaveLevelCompleted() {}
void BaseBoardController::HighlightLastWord() {}
void BaseBoardController::OnBonusWordFound(const std::string&) {}
void BaseBoardController::ValidateWords(const std::vector<std::string>&, bool) {}

void BaseBoardController::QuitLevel(bool playerDriven, std::function<void()> onQuitLevel) {
  // The mode may run the action later: by then the controller may be gone.
  std::weak_ptr<BaseBoardController*> board = _lifetime;
  auto action = [board, onQuitLevel = std::move(onQuitLevel)] {
    if (onQuitLevel) onQuitLevel();
    if (const auto alive = board.lock()) (*alive)->StopTimePlayed();
  };
  if (const auto& mode = GameModeManager()) {
    mode->QuitLevel(playerDriven, action);
  } else {
    action();
  }
}

void BaseBoardController::Reset() {
  StopHintRoutines();
  std::vector<Engyn::Ref<TileState>>& tiles = TileList();
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it)
    if (auto* tile = dynamic_cast<Tile*>(it->Get()); tile && *it) Engyn::Destroy(&tile->GetSceneObject());
  Board().clear();
  tiles.clear();
  Collectibles().clear();
}

std::vector<Engyn::Ref<TileState>> BaseBoardController::GetWordTiles(const WordData& wordData) const {
  return wordData.GetWordTiles(Board());
}

std::string BaseBoardController::GetWordFromTile(const TileState& tile) const {
  std::vector<std::string> words = WordsFinder().GetWordsForTile(tile);
  const std::vector<std::string> completed = WordsFinder().GetCompletedWordsForTile(tile);
  for (const auto& word : words)
    if (std::find(completed.begin(), completed.end(), word) == completed.end()) return word;
  Lanternfold::Base::Log::e("Should have at least one");
  return "";
}

void BaseBoardController::OnTileSelected(Tile&) {}
void BaseBoardController::OnBombInit(ICollectible&) {}
void BaseBoardController::OnBombTryUpdate(ICollectible&) {}
void BaseBoardController::OnBombDefuse(ICollectible&) {}
void BaseBoardController::OnBombDisable(ICollectible&) {}

Engyn::Ref<::TopBarController> BaseBoardController::TopBarController() const {
  return Config() ? Config()->TopBarController : Engyn::Ref<::TopBarController>();
}

Engyn::Ref<::TopBarView> BaseBoardController::TopBarView() const {
  Engyn::Ref<::TopBarController> topBar = TopBarController();
  return topBar ? topBar->TopBarView() : Engyn::Ref<::TopBarView>();
}

Engyn::Ref<Engyn::RectTransform> BaseBoardController::BoardFxContainer() const {
  return Config() ? Config()->BoardFxContainer : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenLeft() const {
  return Config() ? Config()->OutScreenLeft : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenRight() const {
  return Config() ? Config()->OutScreenRight : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenTop() const {
  return Config() ? Config()->OutScreenTop : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenBot() const {
  return Config() ? Config()->OutScreenBot : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::LegacyAnimation> BaseBoardController::BottomLabelAnimation() const {
  return Config() ? Config()->BottomLabelAnimation : Engyn::Ref<Engyn::LegacyAnimation>();
}
void BaseBoardController::SetLetterSelectorEnabled(bool) {}
