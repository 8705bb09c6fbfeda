/*
 * Checks small scene components against a headless host, with time moving on when a test steps
 * frames. Effects are cloned from a template under a parent, pass through the modifiers on that
 * parent and may get a countdown that destroys them. The remaining tests give objects a known
 * rectangle or parent, run a scaler or swaper on them, and read the resulting transform. A Ref
 * that turns false is how these tests see that an object was destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/ui/AutoDestroy.hpp"
#include "game/shell/ui/FxPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/IFxModifier.hpp"
#include "game/shell/ui/ObjectPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using Engyn::Vector2;
using Engyn::Vector3;

// Appends its name and the effect's name to a list shared between recorders, so the list shows the
// order of the calls. ModifyFx dereferences calls without a check, so calls must be set before an
// effect is instantiated under the same parent.
class Recorder : public Engyn::Behaviour, public IFxModifier {
  ENGYN_TYPE(Recorder, (Engyn::Behaviour))
 public:
  std::string name;
  std::vector<std::string>* calls = nullptr;
  void ModifyFx(SceneObject& fx) override { calls->push_back(name + ":" + fx.Name()); }
};

struct Helpers : ::testing::Test {
  Engyn::HeadlessHost host;
  static Ref<SceneObject> Rect(const std::string& name, Vector2 size) {
    auto o = SceneObject::Create(name);
    TransformExtension::SetSize(*o->AddComponent<Engyn::RectTransform>(), size);
    return o;
  }
  Ref<SceneObject> fxTemplate;  // a template lives while it is held
  // The template gets a local position other than zero, so a clone found at zero shows that
  // instantiation resets the position rather than copying it.
  Ref<Engyn::ParticleSystem> Effect() {
    fxTemplate = SceneObject::CreateTemplate("Fx");
    fxTemplate->GetTransform().SetLocalPosition({4, 5, 0});
    return fxTemplate->AddComponent<Engyn::ParticleSystem>();
  }
};

// Zero and an omitted lifetime both mean no expiry: those two effects outlast more than ten
// seconds of stepped time, and the zero one carries no AutoDestroy.
TEST_F(Helpers, EffectsLiveForTheirLifetimeOfGameTime) {
  auto parent = SceneObject::Create("Parent");
  const auto effect = Effect();
  auto forever = TransformFxExtension::InstantiateFx(parent->GetTransform(), effect, 0.f);
  auto kept = TransformFxExtension::InstantiateFx(parent->GetTransform(), effect);
  auto brief = TransformFxExtension::InstantiateFx(parent->GetTransform(), effect, 0.5f);
  ASSERT_TRUE(forever && kept && brief);
  EXPECT_EQ(brief->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(brief->GetTransform().LocalPosition(), Vector3::zero());
  EXPECT_FALSE(forever->GetSceneObject().GetComponent<AutoDestroy>());
  EXPECT_TRUE(brief->GetSceneObject().GetComponent<AutoDestroy>());

  // The 0.5 s effect is checked on either side of its end, at 4 x 0.1 and 6 x 0.1 s, so the result
  // does not hang on rounding at exactly 0.5.
  host.StepFrames(4, 0.1);
  EXPECT_TRUE(brief) << "0.4 s";
  host.StepFrames(2, 0.1);
  EXPECT_FALSE(brief) << "0.6 s";
  host.StepFrames(100, 0.1);
  EXPECT_TRUE(forever);
  EXPECT_TRUE(kept);
  // An empty effect reference gives an empty result, even with a lifetime set.
  EXPECT_FALSE(
      TransformFxExtension::InstantiateFx(parent->GetTransform(), Ref<Engyn::ParticleSystem>(), 1.f));
}

// Five seconds are asked for, yet one step is enough, because the object is inactive when the
// countdown starts.
TEST_F(Helpers, ACountdownOnAHiddenObjectDestroysAtOnce) {
  auto hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<AutoDestroy>()->StartCountdown(5.f);
  host.Step();
  EXPECT_FALSE(hidden);
}

// The scaler sits between two recorders, so the list also shows that a modifier of another type
// does not stop the later ones. Its scale is the smaller of 300/100 and 150/100, hence 1.5 on all
// axes.
TEST_F(Helpers, TheParentsModifiersAdjustEachEffectInTheirOrder) {
  auto parent = Rect("Parent", {300, 150});
  std::vector<std::string> calls;
  auto first = parent->AddComponent<Recorder>();
  first->name = "first";
  first->calls = &calls;
  auto scaler = parent->AddComponent<FxPreserveAspectRatioScaler>();
  scaler->SetReferenceSize({100, 100});
  auto last = parent->AddComponent<Recorder>();
  last->name = "last";
  last->calls = &calls;
  auto fx = TransformFxExtension::InstantiateFx(parent->GetTransform(), Effect());
  EXPECT_EQ(calls, (std::vector<std::string>{"first:Fx(Clone)", "last:Fx(Clone)"}));
  EXPECT_EQ(fx->GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
}

// The fitting ratio is the smaller of width/reference width and height/reference height, so
// swapping the sides of the rectangle gives the same 1.5. A reference with a zero or negative side
// falls back to 1 instead of dividing by it.
TEST_F(Helpers, ScalersKeepTheShapeAgainstTheirReference) {
  struct Case {
    Vector2 rect, reference;
    float fxScale;
  };
  for (const Case& c : std::vector<Case>{{{300, 150}, {100, 100}, 1.5f},
                                         {{150, 300}, {100, 100}, 1.5f},
                                         {{300, 150}, {0, 0}, 1.f},
                                         {{300, 150}, {100, -1}, 1.f}}) {
    auto o = Rect("Scaled", c.rect);
    auto scaler = o->AddComponent<FxPreserveAspectRatioScaler>();
    scaler->SetReferenceSize(c.reference);
    EXPECT_FLOAT_EQ(scaler->GetFxScale(), c.fxScale) << c.rect.x << " x " << c.rect.y;
  }

  using By = ObjectPreserveAspectRatioScaler::ScaleBy;
  struct ObjectCase {
    Vector2 rect, reference;
    float referenceScale;
    By by;
    float scale;
  };
  // The object scaler multiplies the ratio by the reference scale: BOTH gives 2 x 1.5 = 3, WIDTH 2
  // x 3 = 6, HEIGHT 2 x 1.5 = 3. A zero reference size or zero reference scale gives 1.
  for (const ObjectCase& c : std::vector<ObjectCase>{{{300, 150}, {100, 100}, 2.f, By::BOTH, 3.f},
                                                     {{150, 300}, {100, 100}, 2.f, By::BOTH, 3.f},
                                                     {{300, 150}, {100, 100}, 2.f, By::WIDTH, 6.f},
                                                     {{300, 150}, {100, 100}, 2.f, By::HEIGHT, 3.f},
                                                     {{300, 150}, {0, 0}, 2.f, By::BOTH, 1.f},
                                                     {{300, 150}, {100, 100}, 0.f, By::WIDTH, 1.f}}) {
    auto o = Rect("Scaled", c.rect);
    // No row expects 7, so a scaler that left the transform alone would fail, also in the fallback
    // rows.
    o->GetTransform().SetLocalScale({7, 7, 7});
    o->AddComponent<ObjectPreserveAspectRatioScaler>()->Set(c.reference, c.referenceScale, c.by);
    host.Step();
    EXPECT_EQ(o->GetTransform().LocalScale(), Vector3(c.scale, c.scale, c.scale))
        << c.rect.x << " x " << c.rect.y << " by " << static_cast<int>(c.by);
  }
}

TEST_F(Helpers, ParentSwaperGivesTheObjectBackToItsFirstFrameParent) {
  auto home = SceneObject::Create("Home");
  auto away = SceneObject::Create("Away");
  auto further = SceneObject::Create("Further");
  auto lent = SceneObject::Create("Lent", home->GetTransform());
  auto swaper = lent->AddComponent<ParentSwaper>();
  swaper->RestoreParent();  // nothing remembered before the first frame
  EXPECT_EQ(lent->GetTransform().Parent(), &home->GetTransform());
  host.Step();

  // Two swaps in a row: the second must not replace the remembered parent, or the restore would
  // end at Away instead of Home.
  swaper->SwapToParent(&away->GetTransform());
  swaper->SwapToParent(&further->GetTransform());
  EXPECT_EQ(lent->GetTransform().Parent(), &further->GetTransform());
  swaper->RestoreParent();
  EXPECT_EQ(lent->GetTransform().Parent(), &home->GetTransform());

  swaper->SwapToParent(&away->GetTransform());
  // Passing true remembers the current parent before moving. The object is under Away at this
  // point, so Away replaces Home as the place to return to.
  swaper->SwapToParent(&further->GetTransform(), true);
  swaper->RestoreParent();
  EXPECT_EQ(lent->GetTransform().Parent(), &away->GetTransform()) << "the refreshed parent";
}

}  // namespace
