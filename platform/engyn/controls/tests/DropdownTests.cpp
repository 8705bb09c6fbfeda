// Dropdowns: the value kept inside the options, its event, and the caption; and the same read
// from a data file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/controls/Dropdown.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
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

}  // namespace
