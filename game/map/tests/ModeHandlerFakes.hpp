/*
 * Stands in for the handlers a GameModeScreen is built from, so a test can run board and map code
 * and then read what was asked of them and in what order. The recording fakes share one vector of
 * strings, so calls to different handlers land in a single sequence. Parts creates that vector
 * first, passes it to the fakes it builds, and Build moves them into a screen; MakeFakeBundle does
 * this in one step. Answers come from public fields or fixed values, and a test sets the fields on
 * the fake itself.
 */
#pragma once
// Fakes of every handler kind of a mode's bundle, recording their calls, and a bundle built of
// them: the board's and the map's tests play their levels on it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/model/CollectibleRemover.hpp"
#include "game/modes/ui/GameModeScreen.hpp"

namespace ModeFakes {

// Every call a fake heard, in order, as "Operation(arguments)".
using CallLog = std::shared_ptr<std::vector<std::string>>;

// The level passed in is not recorded, so a test can check that the save was asked for but not for
// which level.
struct FakeEndLevelSaveHandler : IEndLevelSaveHandler {
  explicit FakeEndLevelSaveHandler(CallLog log) : calls(std::move(log)) {}
  void OnLevelCompleted(const LevelModel&) override { calls->push_back("OnLevelCompleted"); }
  CallLog calls;
};

struct FakeStartLevelPopupHandler : IStartLevelPopupHandler {
  explicit FakeStartLevelPopupHandler(CallLog log) : calls(std::move(log)) {}
  void OnLevelStart(BoardSceneController&) override { calls->push_back("OnLevelStart"); }
  CallLog calls;
};

struct FakeEndLevelPopupHandler : EndLevelPopupHandler {
  explicit FakeEndLevelPopupHandler(CallLog log) : calls(std::move(log)) {}
  // Both overloads answer from the same `reward` field. The text in brackets tells which one was
  // called.
  bool DoesLevelHasReward(const LevelModelShared&) override {
    return Record("DoesLevelHasReward(level)", reward);
  }
  bool DoesLevelHasReward(const DailyPuzzleModel&) override {
    return Record("DoesLevelHasReward(daily)", reward);
  }
  // Gives null even when `reward` is true, so a caller that goes on to fetch the reward has to
  // cope with having no pool.
  std::shared_ptr<ResourcePool> GetReward(const LevelModel&) override {
    calls->push_back("GetReward");
    return nullptr;
  }
  void OnRewarded(const LevelModel&) override { calls->push_back("OnRewarded"); }
  // Logs "CanPlayNextLevel(first)" when the flag is true and "CanPlayNextLevel(again)" when it is
  // false. The flag does not affect the answer.
  bool CanPlayNextLevel(const LevelModel&, bool firstTimeCompleted) override {
    return Record(std::string("CanPlayNextLevel(") + (firstTimeCompleted ? "first" : "again") + ")",
                  playNext);
  }
  // Logs the call and passes the answer through, so the methods that return a bool stay one
  // statement each.
  bool Record(std::string call, bool answer) {
    calls->push_back(std::move(call));
    return answer;
  }
  CallLog calls;
  bool reward = false;
  bool playNext = true;
};

// Records which popup the board asks for instead of opening one.
struct FakeEndLevelPopupView : EndLevelPopupView {
  explicit FakeEndLevelPopupView(CallLog log) : calls(std::move(log)) {}
  // The result is written as its enum number, so a value of 2 gives "ShowPopup(2)". Reordering
  // BoardResult changes the strings that tests compare with.
  void ShowPopup(BaseBoardController&, const std::shared_ptr<BoardConfigData>&, BoardResult result) override {
    calls->push_back("ShowPopup(" + std::to_string(static_cast<int>(result)) + ")");
  }
  CallLog calls;
};

// Levels 1 to `count`, each variant a level of its own number, chapters of five.
struct FakeLevelProvider : LevelProvider {
  explicit FakeLevelProvider(CallLog log) : calls(std::move(log)) {}
  int32_t NextLevel() const override { return next; }
  // The arguments are logged but do not select anything: every call returns the same `level`
  // pointer, which is null until a test sets it. GetLevel(3, 1) is logged as "GetLevel(3,1)". The
  // other methods of this fake leave no entry.
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t index) override {
    calls->push_back("GetLevel(" + std::to_string(currentLevel) + "," + std::to_string(index) + ")");
    return level;
  }
  // Counts up with no upper bound and no wrap to the first variant: index 0 gives 1, and 1 gives
  // 2.
  int32_t GetNextModelIndexToPlay(int32_t, int32_t currentLevelModelIndex) override {
    return currentLevelModelIndex + 1;
  }
  std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t currentLevel) override {
    // Integer division drops the remainder, which finds the start of the chapter. Level 5 gives 4
    // / 5 * 5 + 1 = 1, so {1, 5}; level 6 gives 5 / 5 * 5 + 1 = 6, so {6, 10}. Without the -1,
    // level 5 would fall into the second chapter.
    const int32_t first = (currentLevel - 1) / 5 * 5 + 1;
    return {first, first + 4};
  }
  // Both ends count, and the multiples of five are the last levels of the chapters above: 1 to 10
  // gives 5 and 10. When `from` is greater than `to` the list is empty.
  std::vector<int32_t> GetLevelsWithRewards(int32_t from, int32_t to) override {
    std::vector<int32_t> out;
    for (int32_t l = from; l <= to; ++l)
      if (l % 5 == 0) out.push_back(l);
    return out;
  }
  CallLog calls;
  int32_t next = 1;
  std::shared_ptr<LevelModel> level;  // what GetLevel gives
};

