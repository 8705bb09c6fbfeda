/*
 * Drives a notification controller in a headless engine and checks where its notices sit, what
 * they show, how they fade and when the canvas is on. HudFixture builds the HUD object and hands
 * over the data but leaves Setup to the test, which may change the data first. Setup makes the
 * notices from the template, ShowNotification takes their slots in turn, and simulated frames run
 * their time down. The tests read the outcome from the controller's notice list, by slot number
 * and not by age.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/HUDNotification.hpp"
#include "framework/gui/HUDNotificationsController.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

// A notice template: a rectangle with a canvas group, and the label on a child. Templates
// live while someone holds their root.
Engyn::Ref<HUDNotification> NoticeTemplate(Engyn::Ref<Engyn::SceneObject>& root, bool label = true,
                                           bool group = true) {
  // The notice component goes on last, so the group and the label are already in place when it is
  // added. Without a label the Text child still exists but carries no TextLabel.
  root = Engyn::SceneObject::CreateTemplate("Notice");
  root->AddComponent<Engyn::RectTransform>();
  if (group) root->AddComponent<Engyn::CanvasGroup>();
  auto text = Engyn::SceneObject::Create("Text", root->GetTransform());
  text->AddComponent<Engyn::RectTransform>();
  if (label) text->AddComponent<Engyn::TextLabel>();
  return root->AddComponent<HUDNotification>();
}

struct HudFixture : GuiFixture {
  Engyn::Ref<HUDNotificationsController> hud;
  Engyn::Ref<Engyn::Canvas> canvas;
  Engyn::Ref<Engyn::SceneObject> prefab;

  // The prefab member holds the template's root for the whole test. An unusable max such as 0
  // passes through here, since it is Setup that rejects it.
  explicit HudFixture(int max = 4, bool label = true, bool group = true) {
    auto o = Engyn::SceneObject::Create("HUD");
    o->AddComponent<Engyn::RectTransform>();
    canvas = o->AddComponent<Engyn::Canvas>();
    hud = o->AddComponent<HUDNotificationsController>();
    HudNotificationsData data;
    data.NotificationPrefab = NoticeTemplate(prefab, label, group);
    data.MaxConcurrentNotifications = max;
    hud->SetNotificationsData(data);
  }
  // Frames of at most 0.05 s (the engine caps a frame's time).
  void Advance(double seconds) {
    // Repeated subtraction can leave a tiny rest, which the 1e-9 bound drops instead of spending
    // another frame on it. Advance(0.12) steps 0.05, 0.05 and 0.02.
    while (seconds > 1e-9) {
      double dt = seconds < 0.05 ? seconds : 0.05;
      host.Step(dt);
      seconds -= dt;
    }
  }
  // Slots index the list that Setup fills, with no range check, so Setup must have run and the
  // slot must be below the maximum.
  float Height(int slot) const {
    return hud->Notifications()[static_cast<size_t>(slot)]->GetTransform().LocalPosition().y;
  }
  std::string Text(int slot) const { return hud->Notifications()[static_cast<size_t>(slot)]->Text()->Text(); }
  float Alpha(int slot) const { return hud->Notifications()[static_cast<size_t>(slot)]->Group()->Alpha(); }
  bool Active(int slot) const {
    return hud->Notifications()[static_cast<size_t>(slot)]->GetSceneObject().ActiveSelf();
  }
};

TEST(HUDNotifications, SetupMakesInactiveStretchedNoticesAndLeavesTheCanvasOff) {
  HudFixture f;
  f.hud->Setup();
  ASSERT_EQ(f.hud->Notifications().size(), 4u);
  for (const auto& n : f.hud->Notifications()) {
    EXPECT_FALSE(n->GetSceneObject().ActiveSelf());
    EXPECT_EQ(n->GetTransform().Parent(), &f.hud->GetTransform());
    auto rt = n->GetComponent<Engyn::RectTransform>();
    EXPECT_EQ(rt->AnchorMin(), Engyn::Vector2(0, 0));
    EXPECT_EQ(rt->AnchorMax(), Engyn::Vector2(1, 1));
  }
  EXPECT_FALSE(f.canvas->Enabled());
  EXPECT_TRUE(f.host.Log().Entries().empty());
}

TEST(HUDNotifications, SetupRefusesAMissingTemplate) {
  HudFixture none;
  // Replaces the fixture's data as a whole, template included.
  none.hud->SetNotificationsData({});
  try {
    none.hud->Setup();
    FAIL();
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "NotificationPrefab can not be null.");
  }
  // Not set up: nothing is shown, and that is logged.
  none.hud->ShowNotification("lost");
  EXPECT_EQ(none.hud->ActiveNotifications(), 0);
  EXPECT_FALSE(none.host.Log().Entries().empty());
}

TEST(HUDNotifications, SetupRefusesFewerThanOneNotice) {
  HudFixture zero(0);
  EXPECT_THROW(zero.hud->Setup(), Engyn::ArgumentError);
}

// Four notices split the span from 150 down to 30 into steps of 40. The fifth wraps round to slot
// 0, takes it over although the first notice is still running, and goes to the top; slot 3 drops
// from 150 to 110 and slot 1 from 70 to 30. The count stays at 4 and the index moves on to 1.
TEST(HUDNotifications, FiveNoticesStackNewestFirstAndTheFifthReusesTheFirstSlot) {
  HudFixture f;
  f.hud->Setup();
  for (const char* text : {"one", "two", "three", "four"}) f.hud->ShowNotification(text);
  EXPECT_TRUE(f.canvas->Enabled());
  EXPECT_EQ(f.hud->ActiveNotifications(), 4);
  // Slot 3 is the newest.
  EXPECT_FLOAT_EQ(f.Height(3), 150.f);
  EXPECT_FLOAT_EQ(f.Height(2), 110.f);
  EXPECT_FLOAT_EQ(f.Height(1), 70.f);
  EXPECT_FLOAT_EQ(f.Height(0), 30.f);

  f.host.StepFrames(30, 0.02);  // 0.6 s into every notice
  f.hud->ShowNotification("five", Engyn::Color(1, 0, 0, 1));
  EXPECT_EQ(f.Text(0), "five");
  EXPECT_EQ(f.hud->Notifications()[0]->Text()->GetColor(), Engyn::Color(1, 0, 0, 1));
  // The full 3 s again, where the replaced notice had 2.4 s left.
  EXPECT_FLOAT_EQ(f.hud->Notifications()[0]->RemainingTime(), 3.f);
  EXPECT_FLOAT_EQ(f.Height(0), 150.f);
  EXPECT_FLOAT_EQ(f.Height(3), 110.f);
  EXPECT_FLOAT_EQ(f.Height(1), 30.f);
  EXPECT_EQ(f.hud->ActiveNotifications(), 4);
  EXPECT_EQ(f.hud->NotificationIndex(), 1);
  EXPECT_EQ(f.Text(3), "four");
  EXPECT_EQ(f.hud->Notifications()[3]->Text()->GetColor(), Engyn::Color::white());
}

// Each fade lasts 0.3 s: 0.1 s after the start gives 1/3, and 0.15 s before the end of a 3 s
// notice gives 0.5. A new fixture per case puts the notice in slot 0 each time.
TEST(HUDNotifications, AlphaFadesInAndOutAndAShortNoticeFadesInFirst) {
  struct Case {
    float duration;
    std::vector<std::pair<float, float>> alphaAt;  // (seconds shown, alpha)
  };
  const Case cases[] = {
      {3.f, {{0.1f, 1.f / 3.f}, {0.3f, 1.f}, {1.5f, 1.f}, {2.7f, 1.f}, {2.85f, 0.5f}}},
      // 0.5 s: the fade-in rule holds down to 0.2 s left, then the fade-out value takes over.
      {0.5f, {{0.1f, 1.f / 3.f}, {0.25f, 5.f / 6.f}, {0.35f, 0.5f}, {0.45f, 1.f / 6.f}}},
  };
  for (const Case& c : cases) {
    HudFixture f;
    HudNotificationsData data = f.hud->NotificationsData();
    data.NotificationDuration = c.duration;
    f.hud->SetNotificationsData(data);
    f.hud->Setup();
    f.hud->ShowNotification("hello");
    EXPECT_EQ(f.Alpha(0), 0.f);
    float shown = 0.f;
    // The table counts from the moment of showing, so only the difference from the previous sample
    // is advanced.
    for (auto [at, alpha] : c.alphaAt) {
      f.Advance(at - shown);
      shown = at;
      EXPECT_NEAR(f.Alpha(0), alpha, 1e-4f) << "duration " << c.duration << " at " << at;
    }
  }
}

// The older notice runs from 0 to 3 s and the newer from 1 to 4 s. At 3.1 s one is left and the
// canvas stays on; at 4.1 s none is left and it goes off.
TEST(HUDNotifications, TheCanvasIsOnOnlyWhileANoticeIsActive) {
  HudFixture f;
  f.hud->Setup();
  f.hud->ShowNotification("old");
  f.Advance(1.0);
  f.hud->ShowNotification("new");
  EXPECT_FLOAT_EQ(f.Height(1), 150.f);
  EXPECT_FLOAT_EQ(f.Height(0), 110.f);
  f.Advance(2.1);  // the older one finishes
  EXPECT_FALSE(f.Active(0));
  EXPECT_TRUE(f.Active(1));
  EXPECT_EQ(f.hud->ActiveNotifications(), 1);
  EXPECT_FLOAT_EQ(f.Height(1), 150.f) << "the newer one stays in place";
  EXPECT_TRUE(f.canvas->Enabled());
  f.Advance(1.0);
  EXPECT_EQ(f.hud->ActiveNotifications(), 0);
  EXPECT_FALSE(f.canvas->Enabled());
  f.hud->ShowNotification("again");
  EXPECT_TRUE(f.canvas->Enabled());
  // Slots are taken in turn even when earlier ones are free, so the third notice lands in slot 2.
  EXPECT_TRUE(f.Active(2));
}

// With one slot there are no steps to split the span into, so the height is the middle of 30 and
// 150.
TEST(HUDNotifications, ASingleNoticeSitsHalfway) {
  HudFixture f(1);
  f.hud->Setup();
  f.hud->ShowNotification("a");
  f.hud->ShowNotification("b");
  EXPECT_FLOAT_EQ(f.Height(0), 90.f);
  EXPECT_EQ(f.Text(0), "b");
  EXPECT_EQ(f.hud->ActiveNotifications(), 1);
}

TEST(HUDNotifications, ANoticeWithoutLabelOrGroupIsLoggedOnceAndStillRuns) {
  HudFixture f(4, false, false);
  f.hud->Setup();
  // Two entries for four notices, so the gaps are not reported once per notice.
  EXPECT_EQ(f.host.Log().Entries().size(), 2u);
  f.hud->ShowNotification("x");
  // 4 s of frames outlast the 3 s notice, which has to end by its time alone and add nothing to
  // the log.
  f.host.StepFrames(200, 0.02);
  EXPECT_EQ(f.hud->ActiveNotifications(), 0);
  EXPECT_EQ(f.host.Log().Entries().size(), 2u);
}

TEST(HUDNotifications, ADestroyedControllerStopsListening) {
  HudFixture f;
  f.hud->Setup();
  f.hud->ShowNotification("x");
  // Holding the notice itself lets its subscriber count be read after the controller is destroyed.
  Engyn::Ref<HUDNotification> notice = f.hud->Notifications()[0];
  EXPECT_EQ(notice->Finished.Count(), 1u);
  Engyn::Destroy(f.hud);
  f.host.Step();
  EXPECT_EQ(notice->Finished.Count(), 0u);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
