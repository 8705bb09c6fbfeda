/*
 * Decides which board tutorial runs and when. Init subscribes to the board's events, reads the
 * minimum levels and builds the trigger list; a level start, or a validated word with no step
 * running, then walks that list until a trigger launches its step. The launched step sits in
 * _currentStep and blocks further launches until OnTutorialCompleted clears it, records the
 * tutorial's name, drops its trigger, releases the hint lock and puts the spawner back. Init has
 * to come first, because it sets the board, levels and triggers the other methods work with.
 */
#include "game/tutorials/ui/BoardTutorialManager.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/tutorials/ui/BonusWordTutorial.hpp"
#include "game/tutorials/ui/CampaignBoardCondition.hpp"
#include "game/tutorials/ui/CoinsWordTutorial.hpp"
#include "game/tutorials/ui/CollectibleTutoInitializer.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "game/tutorials/ui/SelectLetterTutorialStep.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "game/tutorials/ui/TutorialTrigger.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {
constexpr const char* kTag = "BoardTutorialManager";

// The result is what the player's profile stores for a finished tutorial, so changing a name makes
// that tutorial count as new.
std::string NameOf(TriggeredTutorialType type) {
  return Lanternfold::Utils::EnumUtils<TriggeredTutorialType>::GetName(type);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes in only once text is non-empty: "A" and "B" give "A, B".
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}
}  // namespace

BoardTutorialManager::BoardTutorialManager() = default;
BoardTutorialManager::~BoardTutorialManager() = default;

// A missing board or config counts as a missing key, which Init reports in one line for all keys.
// A value that is neither INT nor LONG is logged here instead and not added to missing. Both cases
// give 0, the same as a key whose value really is 0.
int32_t BoardTutorialManager::ReadLevel(const char* key, std::vector<std::string>& missing) const {
  auto* board = _boardController.Get();
  const auto& config = board ? board->Given().GameConfig : nullptr;
  if (!config || !config->HasTutorialGlobal(key)) {
    missing.emplace_back(key);
    return 0;
  }
  auto value = config->GetTutorialGlobal(key);
  auto number = value && value->IsValue() ? value->AsValue() : nullptr;
  if (!number || (number->AttrValueType() != Lanternfold::Attributes::AttrValueType::INT &&
                  number->AttrValueType() != Lanternfold::Attributes::AttrValueType::LONG)) {
    Lanternfold::Base::Log::w(
        kTag, Lanternfold::Utils::Format("Tutorial level \"{0}\" is not a number: the tutorial is off", key));
    return 0;
  }
  return number->ToInt();
}

