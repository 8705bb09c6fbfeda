// The gift boxes of the shipped template: idle bounce, opening with the reward flying out, the
// outro, and hiding one box of several.
#include <gtest/gtest.h>

#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/RewardPackAnimator.hpp"
#include "game/model/ui/RewardPackController.hpp"
#include "game/model/ui/RewardSpawner.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace ScreenTest;

// Runs gift boxes made from the shipped prefab under one canvas, frame by frame, and checks what
// can be seen at which moment. The constructor starts the root before it builds the canvas; a test
// then gets its boxes from Pack and calls Init itself to give the index and the idle multiplier.
// From there the host is stepped while the test watches the skeleton's track, the reward widget
// and the completion events. Measured times are compared within one frame at 60 Hz plus a
// millisecond, because a change can be seen no earlier than the next step.
struct GiftBoxTest : ScreenFixture {
  Ref<Engyn::SceneObject> canvas;

  GiftBoxTest() {
    StartRoot();
    canvas = Engyn::SceneObject::Create("Choice");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
    canvas->AddComponent<Engyn::GraphicRaycaster>();
  }
  // Leaves the box uninitialised, so a test can add its listeners before Init. The skin is set
  // ahead of Init, which has to keep it: the opening test reads YellowBox back afterwards.
  Ref<RewardPackController> Pack(float x,
                                 RewardPackAnimator::GiftSkin skin = RewardPackAnimator::GiftSkin::BlueBox) {
    auto pack = Engyn::Instantiate(Engyn::Resources::Load<RewardPackController>("RewardPack"),
                                   &canvas->GetTransform());
    pack->GetSceneObject().GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({x, 0});
    pack->Animator()->SetSkin(skin);
    return pack;
  }
  static Ref<Engyn::SkeletonGraphic> Gift(const Ref<RewardPackController>& p) {
    return p->Animator()->GiftSkeleton();
  }
};

TEST_F(GiftBoxTest, TheWidgetShowsOnlyTheFirstResourceAndWarnsOnce) {
  auto widget =
      Engyn::Instantiate(Engyn::Resources::Load<RewardsWidgetView>("RewardsWidget"), &canvas->GetTransform());
  widget->Init(ResourcePool{{"gold", 5}, {"star", 2}, {"lives", 1}});
  widget->GetSceneObject().SetActive(true);
  host.Step();
  EXPECT_EQ(widget->RewardText()->Label()->Text(), "+5 Coins");
  EXPECT_EQ(Engyn::Resources::PathOf(*widget->RewardIcon()->GetSprite()), "ResourceIcons/coin_icon_big");
  // Two resources are dropped here but one warning is expected. The whole list is compared, so an
  // unrelated warning fails the test too.
  EXPECT_EQ(host.Log().Messages(Engyn::LogType::Warning),
            std::vector<std::string>{RewardsWidgetView::MoreThanOneResourceText});

  // A second Init on the same widget has to replace the earlier text; the label is read after a
  // frame has run.
  widget->Init(ResourcePool{{"lives", 1}});
  host.Step();
  EXPECT_EQ(widget->RewardText()->Label()->Text(), "+1 Life") << "the singular key for one";
}

TEST_F(GiftBoxTest, IdleBouncesRepeatAndDifferentMultipliersRunOutOfStep) {
  auto a = Pack(-300);
  auto b = Pack(300);
  a->Init(0, 1.f);
  b->Init(1, 2.f);
  const float d = Gift(a)->AnimationDuration(RewardPackAnimator::IdleAnimation);
  // Stops the test on a mismatch, since the expected times below are worked out from 0.6 s.
  ASSERT_FLOAT_EQ(d, 0.6f);
  std::vector<float> startsA, startsB;
  std::shared_ptr<Engyn::TrackEntry> lastA, lastB;
  const float t0 = Engyn::Time::time();
  // 240 frames make about 4 s. The next starts would come at 4.8 s for the first box and 4.2 s for
  // the second, outside the window, so the counts below can be exact.
  for (int i = 0; i < 60 * 4; ++i) {
    host.Step();
    // A new track entry marks a new bounce; the animation name could not, being the same each
    // time. Keeping the last entry in a shared pointer keeps it alive, so a later entry cannot
    // turn up at the same address and be missed.
    if (auto e = Gift(a)->Current(0); e && e != lastA) startsA.push_back(Engyn::Time::time() - t0), lastA = e;
    if (auto e = Gift(b)->Current(0); e && e != lastB) startsB.push_back(Engyn::Time::time() - t0), lastB = e;
  }
  const float frame = 1.f / 60.f + 1e-3f;
  // Each period waits d * 0.5 * multiplier, plays "idle", then waits 2d.
  ASSERT_EQ(startsA.size(), 3u);
  // The wait of 2d runs from the moment the bounce starts, so a period is 0.3 + 1.2 = 1.5 s with
  // multiplier 1: starts at 0.3, 1.8 and 3.3.
  EXPECT_NEAR(startsA[0], 0.3f, frame);
  EXPECT_NEAR(startsA[1], 1.8f, frame);
  EXPECT_NEAR(startsA[2], 3.3f, frame);
  // Multiplier 2 stretches just the first wait: 0.6 + 1.2 = 1.8 s a period, so starts at 0.6 and
  // 2.4.
  ASSERT_EQ(startsB.size(), 2u);
  EXPECT_NEAR(startsB[0], 0.6f, frame);
  EXPECT_NEAR(startsB[1], 2.4f, frame);
  EXPECT_EQ(lastA->animationName, "idle");
  EXPECT_FALSE(lastA->loop);
}

