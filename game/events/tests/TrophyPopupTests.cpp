// The trophy of a finished level event, over a real stack and the shipped template: when its popup
// is wanted, that the trophy is won before it is seen, and its appearance.
#include <gtest/gtest.h>

#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/ui/EventRewardTrophyPopupController.hpp"
#include "game/events/ui/EventRewardTrophyPopupInserter.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/PopupPool.hpp"

namespace {

using Lanternfold::GUIControl::UIStackController;
using State = PopupInserter::InternalState;

// The records, the level event and the stack are shared by all inserters of a test, so a second
// visit meets what the first one left behind.
class TrophyPopup : public ScreenTest::ScreenFixture {
 protected:
  TrophyPopup() {
    // Filled before StartRoot() runs. The members declared at the end of the class are already
    // built when this body starts, so the lambdas can use the records.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerEventsModel>().ToInstance(records);
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // The aliasing constructor: the pointer leads to the stack controller but shares the
        // ownership of stack.Owner(), so the stack does not get a second, independent owner.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    levelEvent->EventTrophy = "Events/event_trophy";
  }
  // Some tests end with their popup still open. It is popped here, and two frames run before the
  // fixture's members go.
  ~TrophyPopup() override {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }

  std::shared_ptr<PlayerEventLevelsModel> Record(int32_t level, bool rewarded = false) {
    // The record is free-standing and not added to the records, so a trophy found there was put
    // there by the inserter. Its id "spring" is the level event's own.
    auto record =
        std::make_shared<PlayerEventLevelsModel>(PlayerEventModel::InitializationData{"spring", rewarded},
                                                 std::make_shared<CollectibleRemover>(), 0, level);
    return record;
  }
  std::shared_ptr<EventRewardTrophyPopupInserter> Inserter(
      const std::shared_ptr<PlayerEventLevelsModel>& record, int32_t levelCount = 10) {
    // The template reference is empty, yet the tests expect a popup, so the inserter has to find
    // the shipped template itself.
    return std::make_shared<EventRewardTrophyPopupInserter>(Engyn::Ref<EventRewardTrophyPopupController>(),
                                                            levelEvent, record, levelCount);
  }
  Engyn::Ref<EventRewardTrophyPopupController> Shown() const {
    auto top = stack->Top();
    return top ? Engyn::RefCast<EventRewardTrophyPopupController>(top->Controller)
               : Engyn::Ref<EventRewardTrophyPopupController>();
  }
  // The map's queue for one visit: its popup, if any, left with its button, until it goes idle.
  void Visit(PopupPool& pool) {
    // The loop ends with the pool's first "no more popups" signal. The limit of 600 frames keeps a
    // queue that never goes idle from hanging the test.
    int idle = 0;
    Engyn::Subscription sub = pool.OnNoMorePopups.Subscribe([&idle] { ++idle; });
    for (int frame = 0; frame < 600 && idle == 0; ++frame) {
      pool.Update();
      host.Step();
      // The button is tapped only once Settle() succeeds; otherwise the next frame tries again.
      if (auto popup = Shown(); popup && Settle()) Tap(*popup, "Panel/Ok");
    }
    // Further frames after the queue is idle, so a popup on its way out is gone before the caller
    // looks at the stack.
    host.StepFrames(30);
  }