void BoardTutorialManager::Init(BaseBoardController* boardController,
                                const Engyn::Ref<BoardSceneController>& boardScene) {
  _boardController = boardController;
  _boardScene = boardScene;
  _tutorialTriggers.clear();
  _currentStep = nullptr;
  _initialized = true;
  if (boardController) {
    _levelSucceeded =
        boardController->LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe([this] { EndCurrentStep(); });
    _levelFailed =
        boardController->LevelEnd.OnLevelFailedBeforeAnimations().Subscribe([this] { EndCurrentStep(); });
    if (const auto& words = boardController->Reveal.WordValidationManager())
      _wordValidated = words->OnWordValidated().Subscribe(
          [this](WordValidationResult result, bool userWritten, const std::string& word) {
            OnWordValidated(result, userWritten, word);
          });
    // Needed before the registrations below: TryRegisterTriggeredTutorial reads the finished
    // tutorials from the player, and without one it filters nothing out.
    _player = boardController->Player();
  }
  // One line each for the missing keys and the step-less triggers, not one per name at every board.
  std::vector<std::string> missing;
  // These calls need _boardController, set above, and must precede the LevelTrigger calls, which
  // copy the numbers into their conditions.
  _minLevelForShuffle = ReadLevel(_kMinLevelForShuffleKey, missing);
  _minLevelForHint = ReadLevel(_kMinLevelForHintKey, missing);
  _minLevelForSelectHint = ReadLevel(_kMinLevelForSelectHintKey, missing);
  _minLevelForLighting = ReadLevel(_kMinLevelForLightingKey, missing);
  _minLevelForHelp = ReadLevel(_kMinLevelForHelpKey, missing);
  _minLevelForFirstHand = ReadLevel(_kMinLevelForFirstHandKey, missing);
  if (!missing.empty())
    Lanternfold::Base::Log::w(
        kTag,
        Lanternfold::Utils::Format("No tutorial levels for {0}: those tutorials are off", Joined(missing)));
  if (_dailyPuzzleTutorial) _dailyPuzzleTutorial->GetSceneObject().SetActive(false);

  using Type = TriggeredTutorialType;
  using Kind = BaseCollectibleModel::CollectibleType;
  auto make = [](Type type, const Engyn::Ref<TutorialStep>& step) {
    return std::make_shared<TutorialTrigger>(type, step);
  };
  std::vector<std::string> stepless;
  auto reg = [&](const TriggerPtr& trigger) {
    if (!TryRegisterTriggeredTutorial(trigger)) stepless.push_back(NameOf(trigger->TutorialType()));
  };

  // Registration order is priority: when several triggers could launch on the same event, the
  // earliest in the list wins and ends the walk.
  TriggerPtr bonus = make(Type::BONUS_WORD, _bonusWordTutorial);
  bonus->WithCondition(std::make_unique<BonusWordCompleted>())
      .WithCondition(std::make_unique<AllBonusWordCompleted>(false));
  reg(bonus);
  TriggerPtr daily = make(Type::FIRST_DAILY_PUZZLE, _dailyPuzzleTutorial);
  daily->WithCondition(std::make_unique<DailyPuzzleLaunched>());
  reg(daily);
  // One special-tile step serves both: each initializer gives it its tile, text and mode.
  TriggerPtr bomb = make(Type::BOMB, _specialTileTutorial);
  bomb->WithCondition(std::make_unique<FindCollectible>(Kind::BOMB))
      .WithInitializer(
          std::make_shared<CollectibleTutoInitializer>(boardController, Kind::BOMB, "tutorial_bomb", false));
  reg(bomb);
  TriggerPtr squirrel = make(Type::SQUIRREL, _specialTileTutorial);
  squirrel->WithCondition(std::make_unique<FindCollectible>(Kind::SQUIRREL))
      .WithInitializer(std::make_shared<CollectibleTutoInitializer>(boardController, Kind::SQUIRREL,
                                                                    "tutorial_squirrel", true));
  reg(squirrel);
  reg(LevelTrigger(Type::SOCIAL_HELP, _socialHelpTutorial, _kMinLevelForHelpKey));
  reg(LevelTrigger(Type::SHUFFLE, _shuffleTutorial, _kMinLevelForShuffleKey));
  reg(LevelTrigger(Type::HINT_BOOSTER, _hintBoosterTutorial, _kMinLevelForHintKey));
  reg(LevelTrigger(Type::LIGHTNING_BOOSTER, _lightningBoosterTutorial, _kMinLevelForLightingKey));
  TriggerPtr coins = make(Type::COINS_WORD, _coinsWordTutorial);
  coins->WithCondition(std::make_unique<FindCollectible>(Kind::RESOURCE));
  reg(coins);
  TriggerPtr failed = make(Type::BOMB_DISSOLVE_FAILED, _bombDissolveFailedTutorial);
  failed->WithCondition(std::make_unique<CollectibleFailedToCollectTutorialTriggerCondition>(Kind::BOMB));
  reg(failed);
  reg(LevelTrigger(Type::SELECT_HINT_BOOSTER, _selectHintTutorial, _kMinLevelForSelectHintKey));
  // The guided level is the campaign's: a duel's level 1 is not it.
  TriggerPtr firstHand =
      LevelTrigger(Type::FIRST_HAND_TUTORIAL, _firstLevelHandTutorial, _kMinLevelForFirstHandKey);
  firstHand->WithCondition(std::make_unique<CampaignBoardCondition>());
  reg(firstHand);
  // Nothing to play them with: never offered, so nothing starts without a step.
  if (!stepless.empty())
    Lanternfold::Base::Log::w(
        kTag, Lanternfold::Utils::Format("No steps for the tutorials {0}: not registered", Joined(stepless)));
}

