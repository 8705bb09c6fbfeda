/*
 * Exercises the quiz event's data side without any UI: the list shuffle, the reading of its table,
 * the question and bucket collections, the play of one schedule and the saved section. Tests that
 * need a whole feature build a TriviaRoot, call Configure with a table and then Load, and only
 * after that does the schedule run and hand out cursors. A cursor is a seed and an index per
 * difficulty: the seed fixes a question order through ListExtensions::Shuffle, and the index walks
 * along it. The smaller tests drive one collection, model or storage manager directly with inline
 * JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/features/ListExtensions.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/tests/TriviaTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using namespace TriviaTest;
using FeatureTest::Json;
using FeatureTest::ScopedClock;
using FeatureTest::ScopedLogCapture;

namespace {

// The fixture table with one global replaced (JSON text), or removed (empty text).
AttrPtr<AttrDic> WithGlobal(const std::string& key, const std::string& value) {
  // Filters the rows into a new list and appends the replacement last, so a replaced global moves
  // to the end of the table. The value is pasted in as raw JSON: a string needs its own quotes,
  // and a list is written as "[]".
  auto table = FixtureTable();
  auto globals = table->Get("globals")->AsList();
  auto kept = MakeAttr<AttrList>();
  // Copying the rows to keep avoids changing the list while it is being walked, and drops every
  // row with that key if there were several.
  for (const auto& row : *globals)
    if (row->AsDic()->GetValue("key")->ToString() != key) kept->Add(row);
  if (!value.empty()) kept->Add(Json(R"({"key": ")" + key + R"(", "value": )" + value + "}"));
  table->Set("globals", kept);
  return table;
}

// The fixture table whose schedule row has one key replaced.
AttrPtr<AttrDic> WithRowKey(const std::string& key, const std::string& value) {
  // Edits the first schedule row in place. The value is JSON text here too, but empty text does
  // not mean removal as it does in WithGlobal.
  auto table = FixtureTable();
  table->Get("schedule")->AsList()->Get(0)->AsDic()->Set(key, Json(value));
  return table;
}

// Gives the whole node as one string, so a comparison covers key order and number format as well
// as the values.
std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

// Answers the scripted draws in turn, recording what was asked.
struct ScriptedRandom {
  // Stands in for a random generator wherever Shuffle accepts one, since Next(min, max) is the
  // call Shuffle makes on it.
  explicit ScriptedRandom(std::vector<int32_t> scripted) : answers(std::move(scripted)) {}
  std::vector<int32_t> answers;
  std::vector<std::pair<int32_t, int32_t>> asked;
  // The request is recorded first, so the answer's place is the number of requests minus one: the
  // first call reads answers[0]. One draw more than was scripted makes at() throw, which fails the
  // test instead of reading past the end.
  int32_t Next(int32_t min, int32_t max) {
    asked.emplace_back(min, max);
    const int32_t answer = answers.at(asked.size() - 1);
    return answer;
  }
};

// Collects the level ids in play order. Each pointer is followed without a check, so the run must
// hold no null question.
std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<TriviaLevelModel>>& run) {
  std::vector<int32_t> ids;
  for (const auto& q : run) ids.push_back(q->Level());
  return ids;
}

}  // namespace

TEST(TriviaListShuffle, AScriptedGeneratorSwapsOnAVectorAndASpanAndOneElementIsNeverDrawn) {
  // Two elements need one draw, asked as (0, 2) with the upper bound exclusive. The answer 1
  // exchanges slots 0 and 1, turning a, b into b, a.
  ScriptedRandom first({1});
  std::vector<std::string> list{"a", "b"};
  ListExtensions::Shuffle(list, first);
  EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(first.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));

  ScriptedRandom second({1});
  std::string letters[] = {"a", "b"};
  ListExtensions::Shuffle(std::span<std::string>(letters), second);
  EXPECT_EQ(letters[0], "b");
  EXPECT_EQ(letters[1], "a");

  // With an empty script any draw would throw, so this also proves that a single element is left
  // alone without asking.
  ScriptedRandom none({});
  std::vector<int> one{42};
  ListExtensions::Shuffle(one, none);
  EXPECT_EQ(one, std::vector<int>{42});
  EXPECT_TRUE(none.asked.empty());
}

TEST(TriviaListShuffle, TheSeededFormsAgreeAndKeepTheirGoldenOrder) {
  // A shipped wheel's letters: the order a seed gives is stored in saves and content, never to change.
  const std::vector<char32_t> wheel{U'M', U'O', U'S', U'S', U'G', U'L', U'Y', U'P', U'H'};
  // Shuffle works in place, so each form needs its own copy of the same starting order.
  auto byVector = wheel, bySpan = wheel;
  ListExtensions::Shuffle(byVector, 1234);
  ListExtensions::Shuffle(std::span<char32_t>(bySpan), 1234);
  EXPECT_EQ(byVector, bySpan);
  // An explicit generator with the same seed must take the same path as the overloads that receive
  // the number.
  Utils::SeededRandom random(1234);
  auto byGenerator = wheel;
  ListExtensions::Shuffle(byGenerator, random);
  EXPECT_EQ(byVector, byGenerator);
  // Agreement between the forms would still hold if all of them changed together; only this
  // literal notices a change in the generator or in the order of the swaps.
  EXPECT_EQ(std::u32string(byVector.begin(), byVector.end()), U"YLSGPSOMH");
}

TEST(TriviaConfig, TheFixtureLoadsTheListedTabsOnlyAndItsGlobals) {
  // The capture is opened before Configure runs, so errors logged while the table is read are
  // counted.
  ScopedLogCapture log;
  TriviaRoot root;
  root.Configure();
  auto model = root.Model();
  ASSERT_TRUE(model->GetBucketCollection("buckets_en"));
  EXPECT_EQ(model->GetBucketCollection("buckets_en")->Count(), 3);
  // Asking for a collection that was not loaded gives null, not an error.
  EXPECT_FALSE(model->GetBucketCollection("buckets_not_a_tab"));
  EXPECT_FALSE(model->GetLevelsCollection("questions_unlisted")) << "a tab not listed is not loaded";
  ASSERT_TRUE(model->GetLevelsCollection("questions_en"));
  // The 14 questions are 8 of difficulty 1 and 6 of difficulty 2; later tests rely on those sizes
  // when they run past the end of an order.
  EXPECT_EQ(model->GetLevelsCollection("questions_en")->Count(), 14);
  EXPECT_EQ(model->FeatureMilestoneDataCollection->Count(), 2);
  EXPECT_EQ(model->AllowedLanguages, (std::set<std::string>{"en", "fr"}));
  EXPECT_EQ(model->TimeLeftRedSeconds, 10) << "absent: the default";
  EXPECT_EQ(model->TimeLeftWarningSfxSeconds, 7);
  EXPECT_TRUE(log.Errors().empty()) << "a listed name without a tab is skipped silently";

  auto bucket = model->GetBucketCollection("buckets_en")->GetBucket(1);
  EXPECT_EQ(bucket->Id, "bucket_two");
  EXPECT_EQ(bucket->BoardBackground, "world_002_stage_01");
  EXPECT_EQ(bucket->LevelDifficulties, (std::vector<int32_t>{1, 2, 1, 2}));
  // A bucket without a background reads as an empty string, while an index past the last bucket, 3
  // of 0 to 2, gives null.
  EXPECT_EQ(model->GetBucketCollection("buckets_en")->GetBucket(0)->BoardBackground, "");
  EXPECT_FALSE(model->GetBucketCollection("buckets_en")->GetBucket(3));
}

TEST(TriviaConfig, TheConfigurationParseHandsOverTheTable) {
  TriviaRoot root;
  auto parser =
      std::make_shared<ConfigParser>(std::make_shared<ConfigModel>(), nullptr, nullptr, nullptr, nullptr);
  // The parser receives every feature bound in the container, and each one is given the table
  // filed under its own name.
  parser->SetFeatures(root.container.ResolveList<IFeature>());
  // A document without the event's table parses without an error and leaves the feature inactive,
  // so a later document can still switch it on.
  parser->Parse(Json(R"({"other": {}})"));
  EXPECT_FALSE(root.Feature()->IsActive()) << "without its table the event never runs";
  parser->Parse(Json(R"({"feature_trivia": )" + FixtureText() + "}"));
  EXPECT_TRUE(root.Feature()->IsUnlocked());
  EXPECT_TRUE(root.Model()->GetLevelsCollection("questions_en"));
  EXPECT_EQ(root.container.Resolve<TriviaTutorialComponent>()->FeatureTutorialModel()->TutorialMainTitleTid(),
            "tid_trivia_tutorial");
}

TEST(TriviaConfig, DefaultsAReparseThatReplacesAndTheRequiredKeys) {
  TriviaRoot root;
  // Empty text removes the row, so the value falls from the fixture's 7 to the default 5.
  root.Configure(WithGlobal("time_left_warning_sfx_seconds", ""));
  EXPECT_EQ(root.Model()->TimeLeftWarningSfxSeconds, 5);

  // The same table object is parsed twice, with a different table in between. The middle parse
  // loads questions_en and empties the languages, so leftovers of either would show in the checks
  // that follow.
  auto second = WithGlobal("levels_to_load", R"(["questions_unlisted"])");
  root.Configure(second);
  root.Configure(WithGlobal("allowed_languages", "[]"));
  root.Configure(second);
  EXPECT_FALSE(root.Model()->GetLevelsCollection("questions_en")) << "a reparse replaces the collections";
  EXPECT_TRUE(root.Model()->GetLevelsCollection("questions_unlisted"));
  EXPECT_EQ(root.Model()->AllowedLanguages, (std::set<std::string>{"en", "fr"}));

  // Unlike the time values, the list of languages has no default: an empty list is accepted, an
  // absent one throws.
  EXPECT_THROW(root.Configure(WithGlobal("allowed_languages", "")), Engyn::KeyNotFoundError);
  auto noMilestones = FixtureTable();
  noMilestones->Remove("milestones");
  EXPECT_THROW(root.Configure(noMilestones), Engyn::KeyNotFoundError);
  // A tab listed twice is refused with an exception, whereas a listed name that has no tab is only
  // skipped.
  EXPECT_THROW(root.Configure(WithGlobal("buckets_to_load", R"(["buckets_en", "buckets_en"])")),
               Engyn::ArgumentError);
}

TEST(TriviaConfig, UnlockedOnlyInTheAllowedLanguages) {
  struct Case {
    const char* allowed;
    const char* language;
    bool unlocked;
  };
  // An empty list means no restriction, so "de" is let in by the first case and kept out by the
  // third.
  for (const Case& c :
       {Case{"[]", "de", true}, Case{R"(["en", "fr"])", "fr", true}, Case{R"(["en", "fr"])", "de", false}}) {
    TriviaRoot root;
    root.language->Language = c.language;
    root.Configure(WithGlobal("allowed_languages", c.allowed));
    // The language decides only whether the feature is unlocked; it stays active in all three
    // cases.
    EXPECT_TRUE(root.Feature()->IsActive());
    EXPECT_EQ(root.Feature()->IsUnlocked(), c.unlocked) << c.allowed << " " << c.language;
  }
}

TEST(TriviaQuestions, ATabGivesQuestionsInFirstSeenDifficultyOrder) {
  TriviaLevelModelCollection questions(FixtureTable()->Get("questions_en"));
  EXPECT_EQ(questions.GetDifficulties(), (std::vector<int32_t>{1, 2}));
  // Before any shuffle the order of a difficulty is the order of its rows.
  EXPECT_EQ(*questions.IdsOf(1), (std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108}));
  std::shared_ptr<TriviaLevelModel> q;
  // The arguments are the difficulty and a place in that difficulty's order, so (2, 1) is the
  // second question of difficulty 2. Level() then gives its id, 202, not a position.
  ASSERT_TRUE(questions.TryGetLevel(2, 1, q));
  EXPECT_EQ(q->Level(), 202);
  EXPECT_EQ(q->Difficulty, 2);
  EXPECT_EQ(q->QuestionTid, "tid_question_202");
  EXPECT_EQ(q->Time(), 40);
  EXPECT_EQ(q->LevelModelIndex(), 3) << "the row's place in the tab";
  EXPECT_EQ(q->SharedData()->Type, LevelType::TRIVIA);
  // Difficulty 2 has six questions, so its last valid place is 5. A known difficulty does not fall
  // back when the place is too high.
  EXPECT_FALSE(questions.TryGetLevel(2, 6, q)) << "past the end of the order";
  ASSERT_TRUE(questions.TryGetLevel(7, 0, q)) << "an unknown difficulty falls back to difficulty 1";
  EXPECT_EQ(q->Difficulty, 1);

  TriviaLevelModelCollection noEasy(FixtureTable()->Get("questions_no_easy"));
  EXPECT_FALSE(noEasy.TryGetLevel(7, 0, q)) << "without difficulty 1 there is nothing to fall back on";
  // The pointer still held the question from the fallback above; a failed lookup clears it, so
  // callers cannot go on with an old one.
  EXPECT_FALSE(q);

  // Ids must be unique over the whole tab, not just within a difficulty: 5 appears under 1 and
  // under 2 and is still refused.
  auto twice =
      Json(R"({"a": {"level_id": 5, "trivia_difficulty": 1}, "b": {"level_id": 5, "trivia_difficulty": 2}})");
  EXPECT_THROW(TriviaLevelModelCollection{twice}, Engyn::ArgumentError);
  EXPECT_THROW(TriviaLevelModelCollection{Json(R"([{"level_id": 5}, {"level_id": 5}])")},
               Engyn::ArgumentError);
}

TEST(TriviaQuestions, TabsOfTheOtherKindReadTheSame) {
  // A tab may be a list or a dictionary. Difficulties keep the order in which they first appear,
  // here 2 before 1, and are not sorted.
  TriviaLevelModelCollection listed(
      Json(R"([{"level_id": 7, "trivia_difficulty": 2}, {"level_id": 3, "trivia_difficulty": 1}])"));
  EXPECT_EQ(listed.GetDifficulties(), (std::vector<int32_t>{2, 1}));
  std::shared_ptr<TriviaLevelModel> q;
  ASSERT_TRUE(listed.TryGetLevel(1, 0, q));
  EXPECT_EQ(q->LevelModelIndex(), 1);
  // In a dictionary tab a bucket's index comes from its place in the text, so the keys "x" and "y"
  // play no part in looking one up.
  auto buckets = TriviaBucketCollectionParser().Parse(Json(
      R"({"x": {"id": "first", "level_difficulties": [2]}, "y": {"id": "second", "level_difficulties": 4}})"));
  ASSERT_EQ(buckets->Count(), 2);
  EXPECT_EQ(buckets->GetBucket(1)->Id, "second");
  EXPECT_TRUE(buckets->GetBucket(1)->LevelDifficulties.empty()) << "a non-list reads as an empty one";
}

// Starts each test 100 seconds into a running schedule with a fresh root. The clock is declared
// before the root so that everything the root builds already reads the set time.
struct TriviaRun : ::testing::Test {
  ScopedClock clock{TriviaRoot::kStart + 100};
  TriviaRoot root;
  // The table has to be in place before Load, because loading is what starts the schedule and
  // shuffles the questions.
  void SetUp() override {
    root.Configure();
    root.Load();
  }
  // Looks the collection up on each call, since a further Configure replaces the collections and a
  // kept pointer would go on showing the old one.
  std::shared_ptr<TriviaLevelModelCollection> Questions() {
    return root.Model()->GetLevelsCollection("questions_en");
  }
};

TEST_F(TriviaRun, TheScheduleStartShufflesWithTheRowAlreadyHandedOver) {
  auto buckets = root.Buckets();
  ASSERT_TRUE(root.Schedule()->IsScheduleRunning());
  ASSERT_TRUE(buckets->FeatureMilestonesManager());
  const auto& milestones = buckets->FeatureMilestonesManager()->Milestones();
  ASSERT_EQ(milestones.size(), 2u) << "the row's milestones were there when the schedule started";
  // The row names the milestones as 2, 1, yet the manager holds the one with id 1 first.
  EXPECT_EQ(milestones[0]->Id, 1);
  const auto& cursors = root.Storage()->LevelIndexInfo();
  ASSERT_EQ(cursors.size(), 2u);
  // Both difficulties take the server time of the start as their seed and begin at index 0.
  for (const auto& [difficulty, cursor] : cursors) {
    EXPECT_EQ(cursor.Seed, static_cast<int32_t>(TriviaRoot::kStart + 100));
    EXPECT_EQ(cursor.Index, 0);
  }
  // Repeating the shuffle on the row order with the stored seed gives the collection's order. This
  // is why a save needs only a seed and an index, not the list of questions.
  std::vector<int32_t> expected{101, 102, 103, 104, 105, 106, 107, 108};
  ListExtensions::Shuffle(expected, static_cast<int32_t>(TriviaRoot::kStart + 100));
  EXPECT_EQ(*Questions()->IdsOf(1), expected);
}

TEST_F(TriviaRun, CursorsAdvanceWrapWithANewSeedAndUnknownDifficultiesFallBack) {
  auto buckets = root.Buckets();
  auto storage = root.Storage();
  // These are copies on purpose: running past the end shuffles the collection's own list, and the
  // expected values must not move with it.
  const std::vector<int32_t> ones = *Questions()->IdsOf(1), twos = *Questions()->IdsOf(2);
  // The call returns a reference to the cursor that already exists, so the 0 passed as its seed is
  // ignored and only the index changes.
  storage->GetLevelIndexForDifficulty(1, 0).Index = 4;
  std::vector<int32_t> drawn;
  for (int32_t difficulty : {1, 1, 2})
    drawn.push_back(buckets->GenerateLevelWithDifficulty(difficulty)->Level());
  // Difficulty 1 goes from index 4 to 5 and ends at 6, while difficulty 2 starts at its own 0: the
  // cursors do not disturb each other.
  EXPECT_EQ(drawn, (std::vector<int32_t>{ones[4], ones[5], twos[0]}));
  EXPECT_EQ(storage->LevelIndexInfo().at(1).Index, 6);
  EXPECT_EQ(storage->LevelIndexInfo().at(2).Index, 1);

  // Moving the clock makes the seed of the wrap, start + 150, differ from the first one, start +
  // 100.
  clock.Advance(50);
  const int32_t now = static_cast<int32_t>(TriviaRoot::kStart + 150);
  // Index 6 equals the number of difficulty 2 questions, so the next draw finds the order used up.
  storage->GetLevelIndexForDifficulty(2, 0).Index = 6;
  // The wrap shuffles the order as it stands, not the tab's row order. It then hands out place 0
  // and leaves the index at 1.
  auto reshuffled = twos;
  ListExtensions::Shuffle(reshuffled, now);
  EXPECT_EQ(buckets->GenerateLevelWithDifficulty(2)->Level(), reshuffled[0]);
  EXPECT_EQ(storage->LevelIndexInfo().at(2).Index, 1);
  EXPECT_EQ(storage->LevelIndexInfo().at(2).Seed, now);

  auto stand_in = buckets->GenerateLevelWithDifficulty(7);
  ASSERT_TRUE(stand_in);
  EXPECT_EQ(stand_in->Difficulty, 1);
  // The question comes from difficulty 1, but the progress is kept under 7, the difficulty that
  // was asked for.
  EXPECT_EQ(storage->LevelIndexInfo().at(7).Index, 1);
}

TEST_F(TriviaRun, ThreeBucketsArePlayedThenTheCountStaysAtTheEnd) {
  auto buckets = root.Buckets();
  std::vector<std::string> played;
  std::vector<int32_t> seen;
  // Only IncreaseBucketIndex moves this loop towards its end; generating a run leaves the bucket
  // index where it is.
  while (!buckets->ReachedMaxBucket()) {
    auto run = buckets->GenerateLevelsForActiveBucket();
    ASSERT_EQ(run.size(), 4u);
    std::vector<int32_t> difficulties;
    for (const auto& q : run) difficulties.push_back(q->Difficulty);
    EXPECT_EQ(difficulties, buckets->ActiveBucket()->LevelDifficulties);
    played.push_back(buckets->ActiveBucket()->Id);
    for (int32_t id : IdsOf(run)) seen.push_back(id);
    buckets->IncreaseBucketIndex();
  }
  EXPECT_EQ(played, (std::vector<std::string>{"bucket_one", "bucket_two", "bucket_three"}));
  // Sorting brings equal ids together, so adjacent_find is enough to spot a repeat among the 12
  // questions drawn.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end())
      << "no question twice before its order is used up";
  // The index already equals the count of 3, one past the last bucket. That state has no active
  // bucket and gives an empty run.
  buckets->IncreaseBucketIndex();
  buckets->IncreaseBucketIndex();
  EXPECT_EQ(buckets->BucketIndex(), 3) << "clamped at the tab's count";
  EXPECT_FALSE(buckets->ActiveBucket());
  EXPECT_TRUE(buckets->GenerateLevelsForActiveBucket().empty());
}

TEST_F(TriviaRun, LanguagesFallBackToEnAndAScheduleWithNeitherPlaysNothing) {
  ScopedLogCapture log;
  auto buckets = root.Buckets();
  // The schedule row has no entry for "it", so both ids come from its "en" entry.
  root.language->Language = "it";
  EXPECT_EQ(buckets->ActiveBucketId(), "buckets_en");
  EXPECT_EQ(buckets->ActiveLevelsId(), "questions_en");

  root.language->Language = "de";
  // "de" points at the tab without difficulty 1. Two of the bucket's four questions cannot be
  // filled, and they are left out rather than returned as null, with one error for the run.
  auto run = buckets->GenerateLevelsForActiveBucket();
  EXPECT_EQ(run.size(), 2u) << "the two easy questions have no stand-in and are left out";
  for (const auto& q : run) EXPECT_TRUE(q);
  EXPECT_EQ(log.Errors().size(), 1u);

  // Emptied so that the count at the end belongs to the next schedule alone. Its row offers only
  // "fr", which leaves "it" neither its own entry nor "en".
  log.Errors().clear();
  root.Configure(WithRowKey("levels_info", R"({"fr": {"bucket": "buckets_en", "levels": "questions_en"}})"));
  root.Restart();
  root.Load();
  root.language->Language = "it";
  EXPECT_FALSE(buckets->ActiveLevelsLanguageInfo());
  EXPECT_TRUE(buckets->GenerateLevelsForActiveBucket().empty());
  // With no bucket tab there is no count to reach, so code that loops until this turns true must
  // also stop on an empty run.
  EXPECT_FALSE(buckets->ReachedMaxBucket());
  EXPECT_EQ(log.Errors().size(), 1u) << "reported once for the schedule";
}

TEST_F(TriviaRun, AReloadKeepsTheProgressAndANewScheduleDropsIt) {
  auto storage = root.Storage();
  // Moves one cursor and the bucket index away from zero, so that keeping them can be told from
  // starting again.
  root.Buckets()->GenerateLevelWithDifficulty(1);
  root.Buckets()->IncreaseBucketIndex();
  root.Restart();
  root.Load();
  EXPECT_EQ(storage->BucketIndex(), 1);
  EXPECT_EQ(storage->LevelIndexInfo().at(1).Index, 1);

  root.Restart();
  // The id has to change between the restart and the load, because the load is where it is
  // compared with the schedule that is running.
  storage->LastScheduleHashId = 12345;  // as saved by an earlier schedule
  root.Load();
  EXPECT_EQ(storage->BucketIndex(), 0);
  EXPECT_EQ(storage->LevelIndexInfo().at(1).Index, 0) << "dropped, then made again by the start's shuffle";
  EXPECT_EQ(storage->MilestoneStorageData->MilestoneGoalClaimed, 0);
}

TEST(TriviaStorage, ASectionReadsBackAndCursorsAreWrittenUnderTheirDifficulty) {
  TriviaFeatureStorageManager storage;
  // The saved milestone_points is the same number as the bucket index, so one field serves both.
  storage.Read(*Json(R"({"trivia": {"milestone_points": 2, "milestone_goal_claimed": 1, "last_schedule_id": 9,
                                    "level_index": {"3": {"difficulty": 3, "seed": 77, "index": 5}}}})")
                    ->AsDic());
  EXPECT_EQ(storage.BucketIndex(), 2);
  EXPECT_EQ(storage.MilestoneStorageData->MilestoneGoalClaimed, 1);
  ASSERT_EQ(storage.LevelIndexInfo().size(), 1u);
  EXPECT_EQ(storage.LevelIndexInfo().at(3).Seed, 77);
  EXPECT_EQ(storage.LevelIndexInfo().at(3).Index, 5);

  storage.CleanLevelIndex();
  // A new cursor takes the given seed and starts at index 0; here its index is then moved to 3.
  storage.GetLevelIndexForDifficulty(10, 4).Index = 3;
  storage.GetLevelIndexForDifficulty(2, 8);
  EXPECT_EQ(storage.GetLevelIndexForDifficulty(2, 99).Seed, 8) << "an existing cursor keeps its seed";
  auto document = MakeAttr<AttrDic>();
  storage.Write(*document);
  // Cursors are written by number, 2 before 10, although 10 was made first and would also come
  // first as text. The last schedule id, 9, passes through unchanged.
  EXPECT_EQ(
      Text(document),
      R"({"trivia":{"milestone_goal_claimed":1,"milestone_points":2,"level_index":{"2":{"difficulty":2,"seed":8,"index":0},)"
      R"("10":{"difficulty":10,"seed":4,"index":3}},"last_schedule_id":9,"last_schedule_tutorial_id":0}})");
}

TEST(TriviaStorage, FaultyCursorsNeverFailThePlayersParse) {
  ScopedLogCapture log;
  TriviaFeatureStorageManager storage;
  // The difficulty inside an entry decides, not its key: "1" and "2" both claim 4 and so collide.
  // The bare 12 is skipped, and the negative index is corrected without an error.
  storage.Read(*Json(R"({"trivia": {"milestone_points": 4, "level_index": {
      "1": {"difficulty": 4, "seed": 1, "index": 2}, "2": {"difficulty": 4, "seed": 2, "index": 7},
      "3": 12, "5": {"difficulty": 5, "seed": 3, "index": -4}}}})")
                    ->AsDic());
  EXPECT_EQ(storage.BucketIndex(), 4);
  EXPECT_EQ(storage.LevelIndexInfo().at(4).Seed, 2) << "the later of two entries wins";
  EXPECT_EQ(storage.LevelIndexInfo().at(4).Index, 7);
  EXPECT_EQ(storage.LevelIndexInfo().at(5).Index, 0) << "a negative index counts as 0";
  EXPECT_EQ(storage.LevelIndexInfo().size(), 2u);
  EXPECT_EQ(log.Errors().size(), 2u) << "one for the duplicate, one for the malformed entry";

  // A document without the section resets the storage, so nothing of the previous player's
  // progress stays behind.
  storage.Read(*Json(R"({})")->AsDic());
  EXPECT_EQ(storage.BucketIndex(), 0);
  EXPECT_TRUE(storage.LevelIndexInfo().empty());
}

TEST(TriviaActiveEvent, ARowIsReadWholeAndMissingKeysReadEmpty) {
  TriviaFeatureActiveEventModel model;
  EXPECT_TRUE(model.LevelsInfo.empty()) << "empty before the first row";
  model.SetData(FixtureTable()->Get("schedule")->AsList()->Get(0)->AsDic());
  ASSERT_EQ(model.LevelsInfo.size(), 2u);
  EXPECT_EQ(model.LevelsInfo.at("de").LevelsConfigId, "questions_no_easy");
  EXPECT_EQ(model.CostContinue.Get("gold"), 50);
  EXPECT_EQ(model.SpinningWheelId, 4);
  EXPECT_EQ(model.RetryVideosPerQuestionAllowed, 1);
  EXPECT_TRUE(model.PlayInterstitialBetweenQuestions);
  EXPECT_EQ(model.Milestones, (std::vector<int32_t>{2, 1}));

  // The second row repeats only the cost. Whatever it leaves out goes back to empty or false
  // instead of keeping the first row's value.
  model.SetData(Json(R"({"cost_continue": {"gold": 50}})")->AsDic());
  EXPECT_EQ(model.CostContinue.Get("gold"), 50);
  EXPECT_TRUE(model.Milestones.empty());
  EXPECT_TRUE(model.LevelsInfo.empty());
  EXPECT_FALSE(model.PlayInterstitialBetweenQuestions);
}
