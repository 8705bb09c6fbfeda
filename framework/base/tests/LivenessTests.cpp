// An owner's guards end with it, and a guarded routine never resumes its body once the owner
// is gone: the cases here run under the address sanitizer too, where a resumed body would read
// freed memory.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

// The life member is public so that a test can call Revoke on it directly, while guards are taken
// through Life().
struct Owner {
  const Liveness& Life() const { return life; }
  int steps = 0;
  Liveness life;
};

// Counts each resumption on its owner, waiting `seconds` after each; `frameGone` is set when
// the routine's frame is destroyed.
Engyn::Routine CountSteps(Owner* owner, std::shared_ptr<bool> frameGone, int total, float seconds) {
  // Lives in the routine's frame from the first resumption on, so its destructor reports the
  // frame's end. A body that never started never builds it. The flag is shared because the test
  // reads it after the frame is gone.
  struct Mark {
    std::shared_ptr<bool> gone;
    ~Mark() { *gone = true; }
  } mark{std::move(frameGone)};
  for (int i = 0; i < total; ++i) {
    // The step is counted before the yield: with a total of 2, two MoveNext calls count two steps
    // and the third finds the loop finished.
    ++owner->steps;
    co_yield Engyn::WaitForSeconds{seconds};
  }
}

TEST(Liveness, GuardsAndGuardedPointersEndWithTheirOwner) {
  // Held in an optional so that reset() can end the owner while the guards below stay in scope.
  std::optional<Owner> owner(std::in_place);
  const LifeGuard guard = owner->Life().Guard();
  const Guarded<Owner> back = &*owner;
  const Guarded<const Owner> backToConst(*owner);
  const Guarded<Owner> none = static_cast<Owner*>(nullptr);
  EXPECT_TRUE(guard.Alive());
  EXPECT_EQ(back.Get(), &*owner);
  EXPECT_EQ(backToConst.Get(), &*owner);
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_FALSE(LifeGuard().Alive()) << "a guard of no owner";
  owner.reset();
  EXPECT_FALSE(guard.Alive());
  EXPECT_EQ(back.Get(), nullptr);
  EXPECT_EQ(backToConst.Get(), nullptr);
  EXPECT_TRUE(back == nullptr);
}

TEST(Liveness, ACopiedOwnerHasALifeOfItsOwnAndRevokeEndsOnlyTheGuardsGivenSoFar) {
  Owner first;
  auto copy = std::make_unique<Owner>(first);
  const LifeGuard ofFirst = first.Life().Guard();
  const LifeGuard ofCopy = copy->Life().Guard();
  copy.reset();
  EXPECT_TRUE(ofFirst.Alive());
  EXPECT_FALSE(ofCopy.Alive());
  // Ends ofFirst although its owner still exists; the same owner then hands out a fresh guard that
  // is alive.
  first.life.Revoke();
  EXPECT_FALSE(ofFirst.Alive());
  EXPECT_TRUE(first.Life().Guard().Alive());
}

TEST(Liveness, AGuardedRoutineEndsWithoutResumingOnceItsOwnerIsGone) {
  struct Case {
    const char* name;
    int stepsBeforeTheOwnerGoes;
  };
  // With 0 steps the body never runs and the flag stays false. With 2 of 5 steps the body is
  // suspended at its second yield when the owner goes, and the next MoveNext must destroy it
  // there.
  for (const Case& c : {Case{"before its first step", 0}, Case{"between two steps", 2}}) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Owner>();
    auto frameGone = std::make_shared<bool>(false);
    // The body holds a bare Owner pointer; only the guard given to WhileAlive keeps it from being
    // used after owner.reset().
    Engyn::Routine routine = WhileAlive(owner->Life().Guard(), CountSteps(owner.get(), frameGone, 5, 0.5f));
    for (int i = 0; i < c.stepsBeforeTheOwnerGoes; ++i) ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(owner->steps, c.stepsBeforeTheOwnerGoes);
    owner.reset();
    EXPECT_FALSE(routine.MoveNext()) << "ended, not resumed";
    EXPECT_FALSE(routine.MoveNext());
    // A body that had started loses its frame with the end, not with the last handle.
    EXPECT_EQ(*frameGone, c.stepsBeforeTheOwnerGoes > 0);
  }
}

TEST(Liveness, AGuardedRoutineOfALiveOwnerRunsToItsEndYieldingWhatItsBodyYields) {
  Owner owner;
  auto frameGone = std::make_shared<bool>(false);
  Engyn::Routine routine = WhileAlive(owner.Life().Guard(), CountSteps(&owner, frameGone, 2, 0.25f));
  ASSERT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current().GetKind(), Engyn::YieldValue::Kind::WaitForSeconds);
  EXPECT_FLOAT_EQ(routine.Current().Seconds(), 0.25f);
  ASSERT_TRUE(routine.MoveNext());
  // The body's loop ends on this third call, and its frame goes while the routine handle is still
  // in scope.
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_EQ(owner.steps, 2);
  EXPECT_TRUE(*frameGone);
}

Engyn::Routine CountForever(int* steps) {
  // Never ends by itself, so a false MoveNext in the test below can only come from the destroyed
  // object.
  while (true) {
    ++*steps;
    co_yield nullptr;
  }
}

TEST(Liveness, ARoutineOfASceneObjectEndsWithoutResumingOnceTheObjectIsDestroyed) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> owner = Engyn::SceneObject::Create("Owner");
  int steps = 0;
  // Here the scene object itself is passed in place of a guard.
  Engyn::Routine routine = WhileAlive(owner, CountForever(&steps));
  ASSERT_TRUE(routine.MoveNext());
  ASSERT_TRUE(routine.MoveNext());
  Engyn::Destroy(owner);
  host.Step();
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_EQ(steps, 2);
}

}  // namespace