// Pairs the key with the level Init read for it. Going through string_view compares the text and
// not the pointers; a key that matches none keeps level 0.
BoardTutorialManager::TriggerPtr BoardTutorialManager::LevelTrigger(TriggeredTutorialType type,
                                                                    const Engyn::Ref<TutorialStep>& step,
                                                                    const char* key) const {
  int32_t level = 0;
  if (key == std::string_view(_kMinLevelForShuffleKey)) level = _minLevelForShuffle;
  if (key == std::string_view(_kMinLevelForHintKey)) level = _minLevelForHint;
  if (key == std::string_view(_kMinLevelForSelectHintKey)) level = _minLevelForSelectHint;
  if (key == std::string_view(_kMinLevelForLightingKey)) level = _minLevelForLighting;
  if (key == std::string_view(_kMinLevelForHelpKey)) level = _minLevelForHelp;
  if (key == std::string_view(_kMinLevelForFirstHandKey)) level = _minLevelForFirstHand;
  auto trigger = std::make_shared<TutorialTrigger>(type, step);
  trigger->WithCondition(std::make_unique<LevelBasedTutorialTriggerCondition>(key, level));
  return trigger;
}

// True means that the trigger has a step, not that it was added: a tutorial already finished
// returns true without entering the list, so Init does not report it as step-less.
bool BoardTutorialManager::TryRegisterTriggeredTutorial(const TriggerPtr& trigger) {
  const std::string name = NameOf(trigger->TutorialType());
  if (!trigger->TutorialStep()) return false;
  trigger->SetOnLaunchAction([this](TutorialStep& step) { return LaunchTriggeredTutorial(step); });
  trigger->OnLaunchTutorial.Add(Engyn::Action<>::Bind(this, &BoardTutorialManager::TakeHintLock));
  // The trigger keeps this callback, so a shared_ptr to itself inside it would form a cycle. With
  // weak references, a completion that comes after the manager or trigger is gone does nothing.
  std::weak_ptr<TutorialTrigger> weak = trigger;
  Engyn::WeakRef<BoardTutorialManager> self{Engyn::Ref<BoardTutorialManager>(this)};
  trigger->RegisterOnCompleteAction([self, weak] {
    auto manager = self.Lock();
    auto done = weak.lock();
    if (manager && done) manager->OnTutorialCompleted(*done);
  });
  if (_player) {
    const auto& completed = _player->Profile.TriggeredTutorialsCompleted();
    if (std::find(completed.begin(), completed.end(), name) != completed.end()) return true;
  }
  _tutorialTriggers.push_back(trigger);
  return true;
}

// The completion callback holds a shared_ptr to the trigger during this call, so the reference
// stays valid even after the list lets go of it.
void BoardTutorialManager::OnTutorialCompleted(const TutorialTrigger& trigger) {
  const std::string name = NameOf(trigger.TutorialType());
  if (_player) {
    auto& completed = _player->Profile.TriggeredTutorialsCompleted();
    if (std::find(completed.begin(), completed.end(), name) == completed.end()) completed.push_back(name);
  }
  auto it = std::find_if(_tutorialTriggers.begin(), _tutorialTriggers.end(),
                         [&trigger](const TriggerPtr& t) { return t.get() == &trigger; });
  if (it != _tutorialTriggers.end()) {
    _tutorialTriggers.erase(it);
    ++_triggersVersion;
  }
  _currentStep = nullptr;
  ReleaseHintLock();
  RestoreCollectibleSpawner();
}

// Returns whether the step is still current after its Init. A step may finish inside Init, as
// CoinsWordTutorial does when the board has no matching collectible; once that completion reaches
// OnTutorialCompleted, _currentStep is null and the result is false.
bool BoardTutorialManager::LaunchTriggeredTutorial(TutorialStep& step) {
  Engyn::Ref<TutorialStep> ref(&step);
  // Set before step.Init so that a completion during Init can clear it; set afterwards, it would
  // leave a finished step blocking the triggers.
  _currentStep = ref;
  // Declared outside the if so that the model stays alive while step.Init uses the raw pointer. It
  // serves launches after a validated word, when _currentLevel is null.
  std::shared_ptr<LevelModel> level;
  if (!_currentLevel)
    if (auto screen = _boardScene.Lock()) level = screen->GetCurrentLevelModel();
  step.Init(_boardController.Get(), _currentLevel ? _currentLevel : level.get());
  return _currentStep == ref;
}

void BoardTutorialManager::TakeHintLock() {
  auto* board = _boardController.Get();
  if (!board || !board->Hints.Manager()) return;
  // The manager's own address identifies the lock, and ReleaseHintLock passes the same one to
  // remove it.
  board->Hints.Manager()->AddLock(this, HintManager::DeactivationType::STANDARD);
  _hintLocked = true;
}

void BoardTutorialManager::ReleaseHintLock() {
  auto* board = _boardController.Get();
  if (board && board->Hints.Manager()) board->Hints.Manager()->RemoveLock(this);
  _hintLocked = false;
}

