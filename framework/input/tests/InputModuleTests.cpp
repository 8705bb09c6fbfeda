// The framework's input modules through scripted input: what reaches the targets and what
// reaches the module's own object, the wheel, the focus rule, receivers and single buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/input/EngynCopyStandaloneInputModule.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "framework/ui-utils/SingleButtonEventHandler.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Lanternfold::EventSystems::ModuleTests {

using namespace Engyn;

// Shared by the handlers on all objects, which puts events of different objects into one sequence;
// Screen empties it when it is built.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Journals what it takes as "<name>.<event>"; `name` defaults to the object's.
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IInitializePotentialDragHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler,
              public IScrollHandler,
              public IEndScrollHandler {
  ENGYN_TYPE(Probe, (Behaviour))
 public:
  // Lets the probe on the event system's object sign as "ES", which tells the module's own copy of
  // an event from the target's.
  std::string name;
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& d) override { Note("click" + std::to_string(d.clickCount)); }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnScroll(PointerEventData&) override { Note("scroll"); }
  void OnEndScroll(PointerEventData&) override { Note("endscroll"); }

 private:
  void Note(const std::string& what) {
    Journal().push_back((name.empty() ? GetSceneObject().Name() : name) + "." + what);
  }
};

// Journals presses and clicks only, with the click count.
class Presser : public Behaviour,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
  // Takes neither drags nor scrolling, so over the item those events climb to the list's Probe.
  // That is why the expected texts pair Item.down with List.init and List.scroll.
  ENGYN_TYPE(Presser, (Behaviour))
 public:
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& d) override { Note("click" + std::to_string(d.clickCount)); }

 private:
  void Note(const std::string& what) { Journal().push_back(GetSceneObject().Name() + "." + what); }
};

// Journals presses, clicks and enters.
class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler {
  // The click is noted without its count, so a button's entry reads "A.click" beside the probe's
  // "ES.click1".
  ENGYN_TYPE(Button, (Behaviour))
 public:
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }

 private:
  void Note(const char* what) { Journal().push_back(GetSceneObject().Name() + "." + what); }
};

// Centres in screen coordinates. The list spans x 100 to 500 and y 300 to 700, and the item inside
// it x 250 to 350 and y 350 to 450. The three boxes at x 800 are 100 wide and 300 apart, so a
// touch hits just one of them.
const Vector2 kList{300, 500}, kItem{300, 400}, kA{800, 400}, kB{800, 700}, kTagged{800, 1000};

// A list holding an item, two single buttons and a tagged box on an overlay canvas, with the
// event system's object carrying the module and a probe named "ES".
template <class M>
struct Screen {
  Screen() {
    // Statics in a template belong to one instantiation, so each module type M gets its own
    // registry, filled when the first Screen of that type is built.
    static TypeRegistry registry;
    static bool done = (RegisterUiTypes(registry), RegisterEventsTypes(registry),
                        Utils::RegisterUiUtilsTypes(registry), RegisterInputTypes(registry), true);
    (void)done;
    Journal().clear();
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    system = es->AddComponent<EventSystem>();
    module = es->AddComponent<M>();
    es->template AddComponent<Probe>()->name = "ES";
    Ref<SceneObject> c = SceneObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>();
    c->AddComponent<GraphicRaycaster>();
    Ref<SceneObject> list = Box("List", c->GetTransform(), kList, 400, {0, 0});
    list->template AddComponent<Probe>();
    // The list's centre is passed as the parent's, so the item is placed relative to the list at
    // (0,-100).
    Box("Item", list->GetTransform(), kItem, 100, kList)->template AddComponent<Presser>();
    for (auto [name, at] : {std::pair{"A", kA}, std::pair{"B", kB}}) {
      Ref<SceneObject> b = Box(name, c->GetTransform(), at, 100, {0, 0});
      // Goes on A and B but not on the tagged box, which therefore takes no part in the rule that
      // one held button blocks the others.
      b->template AddComponent<Utils::SingleButtonEventHandler>();
      b->template AddComponent<Button>();
    }
    tagged = Box("Tagged", c->GetTransform(), kTagged, 100, {0, 0});
    tagged->template AddComponent<Button>();
    tagged->SetTag("NoForward");
    // One frame runs before any scripted input, so that the tests begin with a screen that has
    // been through an update.
    host.Step();
  }
  Ref<SceneObject> Box(const std::string& name, Transform& parent, Vector2 centre, float size,
                       Vector2 parentCentre) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({size, size});
    // An anchored position counts from the parent's centre. An x of 0 marks the canvas, whose
    // centre is taken as (540,960), so kA at (800,400) becomes (260,-560). A real parent must
    // therefore have a centre whose x is not 0.
    Vector2 origin = parentCentre.x == 0 ? Vector2{540, 960} : parentCentre;
    rt->SetAnchoredPosition({centre.x - origin.x, centre.y - origin.y});
    o->AddComponent<Image>();
    return o;
  }
  // Returns the entries so far as one line and empties the journal, so that consecutive
  // expectations do not overlap.
  std::string Take() {
    std::string s;
    for (const auto& e : Journal()) s += (s.empty() ? "" : " ") + e;
    Journal().clear();
    return s;
  }
  // Comes first, since the input reference is bound to it and the scene references should go
  // before it does.
  HeadlessHost host;
  FakeInput& in = host.Input();
  Ref<EventSystem> system;
  Ref<M> module;
  Ref<SceneObject> tagged;
};

