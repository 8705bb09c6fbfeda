// The activity windows of offers and event skins: the start and end rules read from their
// parameters, and the time component that ticks over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/store/EndTimeRuleParser.hpp"
#include "game/store/Offer.hpp"
#include "game/store/StartTimeRuleParser.hpp"
#include "game/store/StatelessTimeComponent.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold;

// The JSON literals below repeat these values as 1800000000 and 1800000100, so they have to change
// together.
constexpr int64_t kStart = 1'800'000'000;
constexpr int64_t kEnd = kStart + 100;

// The server clock, set by the test, with no offset.
class FakeNow {
 public:
  // The offset is static state shared by the whole process; zeroing it makes server time equal the
  // fake clock.
  FakeNow() { Utils::TimeUtils::SetOffset(Utils::TimeSpan()); }
  void SetNow(int64_t ts) {
    _clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + ts * Engyn::Clock::TicksPerSecond);
  }

 private:
  // Must stay above _scoped, since members are initialised in declaration order and _scoped is
  // built from this clock.
  std::shared_ptr<Engyn::FakeClock> _clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock _scoped{_clock};
};

class TimeWindow : public ::testing::Test, public FakeNow {
 protected:
  static Attributes::AttrPtr<Attributes::AttrDic> Params(const std::string& json) {
    return Attributes::JsonAttrParser().ParseString(json)->AsDic();
  }
};

TEST_F(TimeWindow, StartRuleHoldsForTheOffersDurationBothEndsIncluded) {
  auto rule = StartTimeRuleParser().Parse(*Params(R"({"timestamp": 1800000000})"));
  // The fourth argument is the duration, so the rule holds from 1800000000 to 1800000100, both
  // included.
  const Offer offer("p", 1, 0, 100, 0, nullptr, nullptr);
  struct Case {
    int64_t now;
    bool holds;
  };
  for (const Case& c :
       std::vector<Case>{{kStart - 1, false}, {kStart, true}, {kStart + 100, true}, {kStart + 101, false}}) {
    SetNow(c.now);
    EXPECT_EQ(rule->Validate(offer), c.holds) << c.now;
  }
  // Far timestamps and durations do not wrap around.
  const Offer endless("p", 1, 0, INT64_MAX, 0, nullptr, nullptr);
  // One second has elapsed, well within the duration, but start plus INT64_MAX would not fit in an
  // int64_t.
  SetNow(kStart + 1);
  EXPECT_TRUE(rule->Validate(endless));
}

TEST_F(TimeWindow, ParsersReadTheirKeyAndAMissingTimestampAsZero) {
  EXPECT_EQ(StartTimeRuleParser().Key(), "start_time");
  EXPECT_EQ(EndTimeRuleParser().Key(), "end_time");
  EXPECT_EQ(StartTimeRuleParser().ParseRule(*Params(R"({"timestamp": 1800000000})"))->GetValidTimestamp(),
            kStart);
  EXPECT_EQ(EndTimeRuleParser().ParseRule(*Params(R"({"timestamp": 1800000100})"))->GetValidTimestamp(),
            kEnd);
  EXPECT_EQ(StartTimeRuleParser().ParseRule(*Params("{}"))->GetValidTimestamp(), 0);
  // A timestamp that is not a number reads as zero too.
  EXPECT_EQ(EndTimeRuleParser().ParseRule(*Params(R"({"timestamp": "soon"})"))->GetValidTimestamp(), 0);
}

TEST(TimeComponent, Callbacks) {
  FakeNow clock;
  auto SetNow = [&](int64_t ts) { clock.SetNow(ts); };
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::vector<std::string> calls;
  SetNow(kStart - 10);
  auto component = std::make_unique<StatelessTimeComponent>(
      std::make_shared<StartTimeRule>(kStart), std::make_shared<EndTimeRule>(kEnd),
      [&] { calls.push_back("active"); }, [&] { calls.push_back("inactive"); }, scheduler);
  // Construction only registers the component; its state stays NONE and no callback runs until the
  // first tick.
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items[0].mode, Utils::UpdateableTimeMode::GameTimeUnscaled);
  EXPECT_FLOAT_EQ(scheduler->items[0].interval, 1.0f);
  EXPECT_EQ(component->CurrentState(), TimeComponent::State::NONE);
  EXPECT_EQ(component->StartTimestamp(), kStart);

  // Before S: the first tick calls back inactive; then nothing until the window opens.
  scheduler->Tick();
  scheduler->Tick();
  // Two ticks but one call: callbacks follow a change of state, and leaving NONE counts as one.
  EXPECT_EQ(calls, std::vector<std::string>{"inactive"});
  SetNow(kStart - 1);
  scheduler->Tick();
  SetNow(kStart);
  // IsActive looks at the clock, so it is already true here, before the tick that updates the
  // state and calls back.
  EXPECT_TRUE(component->IsActive());
  scheduler->Tick();
  SetNow(kEnd - 1);
  scheduler->Tick();
  SetNow(kEnd);
  // The end is excluded, unlike the duration in the offer's start rule: kEnd - 1 is the last
  // active second.
  EXPECT_FALSE(component->IsActive());
  scheduler->Tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"inactive", "active", "inactive"}));
  EXPECT_EQ(component->CurrentState(), TimeComponent::State::INACTIVE);

  // Gone with its owner: out of the scheduler, and a pass that still holds it calls nothing.
  auto held = scheduler->items;
  component.reset();
  EXPECT_TRUE(scheduler->items.empty());
  SetNow(kStart);
  for (auto& item : held) item.elm->Update();
  // The clock is back inside the window, where a live component would have added a fourth call.
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimeWindow, FirstTickInsideTheWindowCallsActiveAndEitherCallbackMayBeAbsent) {
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  int active = 0;
  SetNow(kStart + 5);
  StatelessTimeComponent component(
      std::make_shared<StartTimeRule>(kStart), std::make_shared<EndTimeRule>(kEnd), [&] { ++active; }, {},
      scheduler);
  scheduler->Tick();
  EXPECT_EQ(active, 1);
  EXPECT_EQ(component.CurrentState(), TimeComponent::State::ACTIVE);
  SetNow(kEnd + 5);
  scheduler->Tick();
  // Leaving the window has no callback here, yet the state must still move to INACTIVE.
  EXPECT_EQ(active, 1);
  EXPECT_EQ(component.CurrentState(), TimeComponent::State::INACTIVE);
  // An end at or before the start never opens.
  StatelessTimeComponent empty(std::make_shared<StartTimeRule>(kStart), std::make_shared<EndTimeRule>(kStart),
                               {}, {}, scheduler);
  // With the end excluded, a window from kStart to kStart contains no second at all.
  EXPECT_FALSE(empty.IsActive(kStart));
}

// The callback destroys the component in the middle of its own tick, so the update must not touch
// its members after calling back, and the scheduler must cope with losing the item it is ticking.
TEST_F(TimeWindow, AComponentThatEndsItsOwnerInItsCallbackIsSafe) {
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  // Declared empty first so the callback can capture it by reference; the callback runs on the
  // tick, after the assignment is complete.
  std::unique_ptr<TimeComponent> component;
  SetNow(kStart);
  component = std::make_unique<TimeComponent>(
      std::make_shared<StartTimeRule>(kStart), std::make_shared<EndTimeRule>(kEnd),
      [&] { component.reset(); }, Engyn::Action<>{}, scheduler);
  scheduler->Tick();
  EXPECT_EQ(component, nullptr);
  EXPECT_TRUE(scheduler->items.empty());
}

}  // namespace
