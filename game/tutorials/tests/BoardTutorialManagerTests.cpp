// The board tutorial manager: which triggers it registers, when it starts a step, how a step's
// end frees it, the booster buttons and the conditions.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/tests/BoardFixtures.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/BonusWordTutorial.hpp"
#include "game/tutorials/ui/CoinsWordTutorial.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "game/tutorials/ui/SelectLetterTutorialStep.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "game/tutorials/ui/TutorialTrigger.hpp"

using namespace BoardTutorialsSupport;
using Type = TriggeredTutorialType;
using Result = WordValidationResult;
using Kind = BaseCollectibleModel::CollectibleType;

namespace {

// Every step field filled with a recording step (the level-based ones with arrow steps).
struct FullWorld : World {
  // Fills the manager's fields by name but leaves Init to the test, so a test can still clear a
  // field or record a tutorial before the triggers are registered. The second string names the
  // step's scene object, which the level-start table compares.
  explicit FullWorld(const std::string& tutorials = kShippedTutorials) : World(tutorials) {
    bonus = AddStep<BonusWordTutorial>("_bonusWordTutorial", "BonusWordTutorial");
    daily = AddStep<DailyPuzzleTutorial>("_dailyPuzzleTutorial", "DailyPuzzleTutorial");
    // One step serves two triggers, BOMB and SQUIRREL; clearing this field takes both away.
    special =
        AddStep<BoardTutorialsSupport::RecordingSpecialTile>("_specialTileTutorial", "SpecialTileTutorial");
    failed = AddStep<RecordingStep>("_bombDissolveFailedTutorial", "BombFailedTutorial");
    firstHand = AddStep<RecordingStep>("_firstLevelHandTutorial", "FirstHandTutorial");
    help = AddStep<SimpleArrowButtonClickTutorialStep>("_socialHelpTutorial", "HelpTutorial");
    shuffle = AddStep<SimpleArrowButtonClickTutorialStep>("_shuffleTutorial", "ShuffleTutorial");
    hint = AddStep<SimpleArrowButtonClickTutorialStep>("_hintBoosterTutorial", "HintTutorial");
    lightning = AddStep<SimpleArrowButtonClickTutorialStep>("_lightningBoosterTutorial", "LightningTutorial");
    coins = AddStep<CoinsWordTutorial>("_coinsWordTutorial", "CoinsWordTutorial");
    select = AddStep<SelectLetterTutorialStep>("_selectHintTutorial", "SelectHintTutorial");
  }
  Engyn::Ref<BonusWordTutorial> bonus;
  Engyn::Ref<DailyPuzzleTutorial> daily;
  Engyn::Ref<BoardTutorialsSupport::RecordingSpecialTile> special;
  Engyn::Ref<RecordingStep> failed, firstHand;
  Engyn::Ref<SimpleArrowButtonClickTutorialStep> help, shuffle, hint, lightning;
  Engyn::Ref<CoinsWordTutorial> coins;
  Engyn::Ref<SelectLetterTutorialStep> select;
};

// A bomb (or another kind) on the first tile of a one-word board.
Engyn::Ref<ICollectible> PutItem(World& world, Kind kind, int32_t row = 0, int32_t column = 0) {
  // Links the item three ways: the tile holds it, it knows its tile, and the model lists it, so a
  // search from either end finds the same item. The board must be set first and hold the given row
  // and column, since the indexing is unchecked.
  auto item = BoardFixtures::MakeItem(kind);
  Engyn::Ref<TileState> tile =
      world.board->Model().Board()[static_cast<size_t>(row)][static_cast<size_t>(column)];
  tile->SetCollectible(item);
  item->SetTile(tile);
  world.board->Model().Collectibles().push_back(item);
  return item;
}

// The order matters as much as the members: when several triggers match, the first one here wins.
// BLOCKED_TILE is absent because it is not registered.
const std::vector<Type> kFullOrder = {Type::BONUS_WORD,
                                      Type::FIRST_DAILY_PUZZLE,
                                      Type::BOMB,
                                      Type::SQUIRREL,
                                      Type::SOCIAL_HELP,
                                      Type::SHUFFLE,
                                      Type::HINT_BOOSTER,
                                      Type::LIGHTNING_BOOSTER,
                                      Type::COINS_WORD,
                                      Type::BOMB_DISSOLVE_FAILED,
                                      Type::SELECT_HINT_BOOSTER,
                                      Type::FIRST_HAND_TUTORIAL};

}  // namespace