struct Case {
  const char* name;
  // The step is passed in as a callback so that one script can drive two screens with different
  // module types.
  std::function<void(FakeInput&, std::function<void()> step)> script;
  const char* copy;     // with the framework's rules
  // In the drag case the two texts differ in what the module's object gets: under the engine's
  // rules it sees neither the begin nor the drags, just the up, the drop and the end.
  const char* variant;  // with the engine's rules
};

TEST(InputModules, EveryEventReachesItsTargetAndTheModulesObject) {
  const Case cases[] = {
      {"a finger first seen as it lifts", [](FakeInput& in, auto step) { in.TapSameFrame(kItem), step(); },
       "Item.down ES.down List.init ES.init Item.up ES.up Item.click1 ES.click1",
       "Item.down ES.down List.init ES.init Item.up ES.up Item.click1 ES.click1"},
      {"a drag past the threshold ends the click and drops",
       [](FakeInput& in, auto step) {
         // The finger goes from (300,400) over (300,430) to (300,560). The last point lies above
         // the item's upper edge at 450 but inside the list, so the list takes the drop. The item
         // gets its up as the drag begins and no click.
         in.Drag({kItem, kItem + Vector2{0, 30}, kList + Vector2{0, 60}}, 2);
         for (int i = 0; i < 4; ++i) step();
       },
       // Each later drag frame sends the up to the (empty) pressed object, and so to the module's.
       "Item.down ES.down List.init ES.init List.begin ES.begin Item.up ES.up List.drag ES.drag ES.up "
       "List.drag "
       "ES.drag ES.up List.drop ES.drop List.end ES.end",
       "Item.down ES.down List.init ES.init List.begin Item.up List.drag List.drag ES.up List.drop ES.drop "
       "List.end "
       "ES.end"},
      {"a turning wheel",
       [](FakeInput& in, auto step) {
         in.MouseMove(kItem);
         // Lets the module see the pointer over the item before the wheel turns.
         step();
         // The wheel turns in four frames running. The framework's module alternates, scrolling in
         // the first and third and ending in the second and fourth, while the engine's rules give
         // four plain scrolls.
         for (int i = 0; i < 4; ++i) in.Wheel(1.f), step();
       },
       "List.scroll ES.scroll List.endscroll ES.endscroll List.scroll ES.scroll List.endscroll ES.endscroll",
       "List.scroll ES.scroll List.scroll ES.scroll List.scroll ES.scroll List.scroll ES.scroll"},
      {"one wheel step ends in the next frame",
       [](FakeInput& in, auto step) {
         in.MouseMove(kItem);
         step();
         in.Wheel(1.f);
         // The turn lasts one frame; the end follows once, and the remaining frame adds nothing.
         for (int i = 0; i < 3; ++i) step();
       },
       "List.scroll ES.scroll List.endscroll ES.endscroll", "List.scroll ES.scroll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The braces destroy this screen and its host before the second one is built, so two hosts
      // never exist at once and both runs start from an empty journal.
      Screen<EngynCopyStandaloneInputModule> s;
      c.script(s.in, [&] { s.host.Step(); });
      EXPECT_EQ(s.Take(), c.copy);
    }
    {
      Screen<EngynStandaloneInputModule> s;
      c.script(s.in, [&] { s.host.Step(); });
      EXPECT_EQ(s.Take(), c.variant);
    }
  }
}