TEST_F(GiftBoxTest, OpeningRunsItsStepsAtTheirTimesAndCompletesAtTheEnd) {
  auto pack = Pack(0, RewardPackAnimator::GiftSkin::YellowBox);
  std::vector<int> completed;
  pack->OnHighlightCompleted.Add([&](int i) { completed.push_back(i); });
  pack->Init(2, 1.f);
  EXPECT_EQ(Gift(pack)->Skin(), "YellowBox");
  // Read before the opening because this marker is a child of the box. The box travels to the
  // marker's old place and carries the marker along, so reading it at the end would give another
  // point.
  const Engyn::Vector3 openAt = pack->GetSceneObject().GetTransform().Find("OpenGiftPosition")->Position();
  const Engyn::Vector3 giftScale = Gift(pack)->GetSceneObject().GetTransform().LocalScale();
  // The reward's positions move with the box: their places are taken when the opening starts.
  const Engyn::Vector3 finalAt =
      pack->GetSceneObject().GetTransform().Find("FinalRewardPosition")->Position();
  // Sets the opening going: nothing else is called before the clock starts below.
  pack->GetRewardSpawner()->SetReward(ResourcePool{{"gold", 20}});
  auto widget = pack->GetRewardSpawner()->Widget();
  ASSERT_TRUE(widget);
  EXPECT_EQ(pack->Animator()->RewardsWidget(), widget);

  // -1 stands for "not seen yet". Each moment is recorded once, on the first frame that shows it,
  // and one that is missed stays at -1 and fails its time check.
  float openedAt = -1, widgetAt = -1, topAt = -1, centreAt = -1, goneAt = -1, doneAt = -1;
  float widgetStartScale = 0, textShownAtStart = true;
  const float t0 = Engyn::Time::time();
  for (int i = 0; i < 60 * 3 && doneAt < 0; ++i) {
    host.Step();
    const float t = Engyn::Time::time() - t0;
    auto e = Gift(pack)->Current(0);
    // The name is compared because an idle bounce can be on the same track.
    if (openedAt < 0 && e && e->animationName == RewardPackAnimator::OpenAnimation) openedAt = t;
    auto& wt = widget->GetSceneObject().GetTransform();
    if (widgetAt < 0 && widget->GetSceneObject().ActiveSelf()) {
      widgetAt = t;
      widgetStartScale = wt.LocalScale().x;
      textShownAtStart = widget->RewardText()->GetSceneObject().ActiveSelf();
    }
    // The widget's scale tells how far the flight has come: 0.3 at the start, 0.8 at the top, 1 on
    // landing. Asking for the earlier moment first keeps a scale from before the widget appeared
    // from counting as an arrival.
    if (topAt < 0 && widgetAt >= 0 && wt.LocalScale().x >= 0.8f - 1e-4f) topAt = t;
    if (centreAt < 0 && topAt >= 0 && wt.LocalScale().x >= 1.f - 1e-4f) centreAt = t;
    if (goneAt < 0 && !Gift(pack)->GetSceneObject().ActiveSelf()) goneAt = t;
    if (doneAt < 0 && !completed.empty()) doneAt = t;
  }
  const float frame = 1.f / 60.f + 1e-3f;
  EXPECT_NEAR(openedAt, 0.4f, frame) << "0.2 s wait, 0.2 s move";
  EXPECT_NEAR(widgetAt, 0.9f, frame) << "then 0.5 s";
  EXPECT_NEAR(widgetStartScale, 0.3f, 1e-4f);
  EXPECT_FALSE(textShownAtStart);
  EXPECT_NEAR(topAt, 1.35f, frame) << "0.05 s, then 0.4 s up";
  EXPECT_NEAR(centreAt, 1.75f, frame) << "0.4 s back";
  EXPECT_NEAR(goneAt, 1.95f, frame) << "0.2 s fade";
  EXPECT_NEAR(doneAt, 1.95f, frame);
  // One completion, carrying the index that was given to Init.
  EXPECT_EQ(completed, std::vector<int>{2});
  const Engyn::Vector3 boxAt = pack->GetSceneObject().GetTransform().Position();
  EXPECT_NEAR(boxAt.x, openAt.x, 1e-3f);
  EXPECT_NEAR(boxAt.y, openAt.y, 1e-3f);
  // Scale and colour can still be read although the gift object is inactive by now; they keep the
  // values the animation ended with.
  EXPECT_NEAR(Gift(pack)->GetSceneObject().GetTransform().LocalScale().x, giftScale.x * 1.5f, 1e-4f);
  EXPECT_NEAR(Gift(pack)->GetColor().a, 0.f, 1e-4f);
  EXPECT_TRUE(widget->RewardText()->GetSceneObject().ActiveSelf()) << "the text shows when it lands";
  ASSERT_TRUE(widget->CurrentFx()) << "the landing effect";
  EXPECT_TRUE(widget->CurrentFx()->IsPlaying());
  // The reward lands where the marker stood before the box moved, not where the marker is now.
  EXPECT_NEAR(widget->GetSceneObject().GetTransform().Position().y, finalAt.y, 1e-3f);

  widget->Hide();
  EXPECT_FALSE(widget->CurrentFx()->GetSceneObject().ActiveSelf());
}

