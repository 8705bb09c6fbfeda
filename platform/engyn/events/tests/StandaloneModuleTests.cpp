// The standard input module driven through scripted input: presses, releases, clicks, drags,
// the cursor lock, the wheel, navigation and the module's activation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/events/tests/EventsTestSupport.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace EventsTests;

// Journals every pointer and navigation event it takes as "<object>.<event>".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IMoveHandler,
              public ISubmitHandler,
              public ISelectHandler {
  ENGYN_TYPE(Probe, (Behaviour))
 public:
  // One static journal serves all probes, so a test can check the order of events across objects.
  static std::vector<std::string>& Journal() { return Recorder::Journal(); }
  // Off by default, so that pointer moves in the press and drag scripts add no entries of their
  // own.
  bool hover = false;  // journal enter and exit too
  void OnPointerEnter(PointerEventData&) override {
    if (hover) Note("enter");
  }
  void OnPointerExit(PointerEventData&) override {
    if (hover) Note("exit");
  }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& d) override { Note("click" + std::to_string(d.clickCount)); }
  void OnMove(AxisEventData&) override { Note("move"); }
  void OnSubmit(BaseEventData&) override { Note("submit"); }
  void OnSelect(BaseEventData&) override { Note("select"); }

 protected:
  void Note(const std::string& what) { Journal().push_back(Name() + "." + what); }
};

// The items are plain Probes without drag or scroll handlers, so those events go to the List
// around them: a press on ItemA gives "ItemA.down List.init".
class DragProbe : public Probe,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IDropHandler,
                  public IScrollHandler {
  ENGYN_TYPE(DragProbe, (Probe))
 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnScroll(PointerEventData&) override { Note("scroll"); }
};

// A list (drag, drop and scroll) holding two items (press and click), and a button beside it
// that is also dragged, on an overlay canvas over the screen (pivot at its centre).
struct Module : ::testing::Test {
  Module() {
    RegisterTypes();
    // The journal is static and outlives the fixture, so entries left by an earlier test must go.
    Recorder::Journal().clear();
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    system = es->AddComponent<EventSystem>();
    module = es->AddComponent<StandaloneInputModule>();
    Ref<SceneObject> c = SceneObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>();
    c->AddComponent<GraphicRaycaster>();
    list = Box<DragProbe>("List", c->GetTransform(), {300, 500}, 400);
    Box<Probe>("ItemA", list->GetTransform(), {300, 400}, 100);
    Box<Probe>("ItemB", list->GetTransform(), {300, 600}, 100);
    Box<DragProbe>("Knob", c->GetTransform(), {800, 500}, 100);
    host.Step();  // the module is switched in, not processed
  }
  // Takes the centre as a screen point and subtracts the parent's centre to get the anchored
  // position: ItemA at {300, 400} in the List at {300, 500} gets {0, -100}.
  template <class T>
  Ref<T> Box(const std::string& name, Transform& parent, Vector2 centre, float size) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({size, size});
    // Children are placed relative to their parent's centre.
    Vector2 origin{540, 960};
    // The canvas has no parent, so its children keep the screen's centre as origin. The List's
    // centre is rebuilt from its anchored position: {-240, -460} plus {540, 960} is {300, 500}.
    // This works just for parents directly under the canvas, as a deeper one's position is
    // relative to its own parent.
    if (auto* p = dynamic_cast<RectTransform*>(parent.Parent() ? &parent : nullptr)) {
      Vector2 pc = p->AnchoredPosition();
      origin = {pc.x + 540, pc.y + 960};
    }
    rt->SetAnchoredPosition({centre.x - origin.x, centre.y - origin.y});
    o->AddComponent<Image>();
    return o->AddComponent<T>();
  }
  // Empties the journal as it reads it, so a check sees just the events since the previous call; a
  // call that ignores the result discards setup events.
  std::string Take() {
    std::string s = Joined(Recorder::Journal());
    Recorder::Journal().clear();
    return s;
  }
  HeadlessHost host;
  // Members are built in declaration order, so host must stay above this reference; it is also
  // destroyed after the Refs below.
  FakeInput& in = host.Input();
  Ref<EventSystem> system;
  Ref<StandaloneInputModule> module;
  Ref<DragProbe> list;
};

// kList lies in the gap between the items: ItemA covers y 350 to 450 and ItemB 550 to 650, so y
// 500 hits the List itself.
const Vector2 kItemA{300, 400}, kItemB{300, 600}, kList{300, 500}, kKnob{800, 500}, kNothing{1000, 1800};

