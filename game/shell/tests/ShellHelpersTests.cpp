// Effects loaded from the resources under an object, and the component extensions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ComponentExtensions.hpp"
#include "game/shell/ui/UIParticleEffectLoader.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

using Engyn::Ref;

// Effects are made as children of holder, which starts without any. The log is cleared once the
// setup is done, so errors found later come from the test's own loads.
struct EffectTest : ScreenTest::ScreenFixture {
  Ref<Engyn::SceneObject> holder = Engyn::SceneObject::Create("Holder");
  EffectTest() {
    holder->AddComponent<Engyn::RectTransform>();
    host.Log().Clear();
  }
  // Returns the direct children in their order under the holder. The tests use the index as the
  // order of arrival, so [1] is the second effect that is still there.
  std::vector<Ref<Engyn::SceneObject>> Effects() const {
    std::vector<Ref<Engyn::SceneObject>> made;
    for (const auto& child : holder->GetTransform().Children())
      made.push_back(Ref<Engyn::SceneObject>(child));
    return made;
  }
};

TEST_F(EffectTest, AnEffectIsMadeAFrameLaterAndReplacesTheLastOne) {
  UIParticleEffect::Load("RewardFx", *holder);
  EXPECT_TRUE(Effects().empty()) << "loaded asynchronously";
  host.StepFrames(3);
  ASSERT_EQ(Effects().size(), 1u);
  Ref<UIParticleEffectLoader> loader = holder->GetComponent<UIParticleEffectLoader>();
  ASSERT_TRUE(loader);
  // Held across the next loads so that the test can see it turn false when its object is
  // destroyed.
  Ref<Engyn::SceneObject> first = loader->LastEffect();
  EXPECT_EQ(first, Effects()[0]);
  EXPECT_TRUE(first->ActiveSelf());

  // Two loads before either ends: the first effect goes, both new ones are made, the later kept.
  UIParticleEffect::Load("RewardFx", *holder);
  // The first effect is already remembered and gets replaced, but neither of these two has arrived
  // when the other is asked for, so neither removes the other. That leaves two children, with
  // LastEffect at the second.
  UIParticleEffect::Load("RewardFx", *holder);
  host.StepFrames(3);
  EXPECT_FALSE(first);
  ASSERT_EQ(Effects().size(), 2u);
  EXPECT_EQ(loader->LastEffect(), Effects()[1]);

  // Removes the remembered effect and leaves the other new one, so the count drops from 2 to 1.
  // Code that starts overlapping loads cannot rely on this call to clear the holder.
  UIParticleEffect::DestroyParticle(*holder);
  host.StepFrames(1);
  EXPECT_EQ(Effects().size(), 1u) << "only the one remembered goes";
  EXPECT_TRUE(host.Log().Messages(Engyn::LogType::Error).empty());
}

// Shown effects are made once each and kept: showing one again enables it and disables the
// others, a show while its load runs makes no second one, and one shown while another loads is
// disabled when it arrives.
TEST_F(EffectTest, ShownEffectsAreMadeOnceAndSwitched) {
  UIParticleEffect::Show("RewardFx", *holder);
  UIParticleEffect::Show("RewardFx", *holder);
  host.StepFrames(3);
  ASSERT_EQ(Effects().size(), 1u) << "one load for two shows";
  const Ref<Engyn::SceneObject> reward = Effects()[0];
  EXPECT_TRUE(reward->ActiveSelf());

  UIParticleEffect::Show("Prefabs_FX/fx_lake", *holder);
  EXPECT_FALSE(reward->ActiveSelf()) << "switched off at once";
  host.StepFrames(3);
  ASSERT_EQ(Effects().size(), 2u);
  const Ref<Engyn::SceneObject> lake = Effects()[1];
  EXPECT_TRUE(lake->ActiveSelf());

  // The lake effect is the active one here. Showing the first path again has to find the kept
  // object, so the count stays at 2 and just the active flags change places.
  UIParticleEffect::Show("RewardFx", *holder);
  host.StepFrames(3);
  EXPECT_EQ(Effects().size(), 2u) << "made once";
  EXPECT_TRUE(reward->ActiveSelf());
  EXPECT_FALSE(lake->ActiveSelf());

  // Shown while it loads, then another shown: it arrives disabled.
  UIParticleEffect::Show("Prefabs_FX/fx_peaks", *holder);
  // The lake effect exists already and is enabled without a load, while the peaks effect is still
  // on its way. On arrival it must respect the latest show, or two effects would be visible
  // together.
  UIParticleEffect::Show("Prefabs_FX/fx_lake", *holder);
  host.StepFrames(3);
  // The late effect is still added as a third child, so a later show of its path has an object to
  // enable.
  ASSERT_EQ(Effects().size(), 3u);
  EXPECT_FALSE(Effects()[2]->ActiveSelf());
  EXPECT_TRUE(lake->ActiveSelf());
  EXPECT_FALSE(reward->ActiveSelf());
  EXPECT_TRUE(host.Log().Messages(Engyn::LogType::Error).empty());
}