TEST(BoardTutorialManager, RegistersTheTwelveInOrderLessTheRecordedAndTheStepless) {
  struct Case {
    const char* what;
    std::vector<std::string> recorded;
    std::vector<const char*> emptyFields;
    std::vector<Type> expected;
  };
  // Derives the expected list by filtering kFullOrder, so the survivors keep their order and the
  // vector comparison below checks order as well as membership.
  auto without = [](std::vector<Type> types) {
    std::vector<Type> order;
    for (Type t : kFullOrder)
      if (std::find(types.begin(), types.end(), t) == types.end()) order.push_back(t);
    return order;
  };
  const Case cases[] = {
      {"all", {}, {}, kFullOrder},
      {"recorded names dropped, unknown kept and ignored",
       {"SHUFFLE", "BONUS_WORD", "NOT_A_TUTORIAL"},
       {},
       without({Type::SHUFFLE, Type::BONUS_WORD})},
      {"an empty step field", {}, {"_coinsWordTutorial"}, without({Type::COINS_WORD})},
      {"the shared special-tile step empty",
       {},
       {"_specialTileTutorial"},
       without({Type::BOMB, Type::SQUIRREL})},
  };
  for (const auto& c : cases) {
    FullWorld world;
    // The recorded names and the emptied fields must both be in place before Init, which does the
    // registering; a change made later would not be seen by this check.
    for (const auto& name : c.recorded) world.player->Profile.TriggeredTutorialsCompleted().push_back(name);
    for (const char* field : c.emptyFields) SetField(*world.manager, field, nullptr);
    world.Init();
    EXPECT_EQ(world.manager->RegisteredTypes(), c.expected) << c.what;
    // Nothing removed from the saved list.
    EXPECT_EQ(world.Completed(), c.recorded) << c.what;
  }
}

TEST(BoardTutorialManager, TheTriggerDeactivatesItsStepAndBlockedTileNeverRegisters) {
  FullWorld world;
  // Switched on first, so that finding it off after Init proves Init did it.
  world.hint->GetSceneObject().SetActive(true);
  world.Init();
  EXPECT_FALSE(world.hint->GetSceneObject().ActiveSelf());
  const auto types = world.manager->RegisteredTypes();
  EXPECT_EQ(std::count(types.begin(), types.end(), Type::BLOCKED_TILE), 0);
}