// All scripts run on one fixture, and each journal must match exactly: an extra event or a changed
// order fails as much as a missing one.
TEST_F(Module, PressAndReleaseMatrix) {
  struct Case {
    const char* name;
    std::function<void(Module&)> script;  // drives the input and steps
    const char* journal;
  };
  auto step = [](Module& m) { m.host.Step(); };
  const Case cases[] = {
      {"a finger first seen as it lifts clicks",
       [&](Module& m) {
         m.in.TapSameFrame(kItemA);
         step(m);
         EXPECT_FALSE(m.module->IsPointerOverGameObject(0)) << "the record is removed";
       },
       "ItemA.down List.init ItemA.up ItemA.click1"},
      {"press and release over the list's item: no drag without movement",
       [&](Module& m) {
         m.in.TapAt(kItemA);
         step(m);
         step(m);
       },
       "ItemA.down List.init ItemA.up ItemA.click1"},
      {"under the drag threshold nothing is dragged",
       [&](Module& m) {
         m.in.Down(0, kItemA);
         step(m);
         // A move of 5 stays under the threshold; the moves of 20 and 30 in later cases pass it.
         m.in.Move(0, kItemA + Vector2{5, 0});
         step(m);
         m.in.Up(0, kItemA + Vector2{5, 0});
         step(m);
       },
       "ItemA.down List.init ItemA.up ItemA.click1"},
      {"past the threshold the drag starts, the pressed item is let go and no click follows",
       [&](Module& m) {
         m.in.Down(0, kItemA);
         step(m);
         // y 430 is still on ItemA, which reaches 450, so the click is missing because of the
         // drag, not because the pointer left the item. ItemA.up comes at the drag's start, as the
         // dragged List is not the pressed object.
         m.in.Move(0, kItemA + Vector2{0, 30});
         step(m);
         m.in.Up(0, kItemA + Vector2{0, 30});
         step(m);
       },
       "ItemA.down List.init List.begin ItemA.up List.drag List.drop List.end"},
      {"a drag released over another object drops there and ends",
       [&](Module& m) {
         m.in.Down(0, kKnob);
         step(m);
         // The Knob is both pressed and dragged, so it is not let go when the drag begins: Knob.up
         // comes with the release.
         m.in.Move(0, kList);
         step(m);
         m.in.Up(0, kList);
         step(m);
       },
       "Knob.down Knob.init Knob.begin Knob.drag Knob.up List.drop Knob.end"},
      {"a drag released over the pressed object clicks and ends without a drop",
       [&](Module& m) {
         m.in.Down(0, kKnob);
         step(m);
         // x 820 is inside the Knob's 750 to 850, so the release is still over the pressed object.
         m.in.Move(0, kKnob + Vector2{20, 0});
         step(m);
         m.in.Up(0, kKnob + Vector2{20, 0});
         step(m);
       },
       "Knob.down Knob.init Knob.begin Knob.drag Knob.up Knob.click1 Knob.end"},
      {"two mouse presses within 0.3 s count 2, also at time scale 0",
       [&](Module& m) {
         Time::SetTimeScale(0.f);
         for (int i = 0; i < 2; ++i) {
           m.in.MouseDown(0, kItemA);
           step(m);
           m.in.MouseUp(0, kItemA);
           step(m);
         }
         // The scale is static state and would otherwise carry over into the following cases.
         Time::SetTimeScale(1.f);
       },
       "ItemA.down List.init ItemA.up ItemA.click1 ItemA.down List.init ItemA.up ItemA.click2"},
      {"a press on another object starts the count again",
       [&](Module& m) {
         // The steps are timed as in the case before, so the change of object alone resets the
         // count.
         for (Vector2 p : {kItemA, kItemB}) {
           m.in.MouseDown(0, p);
           step(m);
           m.in.MouseUp(0, p);
           step(m);
         }
       },
       "ItemA.down List.init ItemA.up ItemA.click1 ItemB.down List.init ItemB.up ItemB.click1"},
      {"presses further apart than 0.3 s count 1 each",
       [&](Module& m) {
         for (int i = 0; i < 2; ++i) {
           m.in.MouseDown(0, kKnob);
           step(m);
           m.in.MouseUp(0, kKnob);
           // The long release frame puts the next press on the same object outside the 0.3 s
           // window.
           m.host.Step(0.4);
         }
       },
       "Knob.down Knob.init Knob.up Knob.click1 Knob.down Knob.init Knob.up Knob.click1"},
      {"a wheel scrolls in every pass with a non-zero delta",
       [&](Module& m) {
         m.in.MouseMove(kItemA);
         step(m);
         for (int i = 0; i < 2; ++i) {
           m.in.Wheel(1.f);
           step(m);
         }
         // This step has no wheel input and must add nothing, hence two entries and not three.
         step(m);
       },
       "List.scroll List.scroll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Module& m = *this;
    Take();
    c.script(m);
    EXPECT_EQ(Take(), c.journal);
    // Two seconds exceed the click window, so a press on ItemA in the next case counts 1 again.
    host.StepFrames(2, 1.0);  // the next case starts apart in time
    Take();
  }
}

TEST_F(Module, CursorLockPointsAtNothing) {
  list->hover = true;
  SceneObject::Find("Canvas/List/ItemA")->GetComponent<Probe>()->hover = true;
  in.MouseMove(kItemA);
  host.Step();
  EXPECT_EQ(Take(), "List.enter ItemA.enter");
  EXPECT_TRUE(module->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));

  Input::SetLockState(CursorLockMode::Locked);
  // Without the lock these positions would press ItemA at y 440 and drag on to y 480, leaving
  // down, init and drag entries in the journal.
  in.MouseDown(0, kItemA + Vector2{0, 40});
  host.Step();
  in.MouseMove(kItemA + Vector2{0, 80});
  host.Step();
  in.MouseUp(0, kItemA + Vector2{0, 80});
  host.Step();
  Input::SetLockState(CursorLockMode::None);
  // Everything is exited, the press hits nothing and no drag runs.
  EXPECT_EQ(Take(), "List.exit ItemA.exit");
  // No step has run since the unlock, so this still reads the result of the last locked pass.
  EXPECT_FALSE(module->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));
}

