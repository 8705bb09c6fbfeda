#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/BoardResult.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/board/QuitReason.hpp"
#include "game/board/ui/BoardAdverts.hpp"
#include "game/board/ui/BoardHints.hpp"
#include "game/board/ui/BoardLayoutParts.hpp"
#include "game/board/ui/BoardLevelEnd.hpp"
#include "game/board/ui/BoardPopups.hpp"
#include "game/board/ui/BoardRoutines.hpp"
#include "game/board/ui/BoardSave.hpp"
#include "game/board/ui/BoardServices.hpp"
#include "game/board/ui/BoardTiles.hpp"
#include "game/board/ui/BoardWordReveal.hpp"
#include "game/modes/LevelTrackingHandler.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class BaseBoardAnimationManager;
class BoardBackgroundLoader;
class BoardConfigData;
class BoardSceneController;
class GameModeScreen;
class EndLevelPopupController;
class HintManager;
class LosePopupController;
class SavedLevelModel;
class Tile;

// The controller of one board in play, made by the board screen with its hint manager and the
// screen itself; each way of playing derives its own. Its data (grid, lists, level, mode, the
// level-start stages, the finder and the completion check) is the BoardModel it holds; the
// controller applies what the model and the word rules decide. Its routines run on the app's
// runner, and the screen closes and resets it.
//
// The controller starts and closes the level and wires the parts it owns; each part keeps its own
// state and is held by value under its name, so `board.Hints.HintTile(...)`:
//   Tiles     the tiles shown, the generator, items on tiles, tile and bomb hooks (TileView)
//   Hints     hint letters and power-ups, reveal handlers, letter selection, the free-hint timer,
//             the hint manager (Manager), OnTileRevealed
//   Reveal    found words' reveal routine, bonus words, the last word's highlight, the word chain
//             (WordValidationManager) and its results tracker (WordValidatorTracker)
//   Adverts   the interstitial's loading and playing (InterstitialManager, AdsReminderManager)
//   Popups    end-level and replay popups, messages, dictionary, daily goals, the level label,
//             the mode's screen bundle they read (ModeScreenHandlers)
//   LevelEnd  the level won or failed once, its listeners and save (LevelWin, LevelResult,
//             WinAnimationPlaying); FailLevel stays here for the board kinds to refine
//   Save      the saved level in play (UpdateSavedLevelData, Load)
//   Routines  the kept routines Close and Reset stop, the time played (TimePlayed)
//   Layout    the screen's parts from the settings (TopBarView, BoardFxContainer, OutScreen*)
// The services it is given are Given() (runner, stack, player, game, settings, rater); Player()
// and StackController() stay here, as does ShowReplayTimePopup, which a board kind may replace.
class BaseBoardController : public Engyn::Object, public IBoardTrackingInfoHelper {
 public:
  using TileBoard = BoardModel::TileBoard;
  using CollectibleData = BoardModel::CollectibleData;
  using CollectibleType = BoardModel::CollectibleType;
  using GameType = BoardModel::GameType;
  using TileSelection = BoardHints::TileSelection;
  using TileRows = BoardHints::TileRows;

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
                    ::GameModeScreen& eventModeHandlers) = 0;
  // After the board is generated.
  virtual void OnEnterLevel() = 0;
  virtual Lanternfold::Locale::LocalizeTextKey GetLevelLabel(const std::string& key) = 0;
  virtual void ConfigureLevelLosePopup(LosePopupController& losePopup) = 0;
  virtual void TrackLevelStart() = 0;
  virtual void TrackLevelEnd(BoardResult result, ::QuitReason quitReason) = 0;
  virtual void TrackChooseRegion(const std::string& regionNotSelect) = 0;
  virtual int32_t GetAdsCurrentLevel() const { return 0; }
  virtual void OnLevelLoaded();
  // A board kind with a background of its own shows it in its level's stead (unless the screen
  // shows a custom one), and the mode's board look does not take it.
  virtual bool HasOwnBackground() const { return false; }
  virtual void LoadOwnBackground(BoardBackgroundLoader&) const {}
  // The hint power-up: the base's choice of tile (Hints); origin is what the letter flies from.
  // False when no tile may be hinted, so the power-up is not spent.
  virtual bool HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin);
  virtual void OnPowerupCompleteWords(const std::vector<std::string>& completedWords, Tile& tile);
  virtual void UpdateSavedLevelDataWithWord(const std::string& word);
  virtual void UpdateFinishedLevelData(Tile& tile, CollectibleType collectibleType);
  virtual void OnVideoAdsStateUpdated(AdState oldState, AdState newState);
  // The replay offer when the time runs out (Popups; a board kind may show its own).
  virtual void ShowReplayTimePopup(std::function<void()> noPressed, std::function<void()> yesPressed);
  // The level fails once (LevelEnd); a board kind may refuse it first.
  virtual void FailLevel();
  // Raises OnClose.
  virtual void Close();

  // Level start.
  void CommonInit(::GameModeScreen& eventModeHandlers);
  // Stops the running mode and takes the one the bundle's factory makes for the level.
  void InitGameMode(::GameModeScreen& eventModeHandlers);
  void SetIntroAnimationsEnded();
  void OnEnterAnimationFinished();
  void ConfigureEndLevelPopup(EndLevelPopupController& endLevelPopup);
  void QuitLevel(bool playerDriven, std::function<void()> onQuitLevel);
  // Destroys every tile's object, last first, and empties the grid and both lists.
  void Reset();
  // Ends with the controller: what points back to the board holds a guard of it (Guarded).
  const Liveness& Life() const { return _life; }

  // The board's data and rules.
  BoardModel& Model() { return *_model; }
  const BoardModel& Model() const { return *_model; }
  // The model itself, for what keeps it beyond a call (a mode sharing the board's data).
  const std::shared_ptr<BoardModel>& SharedModel() const { return _model; }
  // The board screen's settings (the screen's parts the board drives).
  const std::shared_ptr<BoardConfigData>& Config() const { return _config; }
  void SetConfig(std::shared_ptr<BoardConfigData> config) { _config = std::move(config); }
  // The model's fields for the tracking events (a board kind adds its own).
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;

  // The screen while it lives; none without one. Held weakly: the screen owns the board.
  ::BoardSceneController* BoardSceneController() const;
  const Engyn::WeakRef<::BoardSceneController>& BoardScreen() const { return _boardSceneController; }

  const BoardServices& Given() const { return _services; }
  const std::shared_ptr<PlayerModel>& Player() const { return _services.Player; }
  const std::shared_ptr<Lanternfold::GUIControl::UIStackController>& StackController() const {
    return _services.Stack;
  }
  const std::shared_ptr<::BaseBoardAnimationManager>& BaseBoardAnimationManager() const {
    return _baseBoardAnimationManager;
  }
  // What the mode's tracking reads of the board.
  BoardPlayRecord PlayRecord() const;

  Engyn::Event<>& OnIntroAnimationsEnded() { return _onIntroAnimationsEnded; }
  Engyn::Event<>& OnClose() { return _onClose; }

  // The services the board is given when it is made (Services::Inject); those the game always
  // binds (its defaults: the advert managers) are required.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BaseBoardController>& d);

 private:
  // The board's data, made with the controller; before the parts, so that it outlives every part
  // of the board that reads it.
  std::shared_ptr<BoardModel> _model = std::make_shared<BoardModel>();
  std::shared_ptr<BoardConfigData> _config;
  // Callbacks and routines on the app's runner hold guards of it and end once the controller is gone.
  Liveness _life;

 public:
  // The parts (see above), made with the controller and gone with it.
  BoardTiles Tiles;
  BoardHints Hints;
  BoardWordReveal Reveal;
  BoardAdverts Adverts;
  BoardPopups Popups;
  BoardLevelEnd LevelEnd;
  BoardSave Save;
  BoardRoutines Routines;
  BoardLayoutParts Layout;

 protected:
  // Given at construction; a test's board may set its own.
  BoardServices _services;

 private:
  // The level-start action, between the two passes of the start-up managers.
  void LevelStart();

  std::shared_ptr<::BaseBoardAnimationManager> _baseBoardAnimationManager;
  // The screen owns the board: held weakly, so the board keeps no destroyed screen.
  Engyn::WeakRef<::BoardSceneController> _boardSceneController;
  Engyn::Subscription _mustResetSubscription;
  Engyn::Event<> _onIntroAnimationsEnded;
  Engyn::Event<> _onClose;
};