// Warnings are compiled in below the default ERROR level (the debug preset).
TEST(BoardTutorialManager, InitWarnsOnceForTheMissingKeysAndOnceForTheSteplessTriggers) {
  // GTEST_SKIP returns from the test, so the exact warning lists below are not compared in a build
  // that drops warnings.
  if constexpr (ORLATH_LOG_KEEPS_LEVEL > 3) GTEST_SKIP() << "warnings are not compiled in";
  // Declared outside the block so that one capture spans both worlds.
  ScopedLogCapture logs;
  {
    World world;  // the shipped keys: no "min_level_for_help", no "first_hand_tutorial_level"
    world.AddStep<SimpleArrowButtonClickTutorialStep>("_hintBoosterTutorial", "HintTutorial");
    // Added after the hint step, yet SHUFFLE is expected first: the order comes from the manager,
    // not from the order in which steps are given.
    world.AddStep<SimpleArrowButtonClickTutorialStep>("_shuffleTutorial", "ShuffleTutorial");
    world.Init();
    EXPECT_EQ(world.manager->RegisteredTypes(), (std::vector<Type>{Type::SHUFFLE, Type::HINT_BOOSTER}));
    // The whole list is compared, so there must be exactly two warnings, the keys' before the
    // steps', with the ten stepless names joined in registration order.
    EXPECT_EQ(logs.log->Warnings,
              (std::vector<std::string>{"[BoardTutorialManager] No tutorial levels for min_level_for_help, "
                                        "first_hand_tutorial_level: those tutorials are off",
                                        "[BoardTutorialManager] No steps for the tutorials BONUS_WORD, "
                                        "FIRST_DAILY_PUZZLE, BOMB, SQUIRREL, SOCIAL_HELP, LIGHTNING_BOOSTER, "
                                        "COINS_WORD, BOMB_DISSOLVE_FAILED, SELECT_HINT_BOOSTER, "
                                        "FIRST_HAND_TUTORIAL: not registered"}));
  }
  // Every key and every step given: nothing to say.
  logs.log->Warnings.clear();
  // All six level keys and all the step fields are present here, so neither warning has anything
  // to name.
  FullWorld full(R"({"min_level_for_shuffle": 3, "min_level_for_hint": 1, "min_level_for_select_hint": 12,
    "min_level_for_lighting": 20, "min_level_for_help": 30, "first_hand_tutorial_level": 2})");
  full.Init();
  EXPECT_EQ(logs.log->Warnings, std::vector<std::string>{});
}

TEST(BoardTutorialManager, LevelStartPicksTheFirstMatchingTriggerInOrder) {
  struct Case {
    const char* what;
    std::string tutorials;
    int32_t level;
    std::vector<Kind> items;
    // Compared by object name, which tells the step but not the trigger: BOMB and SQUIRREL both
    // show as SpecialTileTutorial.
    std::string started;  // the step's object name; "" none
  };
  const Case cases[] = {
      {"hint on its level", kShippedTutorials, 1, {}, "HintTutorial"},
      {"shuffle on its level", kShippedTutorials, 3, {}, "ShuffleTutorial"},
      {"no tutorial's level", kShippedTutorials, 2, {}, ""},
      {"bomb and squirrel: the bomb's (one shared step)",
       kShippedTutorials,
       2,
       {Kind::SQUIRREL, Kind::BOMB},
       "SpecialTileTutorial"},
      {"a bomb before the level's hint", kShippedTutorials, 1, {Kind::BOMB}, "SpecialTileTutorial"},
      {"equal level keys: the first registered",
       R"({"min_level_for_shuffle": 4, "min_level_for_hint": 4})",
       4,
       {},
       "ShuffleTutorial"},
      {"a missing key reads 0, which no level has", R"({"min_level_for_hint": 1})", 3, {}, ""},
      {"a key that is no number reads 0", R"({"min_level_for_shuffle": "3"})", 3, {}, ""},
      {"coins on the board", kShippedTutorials, 2, {Kind::RESOURCE}, "CoinsWordTutorial"},
  };
  for (const auto& c : cases) {
    FullWorld world(c.tutorials);
    world.Init();
    world.level = BoardFixtures::LevelFromBoard(R"([["c","a","t"]])", c.level);
    // Board, items and level are set by hand rather than with StartLevel, because the items must
    // already lie on the tiles when OnLevelInitialized asks the triggers.
    world.board->Model().SetBoard(BoardFixtures::MakeTiles({"cat"}), world.level);
    // The item's index is its column, so a row can place at most three on the tiles of "cat". With
    // SQUIRREL and BOMB they go to columns 0 and 1.
    for (size_t i = 0; i < c.items.size(); ++i) PutItem(world, c.items[i], 0, static_cast<int32_t>(i));
    world.manager->OnLevelInitialized(world.level.get());
    const auto& step = world.manager->CurrentStep();
    // No step reads as an empty name, so "nothing starts" goes through the same comparison as the
    // rest. For the bomb on level 1, BOMB stands before HINT_BOOSTER in the order, so the
    // special-tile step wins over the hint whose level it is.
    EXPECT_EQ(step ? step->GetSceneObject().Name() : std::string(), c.started) << c.what;
    EXPECT_EQ(world.manager->IsTutorialRunning(), !c.started.empty()) << c.what;
  }
}

