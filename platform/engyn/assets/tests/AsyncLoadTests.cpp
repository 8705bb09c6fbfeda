// Resources::LoadAsync: done a frame later with the asset, none and one warning when missing,
// and routines waiting on it resume in the frame it is done.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/tests/TestTypes.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;
using namespace Lanternfold::Tests;

// Swaps in a log that collects messages, so warnings can be counted. The former sink is put back
// on destruction, or later tests would log into this one.
struct AsyncLoads : testing::Test {
  HeadlessHost host;
  std::shared_ptr<CollectingLogSink> log = std::make_shared<CollectingLogSink>();
  std::shared_ptr<ILogSink> previous;
  AsyncLoads() {
    RegisterTestTypes();
    Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
    previous = Debug::SetSink(log);
  }
  ~AsyncLoads() override { Debug::SetSink(previous); }
};

TEST_F(AsyncLoads, DoneOneFrameLaterWithTheAssetOrNone) {
  auto found = Resources::LoadAsync<TextAsset>("notes");
  auto missing = Resources::LoadAsync<TextAsset>("no/such/file");
  // The file exists but is a text, so asking for a texture finds nothing and counts as missing.
  auto wrongType = Resources::LoadAsync<Texture2D>("notes");
  // Even a resource that is there is not ready in the frame of the request.
  EXPECT_FALSE(found->IsDone());
  EXPECT_EQ(found->Progress(), 0.f);
  EXPECT_FALSE(found->asset());
  host.Step();
  for (const auto* op :
       {static_cast<AsyncOperation*>(found.get()), static_cast<AsyncOperation*>(missing.get())}) {
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.f);
  }
  ASSERT_TRUE(found->asset());
  EXPECT_EQ(found->asset(), Resources::Load<TextAsset>("notes")) << "the same instance Load gives";
  EXPECT_FALSE(missing->asset());
  EXPECT_FALSE(wrongType->asset());
  EXPECT_EQ(log->Count(LogType::Error), 0u);
  // One for the missing path and one for the wrong type.
  ASSERT_EQ(log->Count(LogType::Warning), 2u) << "one per missing load";
  EXPECT_TRUE(log->Contains(LogType::Warning, "no/such/file"));
  // Further frames must not repeat the warnings.
  host.StepFrames(3);
  EXPECT_EQ(log->Count(LogType::Warning), 2u);
}

// The pointers are taken by value, so the suspended coroutine holds its own share of both.
Routine WaitFor(std::shared_ptr<AsyncResourceLoad<TextAsset>> op, std::shared_ptr<int> resumedAt) {
  co_yield op;
  *resumedAt = Time::frameCount();
}

TEST_F(AsyncLoads, ARoutineWaitingResumesInTheFrameItIsDone) {
  // The icon matters only as a component that can run the routine.
  Ref<Icon> owner = SceneObject::Create("Owner")->AddComponent<Icon>();
  host.Step();
  auto op = Resources::LoadAsync<TextAsset>("notes");
  // -1 stands for "not resumed yet", as it does in `doneAt`.
  auto resumedAt = std::make_shared<int>(-1);
  int doneAt = -1;
  op->OnCompleted(
      Action<AsyncOperation&>::Keyed(this, "done", [&](AsyncOperation&) { doneAt = Time::frameCount(); }));
  owner->StartCoroutine(WaitFor(op, resumedAt));
  // One frame more than the load needs, so a routine resuming a frame late would record another
  // number.
  host.StepFrames(2);
  // Shows that the callback ran; otherwise the next check could pass with -1 on both sides.
  EXPECT_GT(doneAt, 0);
  EXPECT_EQ(*resumedAt, doneAt);
}

}  // namespace
