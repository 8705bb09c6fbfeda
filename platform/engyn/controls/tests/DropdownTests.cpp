// Dropdowns: the value kept inside the options, its event, and the caption; the same read from a
// data file; the list opened over the canvas, chosen from and closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/Dropdown.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Engyn;

struct Dropdowns : ::testing::Test {
  HeadlessHost host;
  Ref<Dropdown> dropdown;
  Ref<TextLabel> caption;
  std::vector<int> changes;

  Dropdowns() {
    WidgetTests::WidgetTypes();
    Ref<SceneObject> canvas = WidgetTests::MakeOverlayCanvas();
    Ref<SceneObject> o = SceneObject::Create("Dropdown", canvas->GetTransform());
    o->AddComponent<RectTransform>();
    dropdown = o->AddComponent<Dropdown>();
    Ref<SceneObject> label = SceneObject::Create("Label", o->GetTransform());
    label->AddComponent<RectTransform>();
    caption = label->AddComponent<TextLabel>();
    dropdown->SetCaptionText(caption);
    dropdown->OnValueChanged().AddListener([this](int v) { changes.push_back(v); });
  }
};

TEST_F(Dropdowns, KeepsItsValueInsideItsOptionsAndShowsTheChoice) {
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(caption->Text(), "");
  dropdown->SetOptions({"English", "Spanish", "French"});
  EXPECT_EQ(caption->Text(), "English");
  struct Case {
    int set;
    int value;
    std::vector<int> changes;
  };
  const Case cases[] = {
      {2, 2, {2}},   // a choice raises its index
      {2, 2, {}},    // the same choice raises nothing
      {7, 2, {}},    // past the end: the last option, already chosen
      {-3, 0, {0}},  // below the start: the first
      {1, 1, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    changes.clear();
    dropdown->SetValue(c.set);
    EXPECT_EQ(dropdown->Value(), c.value);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(caption->Text(), dropdown->Options()[size_t(c.value)]);
  }
  // Fewer options pull the value in without an event; none leaves no choice.
  changes.clear();
  dropdown->SetOptions({"English"});
  EXPECT_EQ(dropdown->Value(), 0);
  dropdown->SetValueWithoutNotify(5);
  EXPECT_EQ(dropdown->Value(), 0);
  dropdown->ClearOptions();
  EXPECT_EQ(caption->Text(), "");
  EXPECT_TRUE(changes.empty());
}

TEST_F(Dropdowns, AValueFromADataFileOutsideItsOptionsIsClamped) {
  const std::string json = R"({"root": {"name": "D", "components": [{"$type": "RectTransform"},
      {"$type": "Dropdown", "m_CaptionText": "Label", "m_Options": ["a", "b"], "m_Value": 9}],
      "children": [{"name": "Label", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}})";
  Ref<SceneObject> root = Instantiate(DataFiles::ReadTemplate(json, "Dropdown.tpl.json"));
  ASSERT_TRUE(root);
  Ref<Dropdown> loaded = root->GetComponent<Dropdown>();
  EXPECT_EQ(loaded->Value(), 1);
  EXPECT_EQ(loaded->CaptionText()->Text(), "b");
}

// Reads the back key as the screen stack does, after the event system's turn.
class EscapeProbe : public Behaviour {
  ENGYN_TYPE(EscapeProbe, (Behaviour))
 public:
  int presses = 0;

 protected:
  void Update() override {
    if (InputSystem::Current().GetKeyDown(KeyCode::Escape)) ++presses;
  }
};

// A 300 x 60 dropdown at the canvas's centre (screen 540, 960) over a button that fills the
// canvas: its rows open below it, 60 px each after a 2 px border.
struct DropdownLists : ::testing::Test {
  HeadlessHost host;
  Ref<SceneObject> canvas;
  Ref<Dropdown> dropdown;
  Ref<EscapeProbe> probe;
  int behindClicks = 0;
  std::vector<int> changes;