TEST(BoardTutorialManager, ARunningStepTakesTheWordsAndBlocksTheTriggers) {
  FullWorld world;
  world.Init();
  world.StartLevel(1);
  // Asserted, not expected: the checks below mean nothing unless the hint step holds the manager.
  // The step is converted to its base Ref so that both sides have one type.
  ASSERT_EQ(world.manager->CurrentStep(), Engyn::Ref<TutorialStep>(world.hint));
  // A bonus word while the hint step runs: no bonus-word tutorial, the step hears nothing new.
  world.manager->OnWordValidated(Result::InBonus, true, "act");
  EXPECT_EQ(world.manager->CurrentStep(), Engyn::Ref<TutorialStep>(world.hint));
  // The bonus step's object was switched off by Init and must still be off, so it was not even
  // shown.
  EXPECT_FALSE(world.bonus->GetSceneObject().ActiveSelf());
  // The next level's start does not end the step either: it is told the level ended, and stays.
  world.StartLevel(3);
  // Level 3 is the shuffle tutorial's own level, so shuffle would have started here had the hint
  // step let go.
  EXPECT_EQ(world.manager->CurrentStep(), Engyn::Ref<TutorialStep>(world.hint));
  EXPECT_FALSE(world.shuffle->GetSceneObject().ActiveSelf());
}

// The failed bomb's step, started by a word that missed the bomb (the special-tile step left out,
// so the bomb starts nothing at the level's start).
struct WordWorld : FullWorld {
  // The field is cleared before Init, so BOMB and SQUIRREL are not registered. Level 2 is no
  // tutorial's level under the shipped keys, which leaves the manager free, and the bomb then goes
  // on tile [0][0] of the board in play.
  WordWorld() {
    SetField(*manager, "_specialTileTutorial", nullptr);
    Init();
    StartLevel(2);
    PutItem(*this, Kind::BOMB);
  }
};

TEST(BoardTutorialManager, WordsGoToTheRunningStepOnly) {
  WordWorld world;
  // This word launches the step and is not passed on to it; the recorded list further down starts
  // with the next word.
  world.manager->OnWordValidated(Result::Invalid, true, "xyz");
  ASSERT_EQ(world.manager->CurrentStep(), Engyn::Ref<TutorialStep>(world.failed));
  world.manager->OnWordValidated(Result::InBoard, true, "cat");
  world.manager->OnWordValidated(Result::InBonus, true, "act");
  EXPECT_EQ(world.failed->Words, (std::vector<Result>{Result::InBoard, Result::InBonus}));
  // Two more words reached the running step without launching it a second time.
  EXPECT_EQ(world.failed->Inits, 1);
  // An InBonus word went to the running step alone and was not offered to the bonus-word trigger.
  EXPECT_FALSE(world.bonus->GetSceneObject().ActiveSelf());
  // Its completion records it and frees the manager.
  world.failed->TutorialStepCompleted();
  EXPECT_FALSE(world.manager->IsTutorialRunning());
  EXPECT_EQ(world.Completed(), (std::vector<std::string>{"BOMB_DISSOLVE_FAILED"}));
  const auto types = world.manager->RegisteredTypes();
  // The completed trigger is also dropped from the registered ones, so another missed word in this
  // session cannot start it again.
  EXPECT_EQ(std::count(types.begin(), types.end(), Type::BOMB_DISSOLVE_FAILED), 0);
}