// Takes no log, so questions to it leave no trace; a test changes the answer through `canSave`.
struct FakeSaveLevelHandler : ISaveLevelHander {
  bool CanSaveLoadLevel() const override { return canSave; }
  bool canSave = true;
};

// The category goes to the real base class. Of the many tracking arguments only those that tests
// can tell calls apart by are logged.
struct FakeLevelTrackingHandler : LevelTrackingHandler {
  FakeLevelTrackingHandler(CallLog log, std::string category)
      : LevelTrackingHandler(std::move(category)), calls(std::move(log)) {}
  void LevelStart(const BoardPlayRecord&, bool, bool, const std::string&, int32_t level, int32_t,
                  const std::string&) override {
    calls->push_back("LevelStart(" + std::to_string(level) + ")");
  }
  // Logs the level and the result's enum number, so level 12 ending with result 1 reads
  // "LevelEnd(12,1)". The times and the quit reason are dropped.
  void LevelEnd(const BoardPlayRecord&, bool, const std::string&, int32_t level, int32_t, int64_t, int64_t,
                BoardResult result, const std::string&, QuitReason) override {
    calls->push_back("LevelEnd(" + std::to_string(level) + "," + std::to_string(static_cast<int>(result)) +
                     ")");
  }
  void WordFound(const BoardPlayRecord&, bool, const std::string&, int32_t, int32_t, const std::string& word,
                 const std::string&) override {
    calls->push_back("WordFound(" + word + ")");
  }
  void ChooseRegion(int64_t level, const std::string& region) override {
    calls->push_back("ChooseRegion(" + std::to_string(level) + "," + region + ")");
  }
  CallLog calls;
};

// Gives the same answer for every level and flag. Parts does not create one, so a test adds it to
// `returnToMap` with the answer it wants.
struct FakeReturnToMapChecker : IReturnToMapChecker {
  explicit FakeReturnToMapChecker(bool answer) : reward(answer) {}
  bool HasRewardForMap(int32_t, bool) override { return reward; }
  bool reward;
};

// Keeps the default look: no DoWith… action is called.
struct FakeMapModifier : IMapModifier {
  void DoWithNodeLevelImage(NodeState, const LevelModelShared&, TextAction) override {}
  void DoWithEndPathImage(TextAction) override {}
  bool NeedToHideComingSoonText() override { return false; }
  void DoWithButtomImagePressed(NodeState, const LevelModelShared&, TextAction) override {}
  void DoWithPortraitContainerImage(TextAction) override {}
  void DoWithTimerBackground(TextAction) override {}
  void DoWithNodeColor(NodeState, ColorAction) override {}
  void DoWithNodeScale(const LevelModelShared&, std::function<void(float)>) override {}
  void DoWithTimerColor(ColorAction) override {}
  // Reports that the player is on no level: the first action is ignored and the second runs before
  // this returns. The check matters because calling an empty std::function throws.
  void DoIfPlayer(int32_t, const std::string&, std::function<void()>,
                  std::function<void()> noPlayer) override {
    if (noPlayer) noPlayer();
  }
  bool TryDisplayFakeUser(int32_t, const std::string&, Engyn::Image&) override { return false; }
  bool ShowGameTypeReminders() override { return false; }
  std::string GetUserName(int32_t, const std::string&, bool) override { return ""; }
  // Returns false and leaves the image and the number passed by reference as they were.
  bool TryDisplayNextFakeUser(int32_t, Engyn::Image&, int32_t&) override { return false; }
  bool TryDisplayPreviousFakeUser(int32_t, Engyn::Image&, int32_t&) override { return false; }
};

struct FakeMusicHandler : IMusicHandler {
  explicit FakeMusicHandler(CallLog log) : calls(std::move(log)) {}
  void PlayMapMusic() override { calls->push_back("PlayMapMusic"); }
  void PlayLevelMusic(const std::string& ambiance) override {
    calls->push_back("PlayLevelMusic(" + ambiance + ")");
  }
  void StopAmbianceMusic() override { calls->push_back("StopAmbianceMusic"); }
  CallLog calls;
};