  DropdownLists() {
    static bool registered = (RegisterComponent<EscapeProbe>(WidgetTests::WidgetTypes()), true);
    (void)registered;
    WidgetTests::MakeEventSystem();
    canvas = WidgetTests::MakeOverlayCanvas();
    Ref<SceneObject> behind = SceneObject::Create("Behind", canvas->GetTransform());
    Ref<RectTransform> brt = behind->AddComponent<RectTransform>();
    brt->SetAnchorMin({0, 0});
    brt->SetAnchorMax({1, 1});
    behind->AddComponent<Image>();
    behind->AddComponent<Button>()->OnClick().AddListener([this] { ++behindClicks; });
    Ref<SceneObject> o = SceneObject::Create("Dropdown", canvas->GetTransform());
    o->AddComponent<RectTransform>()->SetSizeDelta({300, 60});
    o->AddComponent<Image>();
    dropdown = o->AddComponent<Dropdown>();
    Ref<SceneObject> label = SceneObject::Create("Label", o->GetTransform());
    label->AddComponent<RectTransform>();
    dropdown->SetCaptionText(label->AddComponent<TextLabel>());
    dropdown->SetOptions({"English", "Spanish", "French"});
    dropdown->OnValueChanged().AddListener([this](int v) { changes.push_back(v); });
    probe = SceneObject::Create("Probe")->AddComponent<EscapeProbe>();
    host.Step();
  }
  static Vector2 Row(int i) { return {540.f, 930.f - 2.f - 60.f * static_cast<float>(i) - 30.f}; }
  void Tap(Vector2 p) {
    host.Input().TapAt(p);
    host.Step();
    host.Step();
  }
  void Open() {
    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
  }
  Ref<Transform> ListPart(const std::string& path) const {
    return dropdown->ListObject() ? dropdown->ListObject()->GetTransform().Find(path) : nullptr;
  }
};

TEST_F(DropdownLists, AClickOpensTheListOverTheCanvasAndARowChoosesItsOption) {
  Open();
  ASSERT_TRUE(ListPart("List/Item 2/Label"));
  EXPECT_EQ(ListPart("List/Item 1/Label")->GetSceneObject().GetComponent<TextLabel>()->Text(), "Spanish");
  EXPECT_EQ(ListPart("List")->GetSceneObject().GetComponent<RectTransform>()->GetWorldCorners()[1].y, 930.f);
  // The chosen option's row stands out.
  const Color chosen = ListPart("List/Item 0")->GetSceneObject().GetComponent<Image>()->GetColor();
  EXPECT_NE(chosen, ListPart("List/Item 1")->GetSceneObject().GetComponent<Image>()->GetColor());
  Tap(Row(2));
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->CaptionText()->Text(), "French");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(behindClicks, 0);
  // The chosen row again: closed, no event.
  Open();
  Tap(Row(2));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(changes, (std::vector<int>{2}));
  // Enter opens it while it is selected.
  host.Input().Key(KeyCode::Return);
  host.Step();
  EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownLists, APressOutsideOrEscapeClosesItWithoutAChoice) {
  struct Case {
    const char* name;
    std::function<void(DropdownLists&)> act;
    bool open;
    int escapes;  // Escape presses the back key's reader sees
  };
  const Case cases[] = {
      {"a press outside, not reaching what is under it",
       [](DropdownLists& t) {
         t.Tap({100, 100});
       },
       false, 0},
      {"a press on the dropdown itself",
       [](DropdownLists& t) {
         t.Tap({540, 960});
       },
       false, 0},
      {"Escape, kept from the back key",
       [](DropdownLists& t) {
         t.host.Input().Key(KeyCode::Escape);
         t.host.Step();
       },
       false, 0},
      {"Backspace, which the window sends with Escape",
       [](DropdownLists& t) {
         t.host.Input().Key(KeyCode::Backspace);
         t.host.Input().Key(KeyCode::Escape);
         t.host.Step();
       },
       true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    probe->presses = 0;
    c.act(*this);
    host.Step();
    EXPECT_EQ(dropdown->IsExpanded(), c.open);
    EXPECT_EQ(probe->presses, c.escapes);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(behindClicks, 0);
    dropdown->Hide();
    host.Step();
  }
  // Once closed, Escape is the back key's again.
  probe->presses = 0;
  host.Input().Key(KeyCode::Escape);
  host.Step();
  EXPECT_EQ(probe->presses, 1);
}

TEST_F(DropdownLists, TheListOpensAboveWhenThereIsNoRoomBelowAndNotAtAllWithoutOptions) {
  dropdown->GetComponent<RectTransform>()->SetAnchoredPosition({0, -900});  // 30 to 90 px from the bottom
  host.Step();
  Tap({540, 60});
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto corners = ListPart("List")->GetSceneObject().GetComponent<RectTransform>()->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].y, 90.f);  // its bottom on the dropdown's top
  EXPECT_FLOAT_EQ(corners[1].y, 90.f + 3 * 60.f + 4.f);
  // Disabled, it closes.
  dropdown->SetEnabled(false);
  host.Step();
  EXPECT_FALSE(dropdown->IsExpanded());
  dropdown->SetEnabled(true);
  // New options close it: its rows showed the old ones.
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsExpanded());
  dropdown->AddOptions({"German"});
  EXPECT_FALSE(dropdown->IsExpanded());
  dropdown->ClearOptions();
  dropdown->Show();
  EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