TEST(BoardTutorialManager, ATriviaBoardStartsNothingAtItsStartButStillAsksWords) {
  FullWorld world;
  world.Init();
  // Set before StartLevel, since the game mode is what holds back the level-start triggers: level
  // 1 would otherwise start the hint tutorial.
  world.board->Model().SetGameModeManager(std::make_shared<TriviaGameModeManager>(world.board->Model()));
  world.StartLevel(1);
  EXPECT_FALSE(world.manager->IsTutorialRunning());
  // Placed after the start, so what follows can come only from the word and not from the
  // special-tile trigger at level start.
  PutItem(world, Kind::BOMB);
  world.manager->OnWordValidated(Result::Invalid, true, "xyz");
  EXPECT_EQ(world.manager->CurrentStep(), Engyn::Ref<TutorialStep>(world.failed));
}

TEST(BoardTutorialManager, TheIdleHintIsLockedWhileAStepRuns) {
  FullWorld world;
  world.Init();
  // The count goes 0, 1, 0: one lock is taken when the step starts and the same one is given back
  // when the tap completes it. A second lock or a missed release would show as a wrong number.
  EXPECT_EQ(world.hints->LockCount(), 0);
  world.StartLevel(1);
  EXPECT_EQ(world.hints->LockCount(), 1);
  world.hint->ButtonClicked();
  EXPECT_EQ(world.hints->LockCount(), 0);
  EXPECT_EQ(world.Completed(), (std::vector<std::string>{"HINT_BOOSTER"}));
}

TEST(BoardTutorialManager, LevelEndReleasesTheLockAndTellsTheStep) {
  WordWorld world;
  world.manager->OnWordValidated(Result::Invalid, true, "xyz");
  ASSERT_EQ(world.hints->LockCount(), 1);
  // Ends the level for the step, not the step itself: the lock is released and the step is told
  // once, but it stays current until it completes by itself.
  world.manager->EndCurrentStep();
  EXPECT_EQ(world.hints->LockCount(), 0);
  EXPECT_EQ(world.failed->LevelsCompleted, 1);
  EXPECT_TRUE(world.manager->IsTutorialRunning());
}

TEST(BoardTutorialManager, SelectLetterWithoutThePowerUpCompletesDuringItsLaunch) {
  ScopedLogCapture logs;
  // Two triggers share level 5. SELECT_HINT_BOOSTER stands before FIRST_HAND_TUTORIAL in the
  // order, so it is asked first.
  FullWorld world(R"({"min_level_for_select_hint": 5, "first_hand_tutorial_level": 5})");
  world.Init();
  // The step finds neither its power-up nor a tile, logs each lack once and completes while the
  // manager is still launching it. The manager must cope with a completion that arrives before the
  // launch has returned.
  world.StartLevel(5);
  EXPECT_EQ(logs.log->ErrorsWith(SelectLetterTutorialStep::kNoPowerUpError), 1u);
  EXPECT_EQ(logs.log->ErrorsWith(SelectLetterTutorialStep::kNoTileError), 1u);
  // Recorded once, the walk ended there: the later first-hand trigger on the same level did not start.
  EXPECT_EQ(world.Completed(), (std::vector<std::string>{"SELECT_HINT_BOOSTER"}));
  // The step that finished during its launch must not be left as the current one, or it would
  // block later triggers.
  EXPECT_FALSE(world.manager->IsTutorialRunning());
  EXPECT_EQ(world.firstHand->Inits, 0);
  // Lock and release must balance even though the step ended inside its own launch.
  EXPECT_EQ(world.hints->LockCount(), 0);
  // The next start of that level plays the next one.
  world.StartLevel(5);
  // SELECT_HINT_BOOSTER is recorded by now, so the same level reaches the first-hand trigger, and
  // this step stays running with the lock held.
  EXPECT_EQ(world.firstHand->Inits, 1);
  EXPECT_EQ(world.hints->LockCount(), 1);
}