TEST(InputModules, AHeldSingleButtonKeepsEveryOtherOneFromGettingAnything) {
  Screen<LFStandaloneInputModule> s;
  s.in.Down(0, kA);
  s.host.Step();
  // The module's object notes no enter, because Probe does not implement that handler.
  EXPECT_EQ(s.Take(), "A.enter A.down ES.down");
  s.in.Down(1, kB);
  s.host.Step();
  s.in.Up(1, kB);
  s.host.Step();
  // A tap on nothing: the empty press and click still reach the module's object.
  EXPECT_EQ(s.Take(), "ES.down ES.up ES.click1") << "B gets no enter, down, up or click";
  s.in.Up(0, kA);
  s.host.Step();
  // A was held throughout, so its own release and click come through as usual in spite of the
  // second finger.
  EXPECT_EQ(s.Take(), "A.up ES.up A.click ES.click1");
  s.in.TapAt(kB);
  s.host.StepFrames(2);
  // Once A is up, B works again, so the block lasts no longer than the hold.
  EXPECT_EQ(s.Take(), "B.enter B.down ES.down B.up ES.up B.click ES.click1");
}

TEST(InputModules, TheFocusRuleHoldsOnDesktopFamiliesOnly) {
  // Linux stands for the desktop platforms and Android for the others.
  for (RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android}) {
    Screen<LFStandaloneInputModule> s;
    App::Current().SetPlatform(platform);
    s.in.Focus(false);
    // Gives the loss of focus a frame of its own before the tap arrives.
    s.host.Step();
    s.in.TapSameFrame(kItem);
    s.host.Step();
    // Without focus the desktop module drops the tap entirely: neither the item nor the module's
    // own object hears of it. On Android the result is that of a tap with focus.
    EXPECT_EQ(s.Take(), platform == RuntimePlatform::Android
                            ? "Item.down ES.down List.init ES.init Item.up ES.up Item.click1 ES.click1"
                            : "");
  }
}

// Journals what is forwarded to it, with the selection at that moment.
class Receiver : public Behaviour,
                 public IPointerDownHandler,
                 public IScrollHandler,
                 public IPointerClickHandler {
  ENGYN_TYPE(Receiver, (Behaviour))
 public:
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnScroll(PointerEventData& d) override { Note("scroll", d); }

 private:
  void Note(const char* what, PointerEventData& d) {
    // The event system is checked first because an event may carry none. The objects are compared
    // by address, so an equal name on another object would not count as selected.
    bool selected =
        d.GetEventSystem() && d.GetEventSystem()->CurrentSelectedObject().Get() == &GetSceneObject();
    Journal().push_back(GetSceneObject().Name() + "." + what + (selected ? "(selected)" : ""));
  }
};

