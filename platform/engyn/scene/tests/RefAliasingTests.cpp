/*
 * Checks two assertions that abort the process, using death tests that run the offending statement
 * in a child process and match its error output. One builds a Ref to a second base class from an
 * owner and a pointer; the other calls engine functions from a worker thread. Each test also runs
 * the permitted form, so an assertion that fired on valid use would fail here too.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

class IRank {
 public:
  virtual ~IRank() = default;
  virtual int Rank() const = 0;
};

class Ranked : public Behaviour, public IRank {
  ENGYN_TYPE(Ranked, (Engyn::Behaviour))
 public:
  int Rank() const override { return 3; }
};

TEST(RefDeathTest, AliasingTakesTheOwnerSeenAsTheTypeAndStopsOnAnotherObject) {
  HeadlessHost host;
  Ref<Ranked> first = SceneObject::Create("First")->AddComponent<Ranked>();
  Ref<Ranked> second = SceneObject::Create("Second")->AddComponent<Ranked>();

  Ref<IRank> rank = Ref<IRank>::Aliasing(first.Owner(), first.Get());
  EXPECT_EQ(rank, first);
  EXPECT_EQ(rank->Rank(), 3);
  // In every build the tests run, with the condition, the file and the line.
  EXPECT_DEATH(static_cast<void>(Ref<IRank>::Aliasing(first.Owner(), second.Get())),
               "Ref\\.hpp:[0-9]+: assertion failed: detail::SameObject\\(owner\\.get\\(\\), ptr\\): "
               "Ref::Aliasing needs the owner itself seen as a T");
}

// The engine's entry points stop a call from another thread than the engine's.
TEST(MainThreadDeathTest, EngineEntryPointsStopACallFromAnotherThread) {
  // The threadsafe style starts the test binary afresh for each death statement instead of only
  // forking, which matters because these statements start threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        HeadlessHost host;
        std::thread([] { SceneObject::Create("FromAWorker"); }).join();
      },
      "SceneObject\\.cpp:[0-9]+: assertion failed: .*OnMainThread\\(\\): engine calls are made on the "
      "engine's own "
      "thread");
  EXPECT_DEATH(
      {
        HeadlessHost host;
        std::thread([&] { host.Step(); }).join();
      },
      "Engine\\.cpp:[0-9]+: assertion failed: .*OnMainThread");
  // Built after the death statements, so this host is not alive while they run.
  HeadlessHost host;
  SceneObject::Create("OnTheMainThread");
  host.Step();
}

}  // namespace
