#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/board-screens/DictionaryRequestSource.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/BoardResult.hpp"
#include "game/board/IBoardLayout.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/board/QuitReason.hpp"
#include "game/map/LevelTrackingHandler.hpp"
#include "game/model/Liveness.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
struct Color;
class LegacyAnimation;
class RectTransform;
class SceneObject;
}  // namespace Engyn
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}
enum class AdsSource : int32_t;
enum class AdState : int32_t;
class BaseBoardAnimationManager;
class BoardConfigData;
class BoardGenerator;
class BoardSceneController;
class ConfigModel;
class EventModeScreenHandlers;
class EndLevelPopupController;
class IAdsReminderManager;
class InterstitialAdsManager;
class GameAppRaterHelper;
class GameModel;
class HintManager;
class LosePopupController;
class PlayerModel;
class RevealTileHandler;
class SavedLevelModel;
class Tile;
class TimedHintManager;
class TopBarController;
class TopBarView;
class TravelingLetterNormal;
class WordData;
class WordValidationManager;
class WordValidatorTracker;

// The controller of one board in play, made by the board screen with its hint manager and the
// screen itself; each way of playing derives its own. It owns the grid, the tiles, the items and
// the board's managers; its routines run on the app's runner, and the screen closes and resets
// it. Its data (grid, lists, level, mode, the level-start stages, the finder and the completion
// check) is the BoardModel it holds; the controller applies what the model and the word rules
// decide.
class BaseBoardController : public Engyn::Object, public IBoardTrackingInfoHelper, public IBoardLayout {
 public:
  using TileBoard = BoardModel::TileBoard;
  using CollectibleData = BoardModel::CollectibleData;
  using CollectibleType = BoardModel::CollectibleType;
  using GameType = BoardModel::GameType;

  // Seconds between the highlights of the last word's tiles.
  static constexpr float kHighlightStep = 0.2f;
  // The blocker over the board while its level ends (the duration is not used).
  static constexpr float kLevelEndBlockDuration = 3.f;
  static constexpr float kLevelEndBlockAlpha = 0.01f;
  using TileSelection = std::function<void(Tile&)>;
  using TileRows = std::vector<std::vector<Engyn::Ref<Tile>>>;

  BaseBoardController(std::shared_ptr<::HintManager> hintManager,
                      ::BoardSceneController* boardSceneController);
  ~BaseBoardController() override;
  BaseBoardController(const BaseBoardController&) = delete;
  BaseBoardController& operator=(const BaseBoardController&) = delete;

