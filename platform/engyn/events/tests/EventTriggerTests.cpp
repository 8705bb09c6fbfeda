// EventTrigger: every event of an entry's type calls its actions, in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventTrigger.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/events/tests/EventsTestSupport.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace EventsTests;

// Builds the smallest scene in which a tap can reach a trigger: event system, input module, canvas
// with raycaster, and an Image to be hit. The frame at the end runs before a test scripts its
// first tap.
struct Triggers : ::testing::Test {
  Triggers() {
    RegisterTypes();
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    Ref<SceneObject> c = SceneObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>();
    c->AddComponent<GraphicRaycaster>();
    Ref<SceneObject> o = SceneObject::Create("Button", c->GetTransform());
    o->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    o->AddComponent<Image>();
    trigger = o->AddComponent<EventTrigger>();
    host.Step();
  }
  // The entry count makes each listener key distinct, such as "click0" and "click again3", even
  // when two notes are equal. The note is captured by value because the parameter is gone by the
  // time the event fires.
  void Add(EventTriggerType type, const std::string& note) {
    EventTrigger::Entry entry;
    entry.type = type;
    entry.action.AddListener(
        Action<BaseEventData&>::Keyed(this, note + std::to_string(trigger->entries.size()),
                                      [this, note](BaseEventData&) { journal.push_back(note); }));
    trigger->entries.push_back(std::move(entry));
  }
  HeadlessHost host;
  Ref<EventTrigger> trigger;
  std::vector<std::string> journal;
};

// Entries are added in another order than the events arrive. Down, up and click follow the
// pointer's own sequence, and list order matters only between the two click entries. Nothing
// submits, so that entry stays silent.
TEST_F(Triggers, ATapCallsDownUpAndClickEntriesOnceEachInOrder) {
  Add(EventTriggerType::PointerClick, "click");
  Add(EventTriggerType::PointerUp, "up");
  Add(EventTriggerType::PointerDown, "down");
  Add(EventTriggerType::PointerClick, "click again");
  Add(EventTriggerType::Submit, "submit");
  // The middle of the 1080 by 1920 screen, where the 200 by 200 button lies.
  host.Input().TapAt({540, 960});
  host.StepFrames(3);
  EXPECT_EQ(Joined(journal), "down up click click again");
  journal.clear();
  host.Input().TapAt({10, 10});  // beside it
  host.StepFrames(3);
  EXPECT_TRUE(journal.empty());
}

// Two different types in a fixed order show that both the values and the sequence survive. The
// size is asserted first because the checks after it index into the list.
TEST_F(Triggers, EntriesRoundTripThroughDataFiles) {
  Add(EventTriggerType::Cancel, "cancel");
  Add(EventTriggerType::BeginDrag, "begin");
  const std::string json = JsonUtility::ToJson(*trigger);
  Ref<EventTrigger> copy = SceneObject::Create("Copy")->AddComponent<EventTrigger>();
  JsonUtility::FromJsonOverwrite(json, *copy);
  ASSERT_EQ(copy->entries.size(), 2u);
  EXPECT_EQ(copy->entries[0].type, EventTriggerType::Cancel);
  EXPECT_EQ(copy->entries[1].type, EventTriggerType::BeginDrag);
}

}  // namespace
