/*
 * Drives a GUIControlBridge with test controllers and checks which script events come out of it.
 * Registering the bridge on the recorder's processor is the step that loads it; from then on,
 * waking, showing, hiding, instantiating or destroying a controller lands in the recorder, and
 * Events() flattens each entry to one line of text for comparison. Tests clear the recorded list
 * just before the step they examine, so earlier awake and show events stay out of the expected
 * lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/gui/GUIControlBridge.hpp"
#include "framework/gui/UIViewControllerScriptEventsExtension.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/RecordingScriptEvents.hpp"

// A controller outside any namespace.
class GlobalPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GlobalPopup, (Lanternfold::GUIControl::UIViewController))
};

namespace Lanternfold::GUIControl::Tests {
namespace {

// "name" for a text value, "name controller state|object" for a dictionary.
std::vector<std::string> Events(const RecordingScriptEvents& p) {
  std::vector<std::string> out;
  for (const auto& r : p.raised) {
    std::string line = r.Name;
    // Without arguments, only the event name is written. The Count() test also sends an empty
    // dictionary to the plain ToString() branch, where the "controller" lookup would have nothing
    // to find.
    if (auto dic = r.Arguments ? r.Arguments->AsDic() : nullptr; dic && dic->Count() > 0) {
      line += " " + dic->GetValue("controller")->ToString();
      Attributes::AttrPtr<Attributes::Attr> state;
      // A state change carries "state" and an instantiate event carries "object"; "object" is
      // looked up only when "state" is absent.
      line += " " + (dic->TryGet("state", state) ? state->ToString() : dic->GetValue("object")->ToString());
    } else if (r.Arguments) {
      line += " " + r.Arguments->ToString();
    }
    out.push_back(line);
  }
  return out;
}

using Lines = std::vector<std::string>;
// Written out by hand, not built from the type, so a change in how ids are joined shows up as a
// failure.
constexpr const char* kPopup = "Lanternfold.GUIControl.Tests.TestPopup";

TEST(GUIControlBridge, ScriptEventIdsAreFullDottedTypeNames) {
  GuiFixture f;
  auto popup = MakeController<TestPopup>("Popup", true);
  auto global = MakeController<GlobalPopup>("Global", true);
  auto base = MakeController<UIViewController>("Base", true);
  EXPECT_EQ(UIViewControllerScriptEventsExtension::GetScriptEventId(*popup), kPopup);
  EXPECT_EQ(UIViewControllerScriptEventsExtension::GetScriptEventId(*global), "GlobalPopup");
  EXPECT_EQ(UIViewControllerScriptEventsExtension::GetScriptEventId(*base),
            "Lanternfold.GUIControl.UIViewController");
}

TEST(GUIControlBridge, LoadRegistersTheThreeSerializersOnceInOrder) {
  GuiFixture f;
  RecordingScriptEvents events;
  auto& processor = events.processor;
  auto bridge = std::make_shared<GUIControlBridge>();
  processor->RegisterBridge(bridge);
  // Must stop the test on a mismatch, because the lines below index entries 0 to 2.
  ASSERT_EQ(processor->Serializers().size(), 3u);
  EXPECT_EQ(processor->Serializers()[0]->Name(), "event.gui.controller_awake");
  EXPECT_EQ(processor->Serializers()[1]->Name(), "event.gui.controller_state_change");
  EXPECT_EQ(processor->Serializers()[2]->Name(), "event.gui.controller_instantiate");
}

TEST(GUIControlBridge, AControllerWokenBeforeLoadGetsNoAwakeEventButItsLaterChanges) {
  GuiFixture f;
  RecordingScriptEvents events;
  auto& processor = events.processor;
  auto bridge = std::make_shared<GUIControlBridge>();
  // The bridge object already exists here but is not registered, so neither this awake nor the
  // show below may reach the recorder.
  auto early = MakeController<TestPopup>("Early", true);
  early->ShowImmediate();  // before Load: nothing is processed
  EXPECT_EQ(events.typed, 0);

  processor->RegisterBridge(bridge);
  // Passing false keeps the controller, so its sequence ends at Hidden. Both lines prove that
  // loading hooks up controllers that already exist, without raising a belated awake for them.
  early->HideImmediate(false);
  auto late = MakeController<GlobalPopup>("Late", true);
  EXPECT_EQ(Events(events),
            (Lines{std::string("event.gui.controller_state_change ") + kPopup + " Disappearing",
                   std::string("event.gui.controller_state_change ") + kPopup + " Hidden",
                   "event.gui.controller_awake GlobalPopup"}));
}

TEST(GUIControlBridge, ADestroyedControllerReportsDestroyingThenDestroyed) {
  GuiFixture f;
  RecordingScriptEvents events;
  auto& processor = events.processor;
  auto bridge = std::make_shared<GUIControlBridge>();
  processor->RegisterBridge(bridge);
  auto popup = MakeController<TestPopup>("Popup", true);
  popup->ShowImmediate();
  events.raised.clear();
  // Passing true hides first and destroys afterwards, which gives four states instead of two. The
  // host step lets the destruction finish before the list and the emptied reference are checked.
  popup->HideImmediate(true);
  f.host.Step();
  EXPECT_EQ(Events(events),
            (Lines{std::string("event.gui.controller_state_change ") + kPopup + " Disappearing",
                   std::string("event.gui.controller_state_change ") + kPopup + " Hidden",
                   std::string("event.gui.controller_state_change ") + kPopup + " Destroying",
                   std::string("event.gui.controller_state_change ") + kPopup + " Destroyed"}));
  EXPECT_FALSE(popup);
}

TEST(GUIControlBridge, TheInstantiateEventCarriesTheObjectsName) {
  GuiFixture f;
  RecordingScriptEvents events;
  auto& processor = events.processor;
  auto bridge = std::make_shared<GUIControlBridge>();
  processor->RegisterBridge(bridge);
  auto popup = MakeController<TestPopup>("Popup", true);
  auto prefab = Engyn::SceneObject::CreateTemplate("Coin");
  events.raised.clear();
  popup->Instantiate(prefab);
  // The name is that of the new copy, "Coin(Clone)", not the template's "Coin".
  EXPECT_EQ(Events(events),
            (Lines{std::string("event.gui.controller_instantiate ") + kPopup + " Coin(Clone)"}));
}

TEST(GUIControlBridge, AfterDisposeNoHandlerRunsAndTheControllersKeepNone) {
  GuiFixture f;
  RecordingScriptEvents events;
  auto& processor = events.processor;
  auto bridge = std::make_shared<GUIControlBridge>();
  processor->RegisterBridge(bridge);
  auto popup = MakeController<TestPopup>("Popup", true);
  // The bridge is the sole subscriber, so a count of 0 after the dispose means that its own
  // handler has gone.
  EXPECT_EQ(popup->ViewEvent.Count(), 1u);
  bridge->Dispose();
  EXPECT_EQ(popup->ViewEvent.Count(), 0u);
  EXPECT_EQ(popup->InstantiateEvent.Count(), 0u);
  bridge.reset();  // the processor keeps it: disposed, it must raise nothing
  // Clearing the list leaves the typed counter alone: it stays at 1 from the first popup's awake,
  // and would grow if showing, instantiating or waking "Other" still got through.
  events.raised.clear();
  popup->ShowImmediate();
  popup->Instantiate(Engyn::SceneObject::CreateTemplate("Coin"));
  MakeController<TestPopup>("Other", true);
  EXPECT_EQ(events.typed, 1) << "only the awake event raised before the dispose";
  EXPECT_TRUE(events.raised.empty());
}

TEST(GUIControlBridge, DestroyedControllersAreForgotten) {
  GuiFixture f;
  // No processor is involved: the bridge tracks controllers from its construction on.
  GUIControlBridge bridge;
  for (int i = 0; i < 5; ++i) {
    auto popup = MakeController<TestPopup>("Popup", true);
    Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
    // Each destruction completes before the next popup is made. Five come and go and one stays, so
    // the final count is 1, where a bridge that kept dead entries would report 6.
    f.host.Step();
  }
  MakeController<TestPopup>("Kept", true);
  EXPECT_EQ(bridge.ListenedControllers(), 1u);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