  // The saved state of the level in progress; none when the mode keeps none.
  virtual std::shared_ptr<SavedLevelModel> SavedLevelData() const = 0;
  virtual AdsSource GetAdsSource() const = 0;
  // Stores the settings and the level, sets the game type's specifics, then calls CommonInit.
  virtual void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
                    ::EventModeScreenHandlers& eventModeHandlers) = 0;
  // After the board is generated.
  virtual void OnEnterLevel() = 0;
  virtual Lanternfold::Locale::LocalizeTextKey GetLevelLabel(const std::string& key) = 0;
  virtual void ConfigureLevelLosePopup(LosePopupController& losePopup) = 0;
  virtual void TrackLevelStart() = 0;
  virtual void TrackLevelEnd(BoardResult result, ::QuitReason quitReason) = 0;
  virtual void TrackChooseRegion(const std::string& regionNotSelect) = 0;
  virtual int32_t GetAdsCurrentLevel() const { return 0; }
  virtual void OnLevelLoaded();
  // The bundle's end-level popup view shows the result.
  virtual void ShowEndLevelPopup(BoardResult result);
  virtual void LevelWin();
  // origin: the object the hint letter flies from. False when no tile may be hinted.
  virtual bool HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin);
  virtual bool SuperHintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin);
  virtual void OnPowerupCompleteWords(const std::vector<std::string>& completedWords, Tile& tile);
  virtual void StartLetterSelection(TileSelection onSelected, const TileRows& hiddenTiles);
  virtual void StopLetterSelection();
  virtual void UpdateSavedLevelDataWithWord(const std::string& word);
  virtual void ShowReplayTimePopup(std::function<void()> noPressed, std::function<void()> yesPressed);
  virtual void UpdateFinishedLevelData(Tile& tile, CollectibleType collectibleType);
  virtual void OnVideoAdsStateUpdated(AdState oldState, AdState newState);
  // Raises OnClose.
  virtual void Close();

  // Level start and data.
  void CommonInit(::EventModeScreenHandlers& eventModeHandlers);
  // Stops the running mode and takes the one the bundle's factory makes for the level.
  void InitGameMode(::EventModeScreenHandlers& eventModeHandlers);
  void UpdateSavedLevelData();
  void Load();
  void SetIntroAnimationsEnded();
  void OnEnterAnimationFinished();
  // Counts TimePlayed (and the save's) up by one each second until stopped.
  Engyn::Routine UpdateTimePlayed();
  void StopTimePlayed();

  // Level end, hints and items (their behaviour comes with the board's gameplay).
  virtual void FailLevel();
  void OnFinishLevel();
  void BroadcastBoardResult(BoardResult result);
  void SaveLevelCompleted();
  void HighlightLastWord();
  void OnBonusWordFound(const std::string& word);
  // The found-word routine: records a new word, flies its letters to the tiles, finds the crossing
  // words they complete and ends the level when the board is complete. A word found before only
  // shakes its tiles.
  Engyn::Routine OnWordFound(const WordData& wordData, bool inBoard, bool userWritten);
  // Shows the daily-goal popups after progress.
  Engyn::Routine IncreaseDailyGoalProgress();
  void ConfigureEndLevelPopup(EndLevelPopupController& endLevelPopup);
  // The funnel step of the first words of levels 2 and 3.
  void TrackWord();
  // Won or failed, once per level; None while the level is in play.
  BoardResult LevelResult() const { return _levelResult; }
  // Ends with the controller: what points back to the board holds a guard of it (Guarded).
  const Liveness& Life() const { return _life; }
  // A routine of the board on the app's runner (a reveal, a hint): Close and Reset stop it. Its
  // body sets `ended` when it has run to its end.
  void KeepBoardRoutine(Engyn::Routine routine, std::shared_ptr<bool> ended);
  void StopBoardRoutines();
  // The kept routines not yet ended.
  size_t RunningBoardRoutines() const;
  bool GiveHintTile();
  TileRows BuildTilesSelectableByPowerUps();
  void RevealTileAndCheckWords(Tile& tile);
  bool TryRevealTile(Tile& tile);
  // Hint letters: template none flies the settings' hint letter.
  void HintTileFromTileList(TileRows& tileList, const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                            const Engyn::Ref<Engyn::SceneObject>& letterTemplate = {});
  void HintTile(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                const Engyn::Ref<Engyn::SceneObject>& letterTemplate = {});
  void HintTileFromLetterSelection(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, float delay);
  Engyn::Routine DoHintDelayed(float delay, Engyn::Ref<Tile> tile, Engyn::Ref<Engyn::SceneObject> origin,
                               std::function<void()> callback, Engyn::Ref<Engyn::SceneObject> letterTemplate);
  void DoHint(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, std::function<void()> callback,
              const Engyn::Ref<Engyn::SceneObject>& letterTemplate);
  // Ignores a handler already there; otherwise in order (CLASSIC first, equal orders as registered).
  void RegisterRevealHandler(std::shared_ptr<RevealTileHandler> handler);
  void UnregisterRevealHandler(const std::shared_ptr<RevealTileHandler>& handler);
  const std::vector<std::shared_ptr<RevealTileHandler>>& RevealTileHandlers() const {
    return _revealTileHandlers;
  }
  void ValidateWords(const std::vector<std::string>& words, bool userWritten);
  void QuitLevel(bool playerDriven, std::function<void()> onQuitLevel);

  // Ads: no-ops while no advert network is installed.
  void TryLoadInterstitialVideo();
  void TryPlayAutoInterstitialAds();
  bool TryPlayInterstitialAds();
  // Popups and messages.
  void ShowReplayBombPopup(std::function<void()> noPressed, std::function<void()> yesPressed);
  void ShowMessage(const std::string& messageKey, const std::vector<std::string>& parameters,
                   const Engyn::Color& backgroundColor, float appearTime);
  void ShowMessage(const std::string& messageKey, const Engyn::Color& backgroundColor, float appearTime);
  void OpenDictionary(std::vector<std::string> words, DictionaryRequestSource source);
  // The top bar's dictionary button: the words found, then the bonus words.
  void OnDictionaryUISelected();
  // Pops what lies over the board screen; stops on an empty stack or one without the board.
  void ClosePopups();
  void LabelAppear();
  void LabelDisappear();
  // A flying letter from the settings' template, in the effects container.
  Engyn::Ref<TravelingLetterNormal> InstantiateTileText();
  // Destroys the hint letters still flying.
  void ClearFxContainer();
  // The save's travel points follow the wallet's.
  void OnResourcesModified();
  // The outro keeps hints off the board until the next level's intro has ended; the board owns
  // the lock, so a screen reused for the next level gets its hints back.
  void LockHintsForOutro();
  // The board screen's kind of board (neither without a screen).
  bool IsDailyPuzzleBoard() const;
  bool IsTriviaBoard() const;
  // Destroys every tile's object, last first, and empties the grid and both lists.
  void Reset();

  // The tile showing a cell of the model; null when none does (a board without a screen, a
  // cell of another board).
  Tile* TileView(const TileState& cell) const;
  Tile* TileView(const Engyn::Ref<TileState>& cell) const;
  Tile* TileView(Engyn::Vector2Int position) const;
  // The generator's: the tile shows the cell at its board position from now on.
  void AddTileView(const Engyn::Ref<Tile>& tile);
  // Forgets every tile shown (the grid is made again).
  void ClearTileViews() { _tileViews.clear(); }

  // The first word through the tile not completed yet; "" (and an error) when all are.
  std::string GetWordFromTile(const TileState& tile) const;
  // The tile's selection action: nothing in the base.
  void OnTileSelected(Tile& tile);
  // The bomb's hooks: nothing in the base.
  void OnBombInit(ICollectible& bomb);
  void OnBombTryUpdate(ICollectible& bomb);
  void OnBombDefuse(ICollectible& bomb);
  void OnBombDisable(ICollectible& bomb);

  // The settings' parts.
  Engyn::Ref<::TopBarController> TopBarController() const;
  Engyn::Ref<::TopBarView> TopBarView() const;
  Engyn::Ref<Engyn::RectTransform> BoardFxContainer() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenLeft() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenRight() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenTop() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenBot() const;
  Engyn::Ref<Engyn::LegacyAnimation> BottomLabelAnimation() const;
  void SetLetterSelectorEnabled(bool enabled);

  // The board's data and rules.
  BoardModel& Model() { return *_model; }
  const BoardModel& Model() const { return *_model; }
  // The model itself, for what keeps it beyond a call (a mode sharing the board's data).
  const std::shared_ptr<BoardModel>& SharedModel() const { return _model; }
  // The board screen's settings (the screen's parts the board drives).
  const std::shared_ptr<BoardConfigData>& Config() const { return _config; }
  void SetConfig(std::shared_ptr<BoardConfigData> config) { _config = std::move(config); }
  // The layout the modes' views read, from the settings.
  int32_t TileSeparation() const override;
  Engyn::Ref<Engyn::RectTransform> DefaultBackBoard() const override;
  Engyn::Ref<Engyn::SceneObject> FrontBoard() const override;
  // The model's fields for the tracking events (a board kind adds its own).
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;
  ::BoardGenerator& BoardGenerator() const { return *_boardGenerator; }
  const std::shared_ptr<::HintManager>& HintManager() const { return _hintManager; }
  // The screen while it lives; none without one.
  ::BoardSceneController* BoardSceneController() const;
  const std::shared_ptr<PlayerModel>& Player() const { return _player; }
  const std::shared_ptr<::WordValidationManager>& WordValidationManager() const {
    return _wordValidationManager;
  }
  const std::shared_ptr<::WordValidatorTracker>& WordValidatorTracker() const {
    return _wordValidatorTracker;
  }
  const std::shared_ptr<::BaseBoardAnimationManager>& BaseBoardAnimationManager() const {
    return _baseBoardAnimationManager;
  }
  const std::shared_ptr<GameAppRaterHelper>& GameRater() const { return _gameRater; }
  const std::shared_ptr<Lanternfold::GUIControl::UIStackController>& StackController() const {
    return _stackController;
  }
  const std::shared_ptr<::InterstitialAdsManager>& InterstitialManager() const {
    return _interstitialManager;
  }
  const std::shared_ptr<IAdsReminderManager>& AdsReminderManager() const { return _adsReminderManager; }

  // The level was won and its victory is under way; cleared at each level start.
  bool WinAnimationPlaying = false;
  // A found word's reveal routine is running (several may run: a word and its crossing words).
  bool WordFoundAnimPlaying() const { return _wordFoundAnimCount > 0; }
  // Whole seconds played on this level.
  int64_t TimePlayed = 0;
  // What the mode's tracking reads of the board.
  BoardPlayRecord PlayRecord() const { return {_wordValidatorTracker.get(), TimePlayed}; }

  Engyn::Event<>& OnLevelFailedBeforeAnimations() { return _onLevelFailedBeforeAnimations; }
  Engyn::Event<>& OnLevelSuccessBeforeAnimations() { return _onLevelSuccessBeforeAnimations; }
  Engyn::Event<>& OnIntroAnimationsEnded() { return _onIntroAnimationsEnded; }
  Engyn::Event<>& OnLetterSelectionStopped() { return _onLetterSelectionStopped; }
  Engyn::Event<>& OnLetterSelectionStarted() { return _onLetterSelectionStarted; }
  Engyn::Event<>& OnTileRevealed() { return _onTileRevealed; }
  Engyn::Event<>& OnClose() { return _onClose; }
  Engyn::Event<const WordData&>& OnWordFoundSignal() { return _onWordFoundSignal; }
  Engyn::Event<const WordData&>& OnWordRevealAnimationFinished() { return _onWordRevealAnimationFinished; }

 private:
  // The board's data, made with the controller; first, so that it outlives every part of the
  // board that reads it.
  std::shared_ptr<BoardModel> _model = std::make_shared<BoardModel>();
  std::shared_ptr<BoardConfigData> _config;
  // The mode's bundle as the screens hold it (the model holds its data half); the board screen
  // owns it and outlives the board.
  Guarded<::EventModeScreenHandlers> _modeScreenHandlers;

 protected:
  // The model's item maker: the tile as drawn makes the item with the settings' spawner.
  virtual Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                                    const Engyn::Ref<TileState>& tile);
  // Also the runner of the board's managers.
  void SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner);

  int32_t _superHintMaxLetters = 0;
  int32_t _remainingWordsToStartLoadingVideo = 0;
  std::shared_ptr<TimedHintManager> _timedHintManager;
  Engyn::Routine _timePlayedRoutine;

 public:
  // The services the board is given when it is made (Services::Inject); those the game always
  // binds (its defaults: the advert managers) are required.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BaseBoardController>& d);

 protected:
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<::WordValidationManager> _wordValidationManager;
  std::shared_ptr<::WordValidatorTracker> _wordValidatorTracker;
  std::shared_ptr<::BaseBoardAnimationManager> _baseBoardAnimationManager;
  std::shared_ptr<GameAppRaterHelper> _gameRater;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<ConfigModel> _configModel;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<::InterstitialAdsManager> _interstitialManager;
  std::shared_ptr<IAdsReminderManager> _adsReminderManager;
  // The campaign board follows the interstitial's state (set by NormalBoardController); dropped by Close.
  Engyn::Subscription _videoStateSubscription;

 private:
  struct BoardRoutine {
    Engyn::Routine Routine;
    std::shared_ptr<bool> Ended;
  };
  // The board's routines take the controller as an argument; each runs under WhileAlive.
  static Engyn::Routine RevealWord(BaseBoardController* self, WordData wordData, bool inBoard,
                                   bool userWritten, std::shared_ptr<bool> ended);
  static Engyn::Routine ShowDailyGoalPopups(BaseBoardController* self);
  // Blocks the board's input at once for the end of the level (not on trivia boards).
  void BlockBoardForLevelEnd();
  // The hint manager's lock of the intro is released.
  void ReleaseHintLock();
  // The board screen's part of a failure (the saved level goes).
  void FailLevelOnScreen();
  // The level-start action, between the two passes of the start-up managers.
  void LevelStart();
  // The free-hint timer of the level, replacing the last one.
  void InitTimedHints();
  // The board screen's object on the stack; none without a screen.
  const Engyn::SceneObject* BoardScreenObject() const;
  // Where found words' letters fly from.
  Engyn::Ref<Engyn::RectTransform> WordPreviewRect() const;
  // The level won or failed: the second result of a level is refused.
  bool LatchLevelResult(BoardResult result);
  void IncreaseDailyGoalProgressForBonus(const std::string& word);
  void SubscribeWallet();

  // The mode keeps a save of the level in play.
  bool SavesLevels() const;
  static Engyn::Routine CountTimePlayed(BaseBoardController* self);

  // Callbacks and routines on the app's runner hold guards of it and end once the controller is gone.
  Liveness _life;

  std::shared_ptr<::HintManager> _hintManager;
  // Holds the classic handler from construction on.
  static std::vector<std::shared_ptr<RevealTileHandler>> DefaultRevealHandlers();
  std::vector<std::shared_ptr<RevealTileHandler>> _revealTileHandlers = DefaultRevealHandlers();
  // The screen owns the board: held weakly, so the board keeps no destroyed screen.
  Engyn::WeakRef<::BoardSceneController> _boardSceneController;
  std::vector<BoardRoutine> _boardRoutines;
  int32_t _wordFoundAnimCount = 0;
  // Routines stopped by Close or Reset leave the count alone once it is cleared.
  int32_t _revealGeneration = 0;
  BoardResult _levelResult = BoardResult::None;
  Engyn::Subscription _walletSubscription;
  Engyn::Subscription _mustResetSubscription;
  std::unique_ptr<::BoardGenerator> _boardGenerator;
  // The tiles on screen by board position (row, column).
  TileRows _tileViews;
  Engyn::Event<> _onLevelFailedBeforeAnimations;
  Engyn::Event<> _onLevelSuccessBeforeAnimations;
  Engyn::Event<> _onIntroAnimationsEnded;
  Engyn::Event<> _onLetterSelectionStopped;
  Engyn::Event<> _onLetterSelectionStarted;
  Engyn::Event<> _onTileRevealed;
  Engyn::Event<> _onClose;
  Engyn::Event<const WordData&> _onWordFoundSignal;
  Engyn::Event<const WordData&> _onWordRevealAnimationFinished;
};