  std::shared_ptr<PlayerEventsModel> records = std::make_shared<PlayerEventsModel>();
  std::shared_ptr<LevelEventModel> levelEvent = std::make_shared<LevelEventModel>("spring", 0, 1);
};

TEST_F(TrophyPopup, IsWantedOnceEveryLevelIsWonUntilTheRecordIsRewarded) {
  struct Case {
    const char* name;
    int32_t level, levelCount;
    bool rewarded;
    State state;
  };
  // The level is compared with the count: 9 of 10 is not ready, 10 and 11 are. The rewarded flag
  // outranks that, so 10 of 10 is DONE once rewarded. With no levels, 0 of 0 would pass the
  // comparison as well, so an event without levels must be told apart.
  for (const Case& c : {Case{"a level left", 9, 10, false, State::NOT_READY},
                        Case{"every level won", 10, 10, false, State::WAITING},
                        Case{"past the last level", 11, 10, false, State::WAITING},
                        Case{"written off by a newer event", 10, 10, true, State::DONE},
                        Case{"an event without levels", 0, 0, false, State::NOT_READY}}) {
    EXPECT_EQ(Inserter(Record(c.level, c.rewarded), c.levelCount)->State(), c.state) << c.name;
  }
}

TEST_F(TrophyPopup, ACompletedTenLevelEventShowsItOnceAndTheTrophyIsListed) {
  auto record = Record(10);
  PopupPool firstVisit;
  firstVisit.Add(Inserter(record), 1);
  auto inserter = firstVisit.Entries().front().second;
  // Started by hand and not through the pool's Update(), so the checks below run before a single
  // frame has passed.
  inserter->Start();
  // Won before it is seen: at once, before any frame of the animation.
  EXPECT_TRUE(record->Rewarded);
  EXPECT_EQ(records->Trophies(), std::vector<std::string>{"Events/event_trophy"});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(inserter->State(), State::PROCESSING);
  // The popup is already on the stack; the visit taps its button and runs the pool until it
  // reports idle.
  Visit(firstVisit);
  EXPECT_EQ(inserter->State(), State::DONE);
  EXPECT_FALSE(Shown());

  PopupPool secondVisit;
  // A new inserter remembers nothing of the first. Only the shared record, now rewarded, tells it
  // that it is done, and so no second trophy is added.
  secondVisit.Add(Inserter(record), 1);
  Visit(secondVisit);
  EXPECT_EQ(records->Trophies().size(), 1u) << "the next visit shows nothing";
}

TEST_F(TrophyPopup, TheTrophyGrowsAndFadesInAndOnlyThenItsEffectShows) {
  auto record = Record(10);
  auto inserter = Inserter(record);
  inserter->Start();
  auto popup = Shown();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->TrophyImage() && popup->TrophyEffect());
  // One frame of 0.1 seconds catches the trophy early in its animation, still faint and small,
  // with the effect switched off.
  host.StepFrames(1, 0.1f);
  auto& image = *popup->TrophyImage();
  EXPECT_TRUE(image.Enabled());
  ASSERT_TRUE(image.GetSprite());
  EXPECT_EQ(image.GetSprite()->Name(), "Events/event_trophy");
  EXPECT_LT(image.GetColor().a, 0.5f);
  EXPECT_LT(image.GetSceneObject().GetTransform().LocalScale().x, 0.65f);
  EXPECT_FALSE(popup->TrophyEffect()->ActiveSelf());

  // With these six frames 0.7 seconds have passed, enough for full alpha and scale, and only now
  // may the effect be on.
  host.StepFrames(6, 0.1f);
  EXPECT_FLOAT_EQ(image.GetColor().a, 1.f);
  EXPECT_FLOAT_EQ(image.GetSceneObject().GetTransform().LocalScale().x, 1.f);
  EXPECT_TRUE(popup->TrophyEffect()->ActiveSelf());
}

TEST_F(TrophyPopup, ATrophyThatNeverLoadsLeavesItsImageOffAndNoEffect) {
  // The inserter is given this same event object, so the name has to change before Start().
  levelEvent->EventTrophy = "Events/no_such_trophy";
  auto inserter = Inserter(Record(10));
  inserter->Start();
  auto popup = Shown();
  ASSERT_TRUE(popup);
  // A full second, longer than the 0.7 in which a loaded trophy is complete, so the missing effect
  // is not just a matter of waiting.
  host.StepFrames(10, 0.1f);
  EXPECT_FALSE(popup->TrophyImage()->Enabled());
  EXPECT_FALSE(popup->TrophyEffect()->ActiveSelf());
  // Winning the trophy does not depend on its picture: the name is recorded even though no image
  // can be shown.
  EXPECT_EQ(records->Trophies().size(), 1u) << "the trophy is won all the same";
}

}  // namespace