TEST(BoardTutorialManager, BoosterButtonsFollowTheHighestLevel) {
  struct Case {
    const char* what;
    std::string tutorials;
    // The highest level is compared with the key, the key itself included: with a key of 3, level
    // 2 hides the buttons and levels 3 and 4 show them. A missing key counts as 0, so even level 0
    // shows them.
    int32_t maxLevel;
    bool shown;
  };
  const Case cases[] = {
      {"missing key reads 0: always shown", "{}", 0, true},
      {"below", R"({"min_level_for_shuffle": 3, "min_level_for_hint": 3, "min_level_for_select_hint": 3,
         "min_level_for_lighting": 3, "min_level_for_help": 3})",
       2, false},
      {"at", R"({"min_level_for_shuffle": 3, "min_level_for_hint": 3, "min_level_for_select_hint": 3,
         "min_level_for_lighting": 3, "min_level_for_help": 3})",
       3, true},
      {"above", R"({"min_level_for_shuffle": 3, "min_level_for_hint": 3, "min_level_for_select_hint": 3,
         "min_level_for_lighting": 3, "min_level_for_help": 3})",
       4, true},
  };
  const char* fields[] = {"_shuffleButton", "_hintButton", "_selectHintButton", "_lightingButton",
                          "_helpButton"};
  for (const auto& c : cases) {
    World world(c.tutorials);
    std::vector<Engyn::Ref<Engyn::SceneObject>> buttons;
    for (const char* field : fields) {
      buttons.push_back(Engyn::Build(field).Spawn());
      // Starts in the opposite of the expected state, so a button that was never set fails the
      // check.
      buttons.back()->SetActive(!c.shown);
      SetField(*world.manager, field, buttons.back().Owner());
    }
    // Set before Init and OnLevelLoaded, so that the buttons are worked out from this level.
    world.SetMaxLevel(c.maxLevel);
    world.Init();
    world.manager->OnLevelLoaded();
    for (size_t i = 0; i < buttons.size(); ++i)
      EXPECT_EQ(buttons[i]->ActiveSelf(), c.shown) << c.what << fields[i];
  }
}

TEST(BoardTutorialManager, FunnelStepsByTheStepsName) {
  struct Case {
    const char* name;
    std::vector<FunnelStep> tracked;
  };
  const Case cases[] = {{"ShuffleTutorial", {FunnelStep::TAP_SHUFFLE_LEVEL_3}},
                        {"HintTutorial", {FunnelStep::HINT_BUTTON}},
                        {"LightningTutorial", {}}};
  for (const auto& c : cases) {
    World world;
    // All three cases use the same field and the same step class; only the object's name differs,
    // so a tracked funnel step can come from the name alone.
    auto step = world.AddStep<EmptyTutorialStep>("_bonusWordTutorial", c.name);
    int calls = 0;
    step->RegisterOnCompleteAction([&calls] { ++calls; });
    step->Init(world.board.get(), nullptr);
    // The end of the level completes this step, and the callback runs once. LightningTutorial
    // completes just the same but has no funnel step to track.
    step->LevelCompleted();
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_EQ(world.tracking->Steps, c.tracked) << c.name;
  }
}

TEST(BoardTutorialManager, NoBoardControllerAnswersNoForTheTypeTests) {
  auto level = BoardFixtures::LevelFromBoard(R"([["c","a","t"]])", 1);
  // The level is a real one and only the board is null, so each NO in this group comes from the
  // missing board.
  EXPECT_EQ(DailyPuzzleLaunched().OnLevelLoaded(nullptr, level.get()), CanLaunchTutorial::NO);
  EXPECT_EQ(LevelBasedTutorialTriggerCondition("min_level_for_hint", 1).OnLevelLoaded(nullptr, level.get()),
            CanLaunchTutorial::NO);
  EXPECT_EQ(FindCollectible(Kind::BOMB).OnLevelLoaded(nullptr, level.get()), CanLaunchTutorial::NO);
  // A board that is not a campaign one.
  World world;
  BoardFixtures::TestBoard plain;
  // The level matches the key's value of 1, so the NO is due to the kind of board; the same
  // condition with the campaign board below answers YES.
  EXPECT_EQ(LevelBasedTutorialTriggerCondition("min_level_for_hint", 1).OnLevelLoaded(&plain, level.get()),
            CanLaunchTutorial::NO);
  EXPECT_EQ(LevelBasedTutorialTriggerCondition("min_level_for_hint", 1)
                .OnLevelLoaded(world.board.get(), level.get()),
            CanLaunchTutorial::YES);
}

