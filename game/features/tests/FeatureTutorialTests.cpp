/*
 * Runs the tutorial of the demo feature over a screen stack and a tiny map: the condition that
 * says whether a tutorial is due, the step that shows it, the popup's contents and the parsing of
 * its row. The tests first fix the clock, then call Start, because the schedule state reached by
 * the manager depends on the time. The condition and the step meet in the storage: the tutorial is
 * due while LastTutorialHashId differs from LastScheduleHashId, and showing it makes the two
 * equal. The condition is evaluated when the stack changes, which is why tests push and pop a
 * popup to provoke it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/features/ui/FeatureActiveTutorialComponent.hpp"
#include "game/features/ui/FeatureShowPopupTutorialComponent.hpp"
#include "game/features/ui/FeatureTutorialController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/shell/ui/TextureLoadController.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using namespace FeatureUiTest;
using Lanternfold::GUIControl::UIViewController;

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 1767571200 + 10 * kHour;  // 2026-01-05 10:00 UTC

// Builds a bare "schedule" member without outer braces, ready to be appended to a table. The table
// already holds an empty "schedule" in front of it, so the tests depend on the later of two equal
// keys winning in the parse.
std::string Rows(int64_t start, int64_t end, int64_t preview) {
  return R"("schedule": [{"time_mode": "server", "preview_time_seconds": )" + std::to_string(preview) +
         R"(, "settings": {"timestamps": {"start_timestamp": )" + std::to_string(start) +
         R"(, "end_timestamp": )" + std::to_string(end) + "}}}]";
}

// Titles and descriptions are fixed at three; only the pictures vary, so a test can make their
// number differ from the popup's three images.
std::string Tutorial(const std::string& images) {
  return R"("tutorial": [{"tutorial_title_tid": "tid_demo_tutorial", "tutorial_titles_tid": ["t1", "t2", "t3"],)"
         R"( "tutorial_desc_tid": ["d1", "d2", "d3"], "tutorial_images": )" +
         images + "}]";
}

// The least map: a left column for the feature buttons.
constexpr const char* kMap = R"({"root": {"name": "Map", "components": [{"$type": "RectTransform"},
  {"$type": "MapViewController", "_leftButtonCanvas": "LeftButtons"}],
 "children": [{"name": "LeftButtons", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup"}]}]}})";

struct TutorialScreen : FeatureScreen {
  FeatureShowPopupTutorialComponent<DemoFeature> show;
  FeatureActiveTutorialComponent<DemoFeature> condition;

  // The flags and bindings are set before StartRoot because the binding callback reads them when
  // the root is built; a later change would have no effect on it.
  explicit TutorialScreen(bool withFeature = true) {
    bindFeature = withFeature;
    moreBindings = [](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<FeatureTest::DemoFeatureComponentSchedule>()
          .ToSingle<FeatureTest::DemoFeatureComponentSchedule>();
      // A lookup resolves to the single schedule component bound above, so asking by interface or
      // by class reaches one object.
      c.Bind<IFeatureComponent<DemoFeature>>().ToLookup<FeatureTest::DemoFeatureComponentSchedule>();
      c.Bind<IFeatureIconComponent>().ToLookup<DemoIcon>();
    };
    StartRoot();
  }
  // Configures one occurrence lasting a day from kStart, signals the load, then updates the
  // manager so that its state is current when Start returns. The minimum level 0 equals the fake
  // player's level, so the level does not lock the feature.
  void Start(int64_t previewSeconds, const std::string& images = R"(["p1", "p2", "p3"])") {
    Configure(0, Rows(kStart, kStart + kDay, previewSeconds) + ", " + Tutorial(images));
    appEvents->TriggerGameWasLoaded();
    Manager()->Update();
  }
  Engyn::Ref<MapViewController> PushMap() {
    auto map = Engyn::Instantiate(Engyn::detail::ReadTemplate(kMap, "map.tpl.json", {}))
                   ->GetComponent<MapViewController>();
    stack->Push(Engyn::Ref<UIViewController>(map), true);
    Settle();
    return map;
  }
  // A popup over the map and back: two screen changes, the map on top after the second.
  void Bounce() {
    // A popup without a model is enough here: only the stack's change events matter, not what the
    // popup shows.
    EXPECT_TRUE(FeatureTutorialController::SpawnPopup(nullptr));
    Settle();
    stack->PopImmediate();
    host.StepFrames(2);
  }
  // Gives an empty reference both for an empty stack and for a top screen of another type, so
  // tests can check it like a bool.
  Engyn::Ref<FeatureTutorialController> TopPopup() {
    auto top = stack->Top();
    return top ? Engyn::Ref<FeatureTutorialController>(
                     dynamic_cast<FeatureTutorialController*>(top->Controller.Get()))
               : Engyn::Ref<FeatureTutorialController>();
  }
};

// TEST_F builds its fixture without arguments, so leaving the feature out needs a type of its own.
struct TutorialWithoutFeature : TutorialScreen {
  TutorialWithoutFeature() : TutorialScreen(false) {}
};

// Takes one occurrence through the full cycle: due, shown, no longer due, and due again once the
// schedule id changes.
TEST_F(TutorialScreen, OncePerOccurrence) {
  FeatureTest::ScopedClock clock(kStart + kHour);
  EXPECT_EQ(storage->LastScheduleHashId, 0);
  EXPECT_EQ(storage->LastTutorialHashId, 0);
  Start(0);
  ASSERT_TRUE(Manager()->IsScheduleRunning());
  const int32_t occurrence = storage->LastScheduleHashId;
  EXPECT_NE(occurrence, 0) << "the occurrence started";

  auto map = PushMap();
  ASSERT_TRUE(map->HasFeatureIcon(Icon()));
  condition.Start();
  Bounce();
  EXPECT_TRUE(condition.Completed()) << "the map shows the running feature, its tutorial not shown";

  show.Start();
  // The mark is written by Start itself, before the popup exists, so it does not depend on the
  // popup coming up.
  EXPECT_EQ(storage->LastTutorialHashId, occurrence) << "marked at once";
  EXPECT_FALSE(TopPopup()) << "the popup waits a step";
  // The runner advances only when told. Two steps bring the popup up and finish the routine, after
  // which no routine is left running.
  runner->Step();
  runner->Step();
  ASSERT_TRUE(TopPopup());
  EXPECT_TRUE(show.Completed()) << "the popup is on top";
  EXPECT_EQ(runner->Running(), 0u);

  Settle();
  stack->PopImmediate();
  host.StepFrames(2);
  EXPECT_FALSE(condition.Completed()) << "the next evaluation on the map: shown for this occurrence";
  Bounce();
  EXPECT_FALSE(condition.Completed()) << "for the rest of it";

  // Acts as the next occurrence without moving the clock: LastTutorialHashId still holds the old
  // id, so the two differ again.
  storage->LastScheduleHashId = occurrence + 1;
  Bounce();
  EXPECT_TRUE(condition.Completed()) << "a new occurrence makes it due again";

  // Reset has to drop the subscriptions to the stack, or the count below would stay above 0 and
  // handlers would outlive their use.
  condition.Reset();
  show.Reset();
  EXPECT_EQ(stack->ActionEvent.Count(), 0u) << "both unsubscribed";
}

TEST_F(TutorialScreen, AFeatureOnlyInPreviewChangesNothing) {
  // One hour before the start, with a preview of one day: the preview opened 23 hours ago and the
  // occurrence has not begun.
  FeatureTest::ScopedClock clock(kStart - kHour);
  Start(kDay);
  ASSERT_TRUE(Manager()->IsScheduleInPreview());
  // 5 against the stored tutorial id 0 would make the tutorial due if the ids alone decided, so
  // only the preview can hold it back.
  storage->LastScheduleHashId = 5;
  condition.SetCompleted(false);
  condition.Start();
  PushMap();
  EXPECT_FALSE(condition.Completed());
  // The second half starts from the opposite value. Together they show that the evaluation leaves
  // the result untouched instead of forcing it to false.
  condition.SetCompleted(true);
  Bounce();
  EXPECT_TRUE(condition.Completed()) << "kept as it was";
}

TEST_F(TutorialScreen, ThePopupTakesTheTextsAndOnlyAMatchingListOfPictures) {
  struct Case {
    const char* name;
    const char* images;
    bool picturesLoaded;
  };
  const Case cases[] = {
      {"three pictures for three images", R"(["p1", "p2", "p3"])", true},
      {"two pictures for three images: texts only", R"(["p1", "p2"])", false},
  };
  FeatureTest::ScopedClock clock(kStart + kHour);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case configures the same root anew; the popup is closed and settled at the end of the
    // loop so that the next case starts without it.
    Start(0, c.images);
    auto model = Get<FeatureTutorialComponent<DemoFeature>>()->FeatureTutorialModel();
    ASSERT_TRUE(model);
    auto popup = FeatureTutorialController::SpawnPopup(model);
    ASSERT_TRUE(popup);
    EXPECT_EQ(TopPopup(), popup);
    auto text = [&](const std::string& path) { return KeyOf(*popup, path); };
    EXPECT_EQ(text("Panel/Title"), "tid_demo_tutorial");
    EXPECT_EQ(text("Panel/Subtitle2"), "t2");
    EXPECT_EQ(text("Panel/Description3"), "d3");
    // The first and the last image stand for the set. With two pictures for three images even the
    // first gets no loader: the list is used whole or not at all.
    for (const char* image : {"Panel/Image1", "Panel/Image3"})
      EXPECT_EQ(
          static_cast<bool>(
              popup->GetTransform().Find(image)->GetSceneObject().GetComponent<TextureLoadController>()),
          c.picturesLoaded)
          << image;
    // The second case runs after btn_close has already played in the first, so the test compares
    // the difference rather than a fixed number.
    const int closes = Played("btn_close");
    popup->Close();
    EXPECT_EQ(Played("btn_close"), closes + 1);
    Settle();
  }

  // Unequal counts leave the texts as they are.
  auto popup = FeatureTutorialController::SpawnPopup(nullptr);
  ASSERT_TRUE(popup);
  auto label = popup->GetTransform()
                   .Find("Panel/Subtitle1")
                   ->GetSceneObject()
                   .GetComponent<Lanternfold::Locale::LocalizedTextMesh>();
  label->SetTextKey("kept");
  // One label against no ids.
  FeatureTutorialController::SetMultipleTextTids({label}, {});
  EXPECT_EQ(KeyOf(*popup, "Panel/Subtitle1"), "kept");
}

TEST_F(TutorialScreen, AMissingTemplateNeverCompletesAndThrowsNothing) {
  FeatureTest::ScopedClock clock(kStart + kHour);
  Start(0);
  // A folder without templates makes the spawn fail. The resources root is static, so it has to be
  // put back at the end for the tests that follow.
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/no_resources");
  EXPECT_NO_THROW({
    show.Start();
    for (int i = 0; i < 3; ++i) runner->Step();
  });
  EXPECT_FALSE(show.Completed());
  EXPECT_EQ(stack->Top(), nullptr);
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
}

TEST_F(TutorialWithoutFeature, AConditionOfAnUnboundFeatureSaysSo) {
  // Capturing starts after the root is up, so the exact comparison covers only what
  // condition.Start() logs, and a second message would fail it.
  FeatureTest::ScopedLogCapture log;
  condition.Start();
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{
                "Error: DemoFeature feature not installed and a tutorial component is still looking for it"});
  EXPECT_EQ(stack->ActionEvent.Count(), 0u);
}

// Only the first row counts: in the list case the row titled "b" is ignored. The last case shows
// that the fields are read independently: the string in place of the picture list gives 0 images
// while the title "d" is still taken.
TEST(FeatureTutorialModel, TheFirstRowOfAListOrADictionary) {
  struct Case {
    const char* name;
    const char* entry;
    const char* title;
    size_t images;
  };
  const Case cases[] = {
      {"a list",
       R"([{"tutorial_title_tid": "a", "tutorial_images": ["x", "y"]}, {"tutorial_title_tid": "b"}])", "a",
       2},
      {"a dictionary", R"({"r1": {"tutorial_title_tid": "c", "tutorial_images": ["x"]}})", "c", 1},
      {"empty", R"([])", "", 0},
      {"a row that is no dictionary", R"([3])", "", 0},
      {"lists that are no lists", R"([{"tutorial_title_tid": "d", "tutorial_images": "x"}])", "d", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureTutorialModel model;
    model.SetConfig(FeatureTest::Json(c.entry));
    EXPECT_EQ(model.TutorialMainTitleTid(), c.title);
    EXPECT_EQ(model.TutorialImages().size(), c.images);
    EXPECT_TRUE(model.TidTutorialTitles().empty());
  }
}

}  // namespace