// One path named as an icon and one as missing lead to the same outcome: no child and one error
// that names the path. The whole list is compared, so a second message would fail too.
TEST_F(EffectTest, AResourceThatIsNoTemplateMakesNothingAndSaysSo) {
  for (const char* path : {"ResourceIcons/coin_icon", "NoSuchEffect"}) {
    SCOPED_TRACE(path);
    // Without this the second path would also find the error of the first.
    host.Log().Clear();
    UIParticleEffect::Load(path, *holder);
    host.StepFrames(3);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error),
              std::vector<std::string>{std::string("No effect template at ") + path});
  }
}

TEST_F(EffectTest, ComponentExtensions) {
  auto a = Engyn::SceneObject::Create("A");
  auto b = Engyn::SceneObject::Create("B");
  a->GetTransform().SetPosition({5.f, 6.f, 7.f});
  b->GetTransform().SetPosition({1.f, 2.f, 3.f});
  auto grandchild = Engyn::SceneObject::Create("C");
  // The grandchild hangs below b with a local offset, which lets the test tell a change to direct
  // children from one that goes deeper.
  grandchild->GetTransform().SetParent(&b->GetTransform(), false);
  grandchild->GetTransform().SetLocalPosition({4.f, 4.f, 4.f});
  // The holder is moved away from the origin so that local and world positions differ. For a to
  // stay at (5, 6, 7) in the world, its local position must become (-5, 6, 7).
  holder->GetTransform().SetPosition({10.f, 0.f, 0.f});
  ComponentExtensions::AddChildren(holder->GetTransform(), {a, b});
  EXPECT_EQ(a->GetTransform().Parent(), &holder->GetTransform());
  EXPECT_EQ(a->GetTransform().Position(), Engyn::Vector3(5.f, 6.f, 7.f)) << "world placement kept";
  // Children go to the world origin, not to the holder's position at x = 10. The grandchild keeps
  // its offset and follows b, ending at (4, 4, 4).
  ComponentExtensions::ResetChildPositions(holder->GetTransform());
  EXPECT_EQ(b->GetTransform().Position(), Engyn::Vector3(0.f, 0.f, 0.f));
  EXPECT_EQ(grandchild->GetTransform().Position(), Engyn::Vector3(4.f, 4.f, 4.f)) << "not recursive";
  ComponentExtensions::ResetChildPositions(holder->GetTransform(), true);
  EXPECT_EQ(grandchild->GetTransform().Position(), Engyn::Vector3(0.f, 0.f, 0.f));

  // The three setters work on the world position and leave the other axes alone: from (0, 0, 0)
  // through (1, 0, 0) and (1, 2, 0) to (1, 2, 3).
  ComponentExtensions::SetX(a->GetTransform(), 1.f);
  ComponentExtensions::SetY(a->GetTransform(), 2.f);
  ComponentExtensions::SetZ(a->GetTransform(), 3.f);
  EXPECT_EQ(a->GetTransform().Position(), Engyn::Vector3(1.f, 2.f, 3.f));

  // Checked on the grandchild, two levels down, so setting the layer on direct children alone
  // would not pass.
  ComponentExtensions::SetLayerRecursive(holder->GetTransform(), "UI");
  EXPECT_EQ(grandchild->Layer(), Engyn::Layers::UI);
  ComponentExtensions::SetLayerRecursive(holder->GetTransform(), "no such layer");
  EXPECT_EQ(grandchild->Layer(), Engyn::Layers::UI) << "an unknown name changes nothing";

  Ref<Engyn::RectTransform> rect = holder->GetComponent<Engyn::RectTransform>();
  rect->SetSizeDelta({10.f, 20.f});
  // Changes one side at a time: (10, 20) becomes (30, 20), then (30, 40).
  ComponentExtensions::SetSizeDeltaX(*rect, 30.f);
  ComponentExtensions::SetSizeDeltaY(*rect, 40.f);
  EXPECT_EQ(rect->SizeDelta(), Engyn::Vector2(30.f, 40.f));

  EXPECT_FALSE(ComponentExtensions::HasComponent<UIParticleEffectLoader>(*rect));
  // Asked through the RectTransform but added to its object, so the holder reports the component
  // as well. Asking again through the holder must give the same instance.
  Ref<UIParticleEffectLoader> added = ComponentExtensions::GetOrAddComponent<UIParticleEffectLoader>(*rect);
  EXPECT_TRUE(ComponentExtensions::HasComponent<UIParticleEffectLoader>(*holder));
  EXPECT_EQ(ComponentExtensions::GetOrAddComponent<UIParticleEffectLoader>(*holder), added) << "not a second";
}

}  // namespace
