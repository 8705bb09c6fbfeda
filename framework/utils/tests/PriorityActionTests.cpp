#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "framework/utils/PriorityAction.hpp"
#include "framework/utils/PriorityQueue.hpp"

namespace {

using namespace Lanternfold::Utils;

std::vector<std::string> Values(const PriorityQueue<int, std::string>& q) {
  return {q.begin(), q.end()};
}

TEST(PriorityQueueTest, HighestPriorityFirstAndOldestFirstWithinOne) {
  PriorityQueue<int, std::string> q;
  q.Add(0, "a");
  q.Add(INT_MAX, "b");
  q.Add(-1000, "c");
  q.Add(0, "d");
  q.Add(INT_MAX, "a");
  EXPECT_EQ(Values(q), (std::vector<std::string>{"b", "a", "a", "d", "c"}));
  EXPECT_EQ(q.Count(), 5u);

  // Removing every equal value keeps the order of the rest, and empty levels stay.
  EXPECT_TRUE(q.Remove(std::string("a")));
  EXPECT_FALSE(q.Remove(std::string("zzz")));
  EXPECT_EQ(Values(q), (std::vector<std::string>{"b", "d", "c"}));
  EXPECT_EQ(q.Remove(), "b");
  EXPECT_EQ(q.Queues().size(), 3u);  // INT_MAX is empty now, and still there
  EXPECT_EQ(q.Remove(), "d");        // the empty highest level is passed over
  EXPECT_EQ(q.Remove(), "c");
  EXPECT_EQ(q.Remove(), "");  // all empty: the default value
  EXPECT_EQ(Values(q), std::vector<std::string>{});

  // A copy owns its queues; a custom order reverses the levels.
  PriorityQueue<int, std::string> original;
  original.Add(1, "x");
  auto copy = original.Clone();
  copy.Add(1, "y");
  EXPECT_EQ(Values(original), std::vector<std::string>{"x"});
  PriorityQueue<int, std::string, std::greater<int>> lowestFirst;
  lowestFirst.Add(5, "five");
  lowestFirst.Add(1, "one");
  EXPECT_EQ(lowestFirst.Remove(), "one");
  copy.Dispose();
  EXPECT_EQ(copy.Count(), 0u);
}

struct PriorityActionTest : ::testing::Test {
  std::vector<std::string> log;
  Engyn::Action<> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(PriorityActionTest, RunsByPriorityThenInAdditionOrderWithDefaultsFirstPerLevel) {
  PriorityAction<> list;
  list.Add(0, Note("zero"));
  list.Add(INT_MAX, Note("max"));
  list.Add(-1000, Note("low"));
  list.Add(0, Note("zero2"));
  list.Add(0, Engyn::Action<>());  // a null entry is skipped
  list.Add([this](int p) { log.push_back("default " + std::to_string(p)); });
  list.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"default 2147483647", "max", "default 0", "zero", "zero2",
                                           "default -1000", "low"}));
}

TEST_F(PriorityActionTest, ChangesDuringARunWaitForTheNextRun) {
  PriorityAction<> list;
  list.Add(5, [&] {
    log.push_back("first");
    list.Add(1, Note("added"));
    list.Add(9, Note("added high"));
  });
  auto removed = Note("removed");
  list.Add(2, [&, removed] {
    log.push_back("remover");
    list.Remove(removed);
  });
  list.Add(1, removed);
  list.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "remover", "removed"}));
  log.clear();
  list.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"added high", "first", "remover", "added"}));
}

TEST_F(PriorityActionTest, RemovalAndDefaults) {
  PriorityAction<> list;
  auto twice = Note("twice");
  list.Add(1, twice);
  list.Add(1, twice);
  list.Add(1, Note("other"));
  EXPECT_TRUE(list.Remove(twice));  // both entries go
  Engyn::Action<int> byPriority = [this](int p) { log.push_back("d" + std::to_string(p)); };
  list.Add(byPriority);
  list.Add(byPriority);  // defaults are multicast: added twice, called twice
  list.Remove(byPriority);
  list.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"d1", "other"}));

  // A list that never had a listener calls no default; a copy does not take the defaults.
  log.clear();
  PriorityAction<> empty;
  empty.Add(byPriority);
  empty.Run();
  PriorityAction<> copy(list);
  copy.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"other"}));

  // A throwing listener ends the run.
  list.Add(0, [] { throw std::runtime_error("stop"); });
  list.Add(0, Note("after"));
  log.clear();
  EXPECT_THROW(list.Run(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"d1", "other", "d0"}));
}

}  // namespace
