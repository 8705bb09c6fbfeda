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
