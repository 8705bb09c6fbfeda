/*
 * Checks how the quiz event is wired together, which tracking events it sends and when its
 * tutorial may appear. The tracking tests replace the popup with a fake that only raises its open
 * event, then read what reached the fake tracker. Tracking is silent until Load and again after
 * Restart, so the order Configure, Load, play, Restart matters in each test. The tutorial tests
 * use an event that is static and shared by the whole process, and therefore compare handler
 * counts with the count found at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/features/FeatureScheduleModel.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/tests/TriviaTestSupport.hpp"
#include "game/features/ui/TriviaFeaturePopupComponent.hpp"
#include "game/features/ui/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/TriviaTrackingManager.hpp"
#include "game/features/ui/TriviaTutorialComponents.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/shell/ui/MainMenuParts.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using namespace TriviaTest;
using FeatureTest::ScopedClock;
using FeatureTest::ScopedLogCapture;

namespace {

// Opens nothing; the tracking hears the source.
class FakePopup : public Engyn::Object, public IFeaturePopupInstantiator<TriviaFeature> {
 public:
  Engyn::Event<const std::string&>& PopupOpen() override { return _open; }
  // Raises the event with the caller's source and returns an empty reference, so a caller must not
  // expect a controller from it.
  Engyn::Ref<GUIControl::UIViewController> OpenMainPopup(const std::string& source) override {
    _open.Raise(source);
    return {};
  }

 private:
  Engyn::Event<const std::string&> _open;
};

// Made before the root, which binds it.
struct WithPopup {
  // Sits in a base class of its own because bases are built in the order they are listed, before
  // any member of the derived class.
  std::shared_ptr<FakePopup> popup = std::make_shared<FakePopup>();
};

// WithPopup must stay the first base: TriviaRoot's constructor is handed the lambda that reads
// popup, which would otherwise not be constructed yet.
struct TrackingRoot : WithPopup, TriviaRoot {
  TrackingRoot()
      : TriviaRoot([this](Dependency::DependencyContainer& c) {
          c.Bind<IFeaturePopupInstantiator<TriviaFeature>>().ToInstance(popup);
        }) {}
  std::shared_ptr<TriviaTrackingManager> Tracking() { return container.Resolve<TriviaTrackingManager>(); }
  // Turns each recorded event into its name, a space and its JSON, so a single comparison covers
  // the name, the fields and their order.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const auto& e : tracker->Events)
      sent.push_back(e.Name + " " + JsonAttrSerializer().SerializeString(e.Data));
    return sent;
  }
};

}  // namespace

TEST(TriviaInstaller, EveryBaseTypeFindsTheOneInstanceAndTheComponentsComeInOrder) {
  TriviaRoot root;
  auto& c = root.container;
  auto feature = root.Feature();
  EXPECT_EQ(c.Resolve<Feature<TriviaFeature>>().get(), feature.get());
  // The cast to the interface matters: with several bases, the interface part may sit at another
  // address than the object itself.
  EXPECT_EQ(c.Resolve<IFeature>().get(), static_cast<IFeature*>(feature.get()));
  EXPECT_EQ(c.Resolve<FeatureModel<TriviaFeature>>().get(), root.Model().get());
  EXPECT_EQ(c.Resolve<FeatureStorageManager<TriviaFeature>>().get(), root.Storage().get());
  EXPECT_EQ(c.Resolve<FeatureActiveEventModel<TriviaFeature>>().get(),
            c.Resolve<TriviaFeatureActiveEventModel>().get());
  EXPECT_EQ(c.Resolve<FeatureScheduleModel<TriviaFeature>>().get(),
            c.Resolve<TriviaFeatureScheduleModel>().get());
  EXPECT_EQ(c.Resolve<FeatureTutorialComponent<TriviaFeature>>().get(),
            c.Resolve<TriviaTutorialComponent>().get());
  EXPECT_EQ(c.Resolve<FeatureIconModel<TriviaFeature>>().get(), c.Resolve<TriviaFeatureIconModel>().get());
  auto sections = c.ResolveList<IPlayerSection>();
  // Exactly one section may be bound, or the same progress would be read and written more than
  // once.
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].get(), static_cast<IPlayerSection*>(root.Storage().get()));

  auto icon = c.Resolve<TriviaFeatureSagaMapIconComponent>();
  EXPECT_EQ(c.Resolve<FeatureSagaMapIconComponent<TriviaFeature>>().get(), icon.get());
  auto icons = c.ResolveList<IFeatureIconComponent>();
  ASSERT_EQ(icons.size(), 1u) << "the map's list and the title's column share one icon";
  EXPECT_EQ(icons[0].get(), static_cast<IFeatureIconComponent*>(icon.get()));
  auto popup = c.Resolve<TriviaFeaturePopupComponent>();
  EXPECT_EQ(c.Resolve<IFeaturePopupInstantiator<TriviaFeature>>().get(),
            static_cast<IFeaturePopupInstantiator<TriviaFeature>*>(popup.get()));

  auto components = c.ResolveList<IFeatureComponent<TriviaFeature>>();
  // Stops the test here if the number is wrong, since the checks below index up to 6.
  ASSERT_EQ(components.size(), 7u);
  // These components are recognised by their dynamic type. The icon, the popup and the tracking
  // manager are compared by address instead, which also proves that the list holds the instances
  // the container hands out elsewhere.
  EXPECT_TRUE(dynamic_cast<TriviaFeatureScheduleComponent*>(components[0].get()));
  EXPECT_TRUE(dynamic_cast<TriviaFeatureActiveEventComponent*>(components[1].get()));
  EXPECT_TRUE(dynamic_cast<TriviaFeatureStorageComponent*>(components[2].get()));
  EXPECT_EQ(components[3].get(), static_cast<IFeatureComponent<TriviaFeature>*>(icon.get()));
  EXPECT_EQ(components[4].get(), static_cast<IFeatureComponent<TriviaFeature>*>(popup.get()));
  EXPECT_EQ(components[5].get(), static_cast<IFeatureComponent<TriviaFeature>*>(
                                     root.container.Resolve<TriviaTrackingManager>().get()));
  EXPECT_TRUE(dynamic_cast<TriviaTutorialComponent*>(components[6].get()));
  EXPECT_EQ(feature->ComponentCount(), 7u);
}

TEST(TriviaTracking, PayloadsCarryTheCommonFieldsOnlyBetweenLoadAndRestart) {
  ScopedClock clock(TriviaRoot::kStart - 1800);  // in the preview hour
  TrackingRoot root;
  root.Configure();
  auto tracking = root.Tracking();
  // The open event is raised, but the tracking has not yet seen the game load, so nothing is sent.
  root.popup->OpenMainPopup("before_load");
  EXPECT_TRUE(root.tracker->Events.empty()) << "nothing before the game has loaded";

  root.Load();
  ASSERT_TRUE(root.Schedule()->IsScheduleInPreview());
  root.popup->OpenMainPopup("map_button");
  // Read from the schedule instead of worked out by hand. The clock stands still, so the payload
  // must carry the same number.
  const int64_t timeLeft = root.Schedule()->RemainingScheduleSeconds();
  ASSERT_EQ(root.Sent().size(), 1u);
  EXPECT_EQ(root.Sent()[0],
            R"(trivia.main_screen_open {"trivia":{"source":"map_button","screen_status":"preview",)"
            R"("time_left":)" +
                std::to_string(timeLeft) + R"(,"milestone_points":0}})");

  // Moving the clock is not enough: the schedule changes from preview to running on its next
  // Update.
  clock.Set(TriviaRoot::kStart + 100);
  root.Schedule()->Update();
  // Dropping the popup event lets the checks below address the two new events as 0 and 1.
  root.tracker->Events.clear();
  auto buckets = root.Buckets();
  // Two steps bring the index to 2, the third bucket, so bucket_id and milestone_points both read
  // 2.
  buckets->IncreaseBucketIndex();
  buckets->IncreaseBucketIndex();
  auto run = buckets->GenerateLevelsForActiveBucket();
  ASSERT_EQ(run.size(), 4u);
  tracking->TrackQuestionsBucketCompleted(buckets->FeatureMilestonesManager()->GetCurrentMilestone().get(),
                                          buckets->BucketIndex(), run);
  tracking->TrackQuestionTimeOut(*run[0], TriviaContinueAction::WatchVideo);
  const auto& bucket = root.tracker->Events.at(0).Data->Get("trivia")->AsDic();
  EXPECT_EQ(root.tracker->Events.at(0).Name, "trivia.questions_bucket_completed");
  EXPECT_EQ(bucket->GetValue("bucket_id")->ToInt(), 2);
  EXPECT_EQ(bucket->GetValue("milestone_points")->ToInt(), 2);
  EXPECT_EQ(bucket->GetValue("milestone_id")->ToInt(), 1)
      << "reached but not claimed: still the next to claim";
  EXPECT_EQ(bucket->Get("question_ids")->AsList()->Count(), 4);
  // The ids keep the order of the run; the last of the four is compared, so a reversed or sorted
  // list would show.
  EXPECT_EQ(bucket->Get("question_ids")->AsList()->GetValue(3)->ToInt(), run[3]->Level());
  EXPECT_EQ(bucket->Get("question_difficulties")->AsList()->GetValue(0)->ToInt(), 2)
      << "bucket_three starts with 2";
  const auto& timeOut = root.tracker->Events.at(1).Data->Get("trivia")->AsDic();
  // The player's action is sent as the name of the enum value, not as its number.
  EXPECT_EQ(timeOut->GetValue("player_action")->ToString(), "WatchVideo");
  EXPECT_EQ(timeOut->GetValue("question_time")->ToLong(), run[0]->Time());
  EXPECT_FALSE(root.tracker->Events.at(1).HasDelegate);

  root.Restart();
  root.popup->OpenMainPopup("after_restart");
  // Past the restart a call with a null argument is dropped like any other, and the count stays at
  // the two earlier events.
  tracking->TrackWheelSpin(nullptr);
  EXPECT_EQ(root.tracker->Events.size(), 2u) << "nothing after a restart began";
}

TEST(TriviaTutorial, TheConditionHoldsOncePerScheduleAndTheWaitEndsWithTheComponent) {
  ScopedClock clock(TriviaRoot::kStart + 100);
  TriviaRoot root;
  root.Configure();
  root.Load();
  auto storage = root.Storage();
  // Passing the services in directly spares the test a services root; the last one is left null.
  TriviaActiveTutorialComponent::Services services{root.Feature(), root.Schedule(), storage, nullptr};
  auto& ready = TitleSideButtons::OnSideButtonReadyStatic();
  // Handlers from elsewhere may already be attached to the shared event, so the checks use the
  // difference from this number.
  const size_t before = ready.Count();
  {
    TriviaActiveTutorialComponent condition(services);
    condition.Start();
    // A second Start while waiting must not subscribe again, or one raise would reach the
    // component twice.
    condition.Start();
    EXPECT_EQ(ready.Count(), before + 1) << "waits for the side buttons, once";
    // The condition is looked at when the buttons report ready, not in Start.
    ready.Raise();
    EXPECT_TRUE(condition.Completed()) << "this schedule's tutorial was not shown yet";
    EXPECT_EQ(ready.Count(), before) << "met: no longer waiting";

    // Equal ids mean that the tutorial was already shown in this schedule, which is the one thing
    // that keeps the next component from completing.
    storage->LastTutorialHashId = storage->LastScheduleHashId;  // the popup was shown
    TriviaActiveTutorialComponent again(services);
    again.Start();
    ready.Raise();
    EXPECT_FALSE(again.Completed());
    again.Reset();
    EXPECT_EQ(ready.Count(), before) << "Reset drops the wait";
    // Starts the wait once more so that the end of the block destroys a component that still has a
    // handler attached.
    again.Start();
  }
  EXPECT_EQ(ready.Count(), before) << "a destroyed component leaves no handler";
  // Raising after the destruction would reach into a dead object if its handler had stayed.
  ready.Raise();

  // Any difference between the schedule's id and the tutorial's id makes the condition true again,
  // so adding 1 is enough.
  storage->LastScheduleHashId += 1;  // a new schedule
  TriviaActiveTutorialComponent next(services);
  next.Start();
  ready.Raise();
  EXPECT_TRUE(next.Completed());
}

TEST(TriviaTutorial, WithoutTheFeatureTheConditionLogsAndNeverCompletes) {
  ScopedLogCapture log;
  const size_t before = TitleSideButtons::OnSideButtonReadyStatic().Count();
  // Built without services, the component has to look for the feature itself and finds none.
  TriviaActiveTutorialComponent condition;
  condition.Start();
  EXPECT_EQ(
      log.Errors(),
      std::vector<std::string>{
          "Error: TriviaFeature feature not installed and a tutorial component is still looking for it"});
  // It does not subscribe at all in this case, so the raise below has nothing of this component to
  // wake.
  EXPECT_EQ(TitleSideButtons::OnSideButtonReadyStatic().Count(), before);
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  EXPECT_FALSE(condition.Completed());
}