TEST_F(Module, NavigationRepeatsAfterTheDelayThenAtTheRate) {
  Ref<SceneObject> a = SceneObject::Find("Canvas/List/ItemA");
  system->SetSelectedObject(a);
  // Selecting ItemA journals "ItemA.select", which the loop below would take for a move in frame
  // 0.
  Take();
  std::vector<int> moveFrames;
  in.KeyDown(KeyCode::RightArrow);
  // 0.04 s frames: moves at once, in the first frame past 0.5 s, then past every 0.1 s.
  for (int frame = 0; frame <= 22; ++frame) {
    host.Step(0.04);
    if (!Take().empty()) moveFrames.push_back(frame);
  }
  // Frame 12 is 0.48 s after the first move and frame 13 is 0.52 s, the first past 0.5. From there
  // three frames make 0.12 s, the first step past 0.1, which gives 16, 19 and 22.
  EXPECT_EQ(moveFrames, (std::vector<int>{0, 13, 16, 19, 22}));
  in.KeyUp(KeyCode::RightArrow);
  // With the 0.01 s step below, 0.06 s pass since the move in frame 22, too little for a repeat at
  // the 0.1 s rate.
  host.Step(0.05);
  // A named button going down moves at once, however recent the last move.
  in.KeyDown(KeyCode::UpArrow);
  host.Step(0.01);
  EXPECT_EQ(Take(), "ItemA.move");
  in.KeyUp(KeyCode::UpArrow);
  in.Key(KeyCode::Return);
  host.Step();
  EXPECT_EQ(Take(), "ItemA.submit");
}

TEST_F(Module, DeactivationClearsRecordsAndSelection) {
  list->hover = true;
  in.MouseMove(kList);
  host.Step();
  system->SetSelectedObject(SceneObject::Find("Canvas/List/ItemA"));
  Take();
  module->SetEnabled(false);
  host.Step();
  EXPECT_EQ(Take(), "List.exit");
  EXPECT_FALSE(system->CurrentSelectedObject());
  EXPECT_FALSE(module->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));

  // Switched back in: not processed in the frame it becomes current.
  module->SetEnabled(true);
  in.MouseMove(kList + Vector2{1, 0});
  host.Step();
  EXPECT_EQ(Take(), "");
  // Deactivation cleared the pointer's record, so the List is entered anew although the pointer
  // never left it.
  in.MouseMove(kList + Vector2{2, 0});
  host.Step();
  EXPECT_EQ(Take(), "List.enter");
}

}  // namespace