// Puts the spawner back under the collectibles root if a step moved it elsewhere. It does nothing
// when the spawner is already there or is itself the root, which cannot be its own parent.
void BoardTutorialManager::RestoreCollectibleSpawner() {
  auto screen = _boardScene.Lock();
  if (!screen || !screen->BoardArea.CollectibleSpawner || !screen->BoardArea.CollectiblesRoot) return;
  Engyn::Transform& spawner = screen->BoardArea.CollectibleSpawner->GetTransform();
  Engyn::Transform& root = screen->BoardArea.CollectiblesRoot->GetTransform();
  if (&spawner != &root && spawner.Parent() != &root) spawner.SetParent(&root, true);
}

template <class Ask>
void BoardTutorialManager::WalkTriggers(Ask ask) {
  // With triggers A, B and C, if asking A at index 0 completes it, the list becomes B, C and index
  // 1 would be C, skipping B. The changed version ends the walk instead, and the others wait for
  // the next event.
  const uint64_t version = _triggersVersion;
  for (size_t i = 0; i < _tutorialTriggers.size(); ++i) {
    // Held for the call: its completion may drop it from the list.
    TriggerPtr trigger = _tutorialTriggers[i];
    if (ask(*trigger) || _triggersVersion != version) return;
  }
}

// Without a player maxLevel stays 0. A minimum of 0, which ReadLevel also gives for a missing key,
// then still shows the button, while a minimum of 5 hides it until level 5 is reached.
void BoardTutorialManager::OnLevelLoaded() {
  int32_t maxLevel = 0;
  if (_player) maxLevel = _player->GetLanguagesProgressionData().MaxLevel();
  auto show = [maxLevel](const Engyn::Ref<Engyn::SceneObject>& button, int32_t minLevel) {
    if (button) button->SetActive(maxLevel >= minLevel);
  };
  show(_shuffleButton, _minLevelForShuffle);
  show(_hintButton, _minLevelForHint);
  show(_selectHintButton, _minLevelForSelectHint);
  show(_lightingButton, _minLevelForLighting);
  show(_helpButton, _minLevelForHelp);
}

// _currentLevel is borrowed for this call and cleared at the end, so no later launch uses a stale
// pointer. The old step is told to end first, because one still running would keep the new level's
// triggers from being asked.
void BoardTutorialManager::OnLevelInitialized(const LevelModel* level) {
  _currentLevel = level;
  EndCurrentStep();
  TryLaunchOnLevelLoadedTutorial(level);
  _currentLevel = nullptr;
}

void BoardTutorialManager::TryLaunchOnLevelLoadedTutorial(const LevelModel* level) {
  auto* board = _boardController.Get();
  if (board && board->Model().GameModeManager() &&
      !board->Model().GameModeManager()->IsBoardTutorialAllowed())
    return;
  // A step still running blocks the triggers.
  if (_currentStep) return;
  WalkTriggers(
      [&](TutorialTrigger& trigger) { return trigger.OnLevelLoaded(level, _boardController.Get()); });
}

void BoardTutorialManager::OnWordValidated(WordValidationResult result, bool /*userWritten*/,
                                           const std::string& /*word*/) {
  // The running step takes the word alone: even if this word completes it, no new tutorial starts
  // before the next event.
  if (_currentStep) {
    _currentStep->OnWordValidated(result);
    return;
  }
  WalkTriggers([&](TutorialTrigger& trigger) {
    return trigger.OnWordValidated(result, _player.get(), _boardController.Get());
  });
}

void BoardTutorialManager::EndCurrentStep() {
  ReleaseHintLock();
  if (!_currentStep) return;
  RestoreCollectibleSpawner();
  // A reference of its own, because LevelCompleted may finish the step, and OnTutorialCompleted
  // then resets _currentStep while the step's method is still running.
  Engyn::Ref<TutorialStep> step = _currentStep;
  step->LevelCompleted();
}

std::vector<TriggeredTutorialType> BoardTutorialManager::RegisteredTypes() const {
  std::vector<TriggeredTutorialType> types;
  for (const auto& trigger : _tutorialTriggers) types.push_back(trigger->TutorialType());
  return types;
}

void BoardTutorialManager::OnDestroy() {
  if (!_initialized) return;
  // These callbacks capture a raw this, so they must not outlive the manager.
  _levelSucceeded = {};
  _levelFailed = {};
  _wordValidated = {};
  ReleaseHintLock();
}