TEST(InputModules, ReceiversGetTheEventsOfTheirKindsExceptOverTheirIgnoreTag) {
  Screen<LFStandaloneInputModule> s;
  // On this platform the module keeps working without focus. The scroll check further down can
  // therefore show that the forwarding itself stops, while the list goes on scrolling.
  App::Current().SetPlatform(RuntimePlatform::Android);
  // Neither receiver is on the canvas or has anything to hit, so whatever they journal must have
  // been forwarded.
  Ref<SceneObject> r1 = SceneObject::Create("R1"), r2 = SceneObject::Create("R2");
  r1->AddComponent<Receiver>();
  r2->AddComponent<Receiver>();
  s.module->RegisterEventReceiver(EventTriggerType::PointerDown, r1, "NoForward");
  s.module->RegisterEventReceiver(EventTriggerType::PointerDown, r2, "");
  s.module->RegisterEventReceiver(EventTriggerType::Scroll, r1, "");
  // Same object and kind with another tag. The two checks after it make sure that the failed call
  // neither added an entry nor replaced the tag.
  EXPECT_THROW(s.module->RegisterEventReceiver(EventTriggerType::PointerDown, r1, ""), ArgumentError);
  ASSERT_EQ(s.module->GetRegisteredEventHandler(EventTriggerType::PointerDown)->size(), 2u);
  EXPECT_EQ(s.module->GetRegisteredEventHandler(EventTriggerType::PointerDown)->front().second, "NoForward");
  EXPECT_EQ(s.module->GetRegisteredEventHandler(EventTriggerType::Drag), nullptr);

  // Over the tagged box R1 is skipped because of its ignore tag, while R2, registered with an
  // empty one, gets the press. The up and the click go to no receiver, since none is registered
  // for those kinds.
  s.in.TapSameFrame(kTagged);
  s.host.Step();
  // The module's handlers forward before the probe after it on the same object notes.
  EXPECT_EQ(s.Take(),
            "Tagged.enter Tagged.down R2.down(selected) ES.down Tagged.up ES.up Tagged.click ES.click1");

  // The item has no such tag, so both receivers get the press in the order they registered, each
  // selected in its turn.
  s.in.TapSameFrame(kItem);
  s.host.Step();
  EXPECT_EQ(s.Take(),
            "Item.down R1.down(selected) R2.down(selected) ES.down List.init ES.init Item.up ES.up "
            "Item.click1 ES.click1");

  s.in.MouseMove(kItem);
  s.host.Step();
  s.in.Wheel(1.f);
  s.host.Step();
  // R1 is the one receiver registered for scrolling. Its ignore tag is empty for this kind, as
  // tags belong to a registration and not to the receiver.
  EXPECT_EQ(s.Take(), "List.scroll R1.scroll(selected) ES.scroll");
  s.in.Focus(false);
  s.host.StepFrames(2);
  // The wheel turn from before still gets its end after the focus is gone.
  EXPECT_EQ(s.Take(), "List.endscroll ES.endscroll");
  s.in.Wheel(1.f);
  s.host.Step();
  EXPECT_FALSE(s.module->HasFocus());
  EXPECT_EQ(s.Take(), "List.scroll ES.scroll") << "scroll is not forwarded without focus";

  s.module->UnRegisterEventReceiver(EventTriggerType::PointerDown, r2);
  // Nothing was ever registered for Cancel, and the call passes without an error or any effect.
  s.module->UnRegisterEventReceiver(EventTriggerType::Cancel, r2);
  // R1 remains, since removal takes out the given object alone.
  EXPECT_EQ(s.module->GetRegisteredEventHandler(EventTriggerType::PointerDown)->size(), 1u);
}

TEST(InputModules, ToStringNamesTheModuleAndEachPointer) {
  Screen<LFStandaloneInputModule> s;
  // An id other than 0 shows that the text names the pointer by its id and not by its place in a
  // list.
  s.in.Down(3, kA);
  s.host.Step();
  std::string text = s.module->ToString();
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // text begins with the module's heading.
  EXPECT_EQ(text.rfind("<b>Pointer Input Module of type: </b>LFStandaloneInputModule\n", 0), 0u) << text;
  EXPECT_NE(text.find("<B>Pointer:</b> 3\n"), std::string::npos) << text;
  // This and the checks below pin the settings of a module that nobody has configured; a changed
  // default shows up here.
  EXPECT_EQ(s.module->inputMode(), StandaloneInputModule::InputMode::Mouse);
  EXPECT_FALSE(s.module->ForceAutoSelect());
  EXPECT_EQ(s.module->HorizontalAxis(), "Horizontal");
  EXPECT_FLOAT_EQ(s.module->RepeatDelay(), 0.5f);
}

}  // namespace Lanternfold::EventSystems::ModuleTests
