// The countdown label on the headless engine's fake clock: its texts, its events around the end,
// and its refreshes once per update period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::Utils::TimeUtils;

// A label and its counter sit on one scene object, and the three counter events are written into
// one list, so the tests can compare their order as well as their number.
struct CounterTest : ScreenTest::ScreenFixture {
  CounterTest() {
    auto object = Engyn::SceneObject::Create("Timer");
    object->AddComponent<Engyn::RectTransform>();
    label = object->AddComponent<Engyn::TextLabel>();
    counter = object->AddComponent<CounterComponent>();
    counter->SetText(label);
    counter->OnTimeUpdated += [this](int64_t s) { events.push_back("updated " + std::to_string(s)); };
    counter->OnTimeUpdatedContinuous += [this](double) { events.push_back("continuous"); };
    counter->OnTimeEnded += [this] { events.push_back("ended"); };
  }
  // Ends are passed to SetUp as absolute timestamps, so each test adds its seconds to this value
  // instead of passing a bare duration.
  double Now() const { return static_cast<double>(TimeUtils::Timestamp()); }
  // Quarter-second frames: whole ticks, so the fake clock and the game time agree.
  void StepSeconds(double seconds) { host.StepFrames(static_cast<int>(seconds * 4), 0.25); }

  Ref<Engyn::TextLabel> label;
  Ref<CounterComponent> counter;
  std::vector<std::string> events;
};

TEST_F(CounterTest, TextsInTheFullAndShortForms) {
  TimeUtils::DayLocalized = "day";
  TimeUtils::DaysLocalized = "days";
  TimeUtils::HourLocalized = "h";
  TimeUtils::MinLocalized = "m";
  TimeUtils::SecLocalized = "s";
  struct Case {
    double left;
    bool cut;
    CounterComponent::DisplayType type;
    const char* text;
  };
  using D = CounterComponent::DisplayType;
  // The cut flag drops leading zero parts only: 90 s gives 01:30 instead of 00:01:30, while 3725 s
  // keeps its hour. Three days and five hours are 72 + 5 = 77 hours in the full form, which has no
  // day part.
  const Case cases[] = {
      {90, true, D::FULL, "01:30"},
      {90, false, D::FULL, "00:01:30"},
      {3 * 86400 + 5 * 3600, false, D::SHORT, "3 days 5 h"},
      {3 * 86400 + 5 * 3600, false, D::FULL, "77:00:00"},
      {3725, true, D::SHORT, "01:02:05"},  // under a day the short form is the full one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // SetUp writes the text itself, so the label can be read without stepping a frame.
    counter->SetUp(Now() + c.left, c.cut, c.type);
    EXPECT_EQ(label->Text(), c.text);
    EXPECT_TRUE(counter->IsCounting());
  }
  EXPECT_TRUE(events.empty()) << "no event on a first refresh";

  counter->BoardTimerSetUp(65);
  EXPECT_EQ(label->Text(), "01:05");
}

TEST_F(CounterTest, OneRefreshPerPeriodAndBothUpdatesBeforeTheEnd) {
  counter->SetUp(Now() + 3, true);
  EXPECT_EQ(label->Text(), "03");
  // A marker the counter would not write, so any refresh inside the first three quarter-second
  // frames shows up as a changed text.
  label->SetText("-");
  StepSeconds(0.75);
  EXPECT_EQ(label->Text(), "-") << "nothing written between refreshes";
  EXPECT_TRUE(events.empty());
  // The fourth frame completes the one-second period, and 3 - 1 leaves 02.
  StepSeconds(0.25);
  EXPECT_EQ(label->Text(), "02");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "continuous");
  // Only the prefix is compared, so the second carried by the event is left open.
  EXPECT_EQ(events[1].rfind("updated ", 0), 0u);

  // Five seconds have now run against an end at three, so the refreshes after the end are covered
  // too.
  StepSeconds(4);
  // The size is unsigned, so the indexes below would wrap round on a shorter list.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.back(), "ended");
  EXPECT_EQ(events[events.size() - 2].rfind("updated ", 0), 0u) << "whole seconds, 0 or negative";
  EXPECT_EQ(events[events.size() - 3], "continuous");
  EXPECT_EQ(std::count(events.begin(), events.end(), "ended"), 1);
  EXPECT_FALSE(counter->IsCounting());
  const std::string last = label->Text();
  StepSeconds(2);
  EXPECT_EQ(label->Text(), last) << "the last text stays";
  EXPECT_EQ(std::count(events.begin(), events.end(), "ended"), 1);
}

TEST_F(CounterTest, DisabledItStopsAndEnabledAfterTheEndItRaisesNothing) {
  counter->SetUp(Now() + 2);
  counter->GetSceneObject().SetActive(false);
  EXPECT_FALSE(counter->IsCounting());
  // The end at two seconds passes while the object is inactive, and activating it later does not
  // make up for the missed event.
  StepSeconds(3);
  counter->GetSceneObject().SetActive(true);
  StepSeconds(2);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(counter->IsCounting());

  // Enabled with time left it counts on from the same end.
  counter->SetUp(Now() + 5);
  counter->GetSceneObject().SetActive(false);
  counter->GetSceneObject().SetActive(true);
  EXPECT_TRUE(counter->IsCounting());

  // An end already passed: the negative remainder is written once, nothing counts.
  counter->Stop();
  // The end lies five seconds back, and the text keeps the sign in front of the two-digit form.
  counter->SetUp(Now() - 5, true);
  EXPECT_EQ(label->Text(), "-05");
  EXPECT_FALSE(counter->IsCounting());
  StepSeconds(2);
  EXPECT_TRUE(events.empty());

  counter->SetColor(Engyn::Color::red());
  EXPECT_EQ(label->GetColor(), Engyn::Color::red());
}

}  // namespace
