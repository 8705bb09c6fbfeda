#include <gtest/gtest.h>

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

TEST(RefDeathTest, AliasingTakesTheOwnerSeenAsTheTypeAndStopsDebugBuildsOnAnotherObject) {
  HeadlessHost host;
  Ref<Ranked> first = SceneObject::Create("First")->AddComponent<Ranked>();
  Ref<Ranked> second = SceneObject::Create("Second")->AddComponent<Ranked>();

  Ref<IRank> rank = Ref<IRank>::Aliasing(first.Owner(), first.Get());
  EXPECT_EQ(rank, first);
  EXPECT_EQ(rank->Rank(), 3);
  EXPECT_DEBUG_DEATH(static_cast<void>(Ref<IRank>::Aliasing(first.Owner(), second.Get())),
                     "Ref::Aliasing needs the owner itself seen as a T");
}

}  // namespace