TEST_F(GiftBoxTest, ABoxWithoutAGraphicCompletesAtOnceAndTheSelectButtonReportsItsIndex) {
  auto o = Engyn::SceneObject::Create("Bare", canvas->GetTransform());
  o->AddComponent<Engyn::RectTransform>();
  auto animator = o->AddComponent<RewardPackAnimator>();
  int completions = 0;
  animator->OnHighlightCompleted.Add([&] { ++completions; });
  animator->Init(1.f);
  animator->PlayIdle();
  EXPECT_FALSE(animator->Animation()) << "no idle without a graphic";
  // No frame is stepped between this call and the check, so the completion has to be raised inside
  // PlayHighlight itself.
  animator->PlayHighlight();
  EXPECT_EQ(completions, 1);

  auto pack = Pack(0);
  std::vector<int> selected;
  pack->OnSelected.Add([&](int i) { selected.push_back(i); });
  pack->Init(4, 1.f);
  pack->Init(5, 1.f);  // a second Init replaces the listener
  host.Step();
  Tap(*pack, "");
  // The exact list shows that index 4 is gone and that one tap is reported once, not once per
  // Init.
  EXPECT_EQ(selected, std::vector<int>{5});
}

TEST_F(GiftBoxTest, TheOutroFadesTheBoxAndPutsItAway) {
  auto pack = Pack(0);
  pack->Init(0, 1.f);
  pack->DoHide();
  // The end of the outro is the gift object going inactive; by then its alpha has to be down to
  // zero.
  const float waited = TimeUntil([&] { return !Gift(pack)->GetSceneObject().ActiveSelf(); }, 120);
  EXPECT_NEAR(waited, 0.2f, 1.f / 60.f + 1e-3f);
  EXPECT_NEAR(Gift(pack)->GetColor().a, 0.f, 1e-4f);
}

// The engine hands every box the same skeleton data: hiding one box lets go of its own
// references only.
TEST_F(GiftBoxTest, HidingOneOfThreeBoxesLeavesTheOthersDrawing) {
  std::vector<Ref<RewardPackController>> packs = {Pack(-350), Pack(0), Pack(350)};
  // Multipliers 1, 2 and 3 give the three boxes different idle waits.
  for (int i = 0; i < 3; ++i) packs[static_cast<size_t>(i)]->Init(i, 1.f + static_cast<float>(i));
  host.Step();
  // The rest of the test depends on this sharing: with separate data, hiding one box could not
  // disturb another.
  ASSERT_EQ(Gift(packs[0])->Data(), Gift(packs[2])->Data());
  // Hide, unlike DoHide, plays no fade; the box has let go of its skeleton by the next frame.
  packs[1]->Hide();
  host.Step();
  EXPECT_FALSE(Gift(packs[1])->IsValid());
  EXPECT_TRUE(Gift(packs[0])->IsValid());
  EXPECT_TRUE(Gift(packs[2])->IsValid());
  EXPECT_TRUE(Gift(packs[0])->MainTexture());
  int drawn = 0;
  // Counts what really reaches the draw list. A command may have no source, and one without
  // vertices draws nothing, so both are passed over.
  for (const auto& command : host.GetDrawList().commands)
    if (command.source && command.source->GetSceneObject().Name() == "Gift" && command.vertexCount > 0)
      ++drawn;
  EXPECT_EQ(drawn, 2);
  // The middle box gave up its share earlier, so these two are the last users. No frame is stepped
  // before the check: the data has to be freed within the second call.
  packs[0]->Hide();
  packs[2]->Hide();
  EXPECT_FALSE(Engyn::SkeletonData::IsLoaded(RewardPackAnimator::SkeletonDataPath))
      << "freed with its last user";
}

}  // namespace