TEST(BoardTutorialManager, BonusWordConditions) {
  struct Case {
    Result result;
    int64_t count;
    bool allCompleted;
    CanLaunchTutorial expected;
  };
  World world;
  // Read from the player rather than written as a number, so the cases stay on the boundary if the
  // amount changes.
  const int64_t full = world.player->BonusWords.BonusWordsAmountToChange();
  const Case cases[] = {
      {Result::InBonus, 0, false, CanLaunchTutorial::YES},
      {Result::InBoard, 0, false, CanLaunchTutorial::NO},
      {Result::InBonus, full, false, CanLaunchTutorial::NO},
      {Result::InBonus, full, true, CanLaunchTutorial::YES},
      {Result::InBonus, full - 1, true, CanLaunchTutorial::NO},
  };
  for (const auto& c : cases) {
    // The world is shared by all the rows, so the count is set afresh for each one.
    QPResourcesUtils::SetResource(*world.player, QPResourcesUtils::ResourceType::BONUS_WORD, c.count);
    // The two conditions are asked apart and must both say yes. An InBonus word at the full amount
    // passes this one, so the flag of AllBonusWordCompleted decides: false gives NO, true gives
    // YES.
    const bool bonus = BonusWordCompleted().OnWordValidated(c.result, world.player.get(),
                                                            world.board.get()) == CanLaunchTutorial::YES;
    const bool amounts =
        AllBonusWordCompleted(c.allCompleted)
            .OnWordValidated(c.result, world.player.get(), world.board.get()) == CanLaunchTutorial::YES;
    EXPECT_EQ(bonus && amounts ? CanLaunchTutorial::YES : CanLaunchTutorial::NO, c.expected)
        << static_cast<int>(c.result) << " " << c.count << " " << c.allCompleted;
  }
}

TEST(BoardTutorialManager, FailedToCollectTable) {
  struct Case {
    const char* what;
    Kind kind;
    Result result;
    bool revealed;
    CanLaunchTutorial expected;
  };
  const Case cases[] = {
      {"a word that missed", Kind::BOMB, Result::Invalid, false, CanLaunchTutorial::YES},
      {"in board", Kind::BOMB, Result::InBoard, false, CanLaunchTutorial::NO},
      {"in bonus", Kind::BOMB, Result::InBonus, false, CanLaunchTutorial::NO},
      {"its letter revealed", Kind::BOMB, Result::Invalid, true, CanLaunchTutorial::NO},
      {"another kind on the board", Kind::SQUIRREL, Result::Invalid, false, CanLaunchTutorial::NO},
  };
  for (const auto& c : cases) {
    World world;
    // The capital in "Cat" makes the first letter a revealed one, and that is the tile [0][0] on
    // which PutItem lays the item.
    world.board->Model().SetBoard(BoardFixtures::MakeTiles({c.revealed ? "Cat" : "cat"}), nullptr);
    PutItem(world, c.kind);
    // A trigger without a step is enough here, since the condition is asked directly and no
    // manager launches anything. It is declared before the condition that points to it, so it
    // outlives that condition.
    TutorialTrigger trigger(Type::BOMB_DISSOLVE_FAILED, nullptr);
    CollectibleFailedToCollectTutorialTriggerCondition condition(Kind::BOMB);
    condition.SetTrigger(&trigger);
    EXPECT_EQ(condition.OnWordValidated(c.result, world.player.get(), world.board.get()), c.expected)
        << c.what;
    // Asking once leaves the saved list empty, even with the letter revealed; the test that
    // follows gets its record from repeated words sent through the manager.
    EXPECT_TRUE(world.Completed().empty()) << c.what;
  }
}

