/*
 * Checks how ActionManager starts, holds and drops its steps, using a test step that logs its name
 * when it really runs. The first test compares the pooled and concurrent behaviours, and the
 * second has one step wait in two queues. The shared log shows the order of starts, while Count
 * shows which steps a queue still holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/ActionManager.hpp"

namespace {

// A step that logs its start and finishes when told (or at once).
class Step : public PooledAction {
 public:
  Step(std::vector<std::string>& log, std::string name, bool finishesAtOnce)
      : _log(log), _name(std::move(name)), _done(finishesAtOnce) {}
  // Needs _ran as well, so that a step made with finishesAtOnce does not look finished before it
  // was started.
  bool IsFinished() const override { return _ran && _done; }
  void Finish() { _done = true; }
  bool Ran() const { return _ran; }

 protected:
  void StartImplementation() override {
    _ran = true;
    _log.push_back(_name);
  }

 private:
  std::vector<std::string>& _log;
  std::string _name;
  bool _done;
  bool _ran = false;
};

TEST(ActionManager, PooledRunsOneAfterAnotherAndConcurrentAllTogether) {
  std::vector<std::string> log;
  ActionManager pooled(ActionManager::UpdateBehaviour::Pooled);
  auto a = std::make_shared<Step>(log, "a", true);
  auto b = std::make_shared<Step>(log, "b", true);
  auto c = std::make_shared<Step>(log, "c", false);
  auto d = std::make_shared<Step>(log, "d", true);
  for (const auto& s : {a, b, c, d}) pooled.Add(s);
  pooled.Update();
  // Those finishing at once run in the same call; the waiting one holds the rest.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  // a and b have left, while c is running and d is still unstarted.
  EXPECT_EQ(pooled.Count(), 2u);
  pooled.Update();
  EXPECT_EQ(log.size(), 3u) << "a started step is not started again";
  c->Finish();
  pooled.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(pooled.Count(), 0u);

  log.clear();
  ActionManager concurrent(ActionManager::UpdateBehaviour::Concurrent);
  auto e = std::make_shared<Step>(log, "e", false);
  auto f = std::make_shared<Step>(log, "f", true);
  auto g = std::make_shared<Step>(log, "g", false);
  for (const auto& s : {e, f, g}) concurrent.Add(s);
  concurrent.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"e", "f", "g"}));
  // All three started in one call, but only f had finished, so e and g remain.
  EXPECT_EQ(concurrent.Count(), 2u);
  g->Finish();
  concurrent.Update();
  EXPECT_EQ(concurrent.Count(), 1u);

  // A value that acts as neither mode: the queue is expected to start nothing and drop nothing.
  ActionManager other(static_cast<ActionManager::UpdateBehaviour>(2));
  auto h = std::make_shared<Step>(log, "h", true);
  other.Add(h);
  other.Update();
  EXPECT_FALSE(h->Ran());
  EXPECT_EQ(other.Count(), 1u);
}

TEST(ActionManager, AnAdditionalStarterHoldsItsStepUntilBothQueuesReachIt) {
  std::vector<std::string> log;
  ActionManager first(ActionManager::UpdateBehaviour::Pooled);
  ActionManager second(ActionManager::UpdateBehaviour::Pooled);
  auto blocker = std::make_shared<Step>(log, "blocker", false);
  auto shared = std::make_shared<Step>(log, "shared", true);
  first.Add(shared);
  second.Add(blocker);
  second.Add(shared->GetAdditionalStarter());
  // One start is the step's own, the other was added by the starter placed in the second queue.
  EXPECT_EQ(shared->_startNeeded(), 2);

  first.Update();
  // The first of two starts marks the step as started, but StartImplementation has not run yet.
  EXPECT_TRUE(shared->IsStarted());
  EXPECT_FALSE(shared->Ran()) << "the second queue has not reached it";
  EXPECT_EQ(first.Count(), 1u);
  // Finished before its queue's first update, so that one update starts and drops blocker, reaches
  // the starter and gives shared its second start.
  blocker->Finish();
  second.Update();
  EXPECT_TRUE(shared->Ran());
  EXPECT_EQ(second.Count(), 0u) << "the starter is finished with its step";
  // The step ran from the second queue, but the first one drops it only at its own update.
  first.Update();
  EXPECT_EQ(first.Count(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"blocker", "shared"}));
}

}  // namespace
