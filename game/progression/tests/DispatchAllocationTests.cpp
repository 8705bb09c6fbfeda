// A script event that no goal condition matches costs no allocation of the goals' own, however
// many goals listen: the dispatch allocates what it allocates with no listener at all.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/progression/AchievementConditionEventBased.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/tests/ProgressionTestSupport.hpp"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// malloc and free behind the replaced operators: g++ takes the pair for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The nothrow form too (a stable sort's buffer takes it), so every pointer freed here came from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace ProgressionTest;

long AllocationsOf(Lanternfold::ScriptEvents::IScriptEventProcessor& processor, const std::string& name,
                   const AttrPtr<Attr>& args) {
  processor.Process(name, args);  // the snapshots of the registrations are made once
  allocations = 0;
  counting = true;
  processor.Process(name, args);
  counting = false;
  return allocations.load();
}

class DispatchAllocations : public Fixture {};

TEST_F(DispatchAllocations, AnEventNoGoalMatchesAllocatesNothingOfTheGoals) {
  std::vector<std::shared_ptr<GoalsModel>> achievements;
  for (int a = 0; a < 30; ++a) {
    GoalsTypeModel::Goals goals;
    for (int g = 0; g < 10; ++g)
      goals.push_back(std::make_shared<GoalTypeModel>(
          std::to_string(g),
          GoalTypeModel::Conditions{
              std::make_shared<AchievementConditionEventBased>("type_" + std::to_string(a), 1000, g * 1000)},
          nullptr, nullptr));
    achievements.push_back(std::make_shared<GoalsModel>());
    achievements.back()->Init({}, std::make_shared<GoalsTypeModel>(std::move(goals)), processor, player);
  }
  player->Init(PlayerModel::InitData{});
  size_t listening = 0;
  for (const auto& achievement : achievements) listening += achievement->ListenerCount();
  ASSERT_EQ(listening, 300u);

  const std::string name = "play_multiplayer";
  const AttrPtr<Attr> args = Value(1);
  const long withGoals = AllocationsOf(*processor, name, args);
  Lanternfold::ScriptEvents::ScriptEventProcessor bare;
  EXPECT_EQ(withGoals, AllocationsOf(bare, name, args));
}

}  // namespace

#include "framework/utils/DateTime.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace {

// Daily goals on and unlocked over a fixed table.
class FixedGoals : public DailyGoalManager {
 public:
  explicit FixedGoals(std::shared_ptr<DailyGoalCollectionDataModel> data) : _data(std::move(data)) {}
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _data; }
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return true; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _data;
};

// The step the board takes for every word found, below the target and with nothing tracking it.
TEST(DailyGoalAllocations, AWordStepBelowTheTargetAllocatesNothing) {
  Engyn::HeadlessHost host;
  Lanternfold::Utils::ScopedLocalOffset zone(3600);
  struct FakeTime {
    std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(std::make_shared<Engyn::FakeClock>());
    ~FakeTime() { Engyn::Clock::Set(previous); }
  } clock;
  auto table =
      Json(R"({"global": [{"key": "unlock_level", "value": 1}, {"key": "start_time", "value": "00:00"},
      {"key": "enabled", "value": true}], "daily_goal_v2": [{"id": 4, "type": "complete_word", "require": 1000,
      "duration": 24, "enabled": true, "rewards": [{"gold": 10, "weight": 1}]}]})");
  auto manager =
      std::make_shared<FixedGoals>(std::make_shared<DailyGoalCollectionDataModel>(*table->AsDic(), ""));
  DailyGoalProgressModel goal(nullptr, manager, nullptr);
  ASSERT_TRUE(goal.DailyGoalInProgress());
  goal.IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_WORD, 1);
  allocations = 0;
  counting = true;
  for (int i = 0; i < 100; ++i)
    if (goal.DailyGoalInProgress()) goal.IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_WORD, 1);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_EQ(goal.CurrentPlayerProgress(), 101);
}

}  // namespace