// Holds the log like its neighbours but adds nothing to it. The three colours differ from one
// another, so a test can tell which one was applied.
struct FakeBoardModifier : BoardModifier {
  explicit FakeBoardModifier(CallLog log) : calls(std::move(log)) {}
  Engyn::Color BaseColor() override { return {1.f, 1.f, 1.f, 1.f}; }
  Engyn::Color TextColor() override { return {0.f, 0.f, 0.f, 1.f}; }
  Engyn::Color WheelLetterColor() override { return {0.2f, 0.2f, 0.2f, 1.f}; }
  CallLog calls;
};

struct FakeMapConfigProvider : IMapConfigProvider {
  // The leading :: is needed because the method has the same name as the type and hides it inside
  // this struct. The pointer is null until a test sets `model`.
  std::shared_ptr<::MapModel> MapModel() override { return model; }
  std::shared_ptr<::MapModel> model;
};

struct FakeGameModeFactory : IGameModeFactory {
  explicit FakeGameModeFactory(CallLog log) : calls(std::move(log)) {}
  // The request is logged but no manager is made, so the caller gets null.
  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel&, BaseBoardController&) override {
    calls->push_back("CreateGameModeManager");
    return nullptr;
  }
  CallLog calls;
};

struct FakeContentHandler : IContentHandler {
  explicit FakeContentHandler(CallLog log) : calls(std::move(log)) {}
  // The list arrives by non-const reference, yet it is left unchanged; only the fact of the call
  // is logged.
  void SetContentNode(std::vector<std::shared_ptr<MapCellData>>&) override {
    calls->push_back("SetContentNode");
  }
  CallLog calls;
};

// The handlers of a bundle before it is built, so a test can take one out or keep a pointer.
struct Parts {
  // Has to stay the first member. Members are initialised in order of declaration, and the fakes
  // below copy this pointer, so moving it down would hand them an uninitialised log.
  CallLog calls = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<IEndLevelSaveHandler> endLevelSave = std::make_unique<FakeEndLevelSaveHandler>(calls);
  std::unique_ptr<IStartLevelPopupHandler> startLevelPopup =
      std::make_unique<FakeStartLevelPopupHandler>(calls);
  std::unique_ptr<EndLevelPopupHandler> endLevelPopup = std::make_unique<FakeEndLevelPopupHandler>(calls);
  std::unique_ptr<EndLevelPopupView> endLevelPopupView = std::make_unique<FakeEndLevelPopupView>(calls);
  std::unique_ptr<LevelProvider> levelProvider = std::make_unique<FakeLevelProvider>(calls);
  std::unique_ptr<ISaveLevelHander> saveLevel = std::make_unique<FakeSaveLevelHandler>();
  std::unique_ptr<LevelTrackingHandler> tracking = std::make_unique<FakeLevelTrackingHandler>(calls, "map");
  // Empty by default, so the bundle has no checker that could report a reward for the map.
  std::vector<std::unique_ptr<IReturnToMapChecker>> returnToMap;
  std::unique_ptr<IMapModifier> mapModifier = std::make_unique<FakeMapModifier>();
  std::unique_ptr<IMusicHandler> music = std::make_unique<FakeMusicHandler>(calls);
  std::unique_ptr<BoardModifier> boardModifier = std::make_unique<FakeBoardModifier>(calls);
  std::unique_ptr<IMapConfigProvider> mapConfig = std::make_unique<FakeMapConfigProvider>();
  std::unique_ptr<IGameModeFactory> gameModeFactory = std::make_unique<FakeGameModeFactory>(calls);
  // Null unless a test fills it in, which gives a bundle without a remover.
  std::shared_ptr<CollectibleRemover> collectibleRemover;
  std::unique_ptr<IContentHandler> content = std::make_unique<FakeContentHandler>(calls);

  // Works once per Parts: the handlers are moved out, so a second call would pass null ones.
  // Moving a unique_ptr does not move the object it owns, so a raw pointer taken beforehand still
  // refers to the same fake for as long as that fake lives. `calls` is not moved and can still be
  // read here.
  std::shared_ptr<GameModeScreen> Build() {
    return std::make_shared<GameModeScreen>(
        std::move(endLevelSave), std::move(startLevelPopup), std::move(endLevelPopup),
        std::move(endLevelPopupView), std::move(levelProvider), std::move(saveLevel), std::move(tracking),
        std::move(returnToMap), std::move(mapModifier), std::move(music), std::move(boardModifier),
        std::move(mapConfig), std::move(gameModeFactory), std::move(collectibleRemover), std::move(content));
  }
};

// A complete bundle of fakes, with or without a collectible remover; `calls` (when given) receives
// the call log the fakes share.
inline std::shared_ptr<GameModeScreen> MakeFakeBundle(bool withCollectibleRemover, CallLog* calls = nullptr) {
  // Parts ends with this function, while the log lives on through the fakes and the caller's copy.
  Parts parts;
  if (withCollectibleRemover) parts.collectibleRemover = std::make_shared<CollectibleRemover>();
  // Copies the shared pointer and not the vector, so calls made after this point show up in the
  // caller's log too.
  if (calls) *calls = parts.calls;
  return parts.Build();
}

}  // namespace ModeFakes