TEST(BoardTutorialManager, FailedToCollectRecordsOnceAfterTheBombIsReached) {
  WordWorld world;
  // Marks the tile under the bomb that WordWorld placed. With the bomb reached, a missed word must
  // not start the failed-bomb tutorial.
  world.board->Model().Board()[0][0]->SetMarkedForReveal(true);
  // Repeated on purpose: the name must be saved, and saved once, however many of these words come
  // after it.
  for (int i = 0; i < 11; ++i) world.manager->OnWordValidated(Result::Invalid, true, "xyz");
  EXPECT_EQ(std::count(world.Completed().begin(), world.Completed().end(), "BOMB_DISSOLVE_FAILED"), 1);
  // The record was made without a step being shown, so the manager is still free.
  EXPECT_FALSE(world.manager->IsTutorialRunning());
}

TEST(BoardTutorialManager, CoinsWordWithoutCoinsCompletesAtOnce) {
  ScopedLogCapture logs;
  World world;
  auto coins = world.AddStep<CoinsWordTutorial>("_coinsWordTutorial", "CoinsWordTutorial");
  world.Init();
  // A board without collectibles, so the step has nothing to point at.
  world.board->Model().SetBoard(BoardFixtures::MakeTiles({"cat"}), nullptr);
  int completed = 0;
  // Registered before the step's Init because the completion happens inside that call; a later
  // registration would miss it.
  coins->RegisterOnCompleteAction([&completed] { ++completed; });
  coins->Init(world.board.get(), nullptr);
  // Had the step waited for a tap with no coins to show, the level would be stuck. It logs one
  // error, completes at once and switches its object off.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(logs.log->ErrorsWith(CoinsWordTutorial::kNoCollectibles), 1u);
  EXPECT_FALSE(coins->GetSceneObject().ActiveSelf());
}

TEST(BoardTutorialManager, CoinsWordThroughTheManagerFreesTheLevel) {
  FullWorld world;
  world.Init();
  world.level = BoardFixtures::LevelFromBoard(R"([["c","a","t"]])", 2);
  world.board->Model().SetBoard(BoardFixtures::MakeTiles({"cat"}), world.level);
  // The coin is laid before OnLevelInitialized, which asks the triggers once; level 2 has no
  // level-based tutorial to take the place of the coins step.
  PutItem(world, Kind::RESOURCE);
  world.manager->OnLevelInitialized(world.level.get());
  ASSERT_EQ(world.manager->CurrentStep(), Engyn::Ref<TutorialStep>(world.coins));
  // One coin on the board, one item lifted for the highlight.
  EXPECT_EQ(world.coins->LiftedCount(), 1u);
  // The tap is what completes this step: it frees the manager and records COINS_WORD.
  world.coins->ButtonClicked();
  EXPECT_FALSE(world.manager->IsTutorialRunning());
  EXPECT_EQ(world.Completed(), (std::vector<std::string>{"COINS_WORD"}));
}

TEST(BoardTutorialManager, TheBoardGoneMidStepLeavesNothingToReach) {
  FullWorld world;
  world.Init();
  world.StartLevel(1);
  ASSERT_TRUE(world.manager->IsTutorialRunning());
  // The board and the idle hints go while the step is still current, so whatever the manager or
  // the step kept of them must not be used after this.
  world.board.reset();
  world.hints.reset();
  // The arrow's delayed start and the tap after the board went.
  for (int i = 0; i < 30; ++i) world.host.Step(1.0 / 30.0);
  // The tap comes after one second of frames (30 of 1/30 s) and must still complete the step and
  // save its name with no board behind it.
  world.hint->ButtonClicked();
  // Called with no step running and no idle hint left to unlock, which must pass quietly.
  world.manager->EndCurrentStep();
  EXPECT_FALSE(world.manager->IsTutorialRunning());
  EXPECT_EQ(world.Completed(), (std::vector<std::string>{"HINT_BOOSTER"}));
}
