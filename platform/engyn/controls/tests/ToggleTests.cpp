// Toggles on their own and in groups, with and without switching off.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/Toggle.hpp"
#include "platform/engyn/controls/ToggleGroup.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

void RegisterTypes() {
  WidgetTests::WidgetTypes();
}

// Three 100 x 100 toggles side by side at x 340, 540 and 740, each with a check mark.
struct Toggles : ::testing::Test {
  Toggles() {
    RegisterTypes();
    WidgetTests::MakeEventSystem();
    Ref<SceneObject> c = WidgetTests::MakeOverlayCanvas();
    canvas = c;
    for (int i = 0; i < 3; ++i) {
      Ref<SceneObject> t = SceneObject::Create("Toggle", c->GetTransform());
      t->SetActive(false);  // set up as a template would be, then woken
      Ref<RectTransform> r = t->AddComponent<RectTransform>();
      r->SetSizeDelta({100, 100});
      // Offsets of -200, 0 and 200 from the centre at 540 give the x positions that Tap aims at;
      // change the two together.
      r->SetAnchoredPosition({-200.f + 200.f * static_cast<float>(i), 0});
      t->AddComponent<Image>();
      Ref<SceneObject> check = SceneObject::Create("Checkmark", t->GetTransform());
      check->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
      Ref<Image> mark = check->AddComponent<Image>();
      // The mark lies over the middle of the toggle, where taps land; it must not take them from
      // the toggle's own image.
      mark->SetRaycastTarget(false);
      Ref<Toggle> toggle = t->AddComponent<Toggle>();
      toggle->graphic = mark;
      // `i` is captured by value, so each listener keeps its own toggle's index after the loop has
      // moved on.
      toggle->onValueChanged.AddListener([this, i](bool on) { raised.push_back({i, on}); });
      toggles.push_back(toggle);
      t->SetActive(true);
    }
    host.Step();
  }
  // The toggles join in index order, which decides the one that is turned on when switching off is
  // not allowed. Notices from joining are dropped, so tests start with an empty list.
  void Group(bool allowSwitchOff) {
    group = canvas->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(allowSwitchOff);
    for (Ref<Toggle>& t : toggles) t->SetGroup(group);
    host.Step();
    raised.clear();
  }
  void Tap(int i) {
    host.Input().TapAt({340.f + 200.f * static_cast<float>(i), 960});
    // A tap is a press and a release, so it is given two frames.
    host.StepFrames(2);
  }
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (const Ref<Toggle>& t : toggles) s.push_back(t->IsOn());
    return s;
  }
  // Reads whether each check mark is drawn, apart from the toggle's own state, so the tests can
  // tell when the two disagree.
  std::vector<bool> Marks() const {
    std::vector<bool> s;
    for (const Ref<Toggle>& t : toggles) s.push_back(t->graphic->Enabled());
    return s;
  }
  HeadlessHost host;
  Ref<SceneObject> canvas;
  Ref<ToggleGroup> group;
  std::vector<Ref<Toggle>> toggles;
  std::vector<std::pair<int, bool>> raised;
};

using Pairs = std::vector<std::pair<int, bool>>;

TEST_F(Toggles, ClickFlipsAndShowsTheCheckMark) {
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
  Tap(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
  Tap(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  // The silent setter still updates the check mark but adds no notice, so the list below holds
  // only the two taps on toggle 1.
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[0]->graphic->Enabled());
  EXPECT_EQ(raised, (Pairs{{1, true}, {1, false}}));
  toggles[2]->SetInteractable(false);
  Tap(2);
  EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(Toggles, GroupKeepsOneOnWithoutSwitchOff) {
  Group(false);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "the first joins on";
  Tap(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
  // The order matters to listeners: the old toggle reports going off before the new one reports
  // coming on.
  EXPECT_EQ(raised, (Pairs{{0, false}, {2, true}}));
  raised.clear();
  Tap(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "the one on stays on";
  // Even the silent setter keeps the group to one: toggle 2 goes off, and the empty list shows
  // that it does so silently too.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(raised.empty());
}

TEST_F(Toggles, GroupWithSwitchOffAllowsNoneOn) {
  Group(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  Tap(0);
  Tap(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  Tap(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  // The second tap accounts for two entries, toggle 0 going off and then toggle 1 coming on; the
  // last tap turns toggle 1 off with no other taking its place.
  EXPECT_EQ(raised, (Pairs{{0, true}, {0, false}, {1, true}, {1, false}}));
  // A disabled member leaves the group.
  Tap(0);
  // Toggle 0 keeps its state when disabled, but the group no longer reaches it, so turning on
  // toggle 2 leaves both on.
  toggles[0]->SetEnabled(false);
  Tap(2);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
}

}  // namespace
