// Press feedback on buttons: the dispatcher's order of press and release, disabled buttons,
// several listeners, passing events to a parent, the sink and the shrink with their particle
// effects, a button that turns itself off while held, and the pulse overlay.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/ButtonPressDispatcher.hpp"
#include "game/shell/ui/ButtonPressListener.hpp"
#include "game/shell/ui/ButtonPressedMovement.hpp"
#include "game/shell/ui/ButtonPressedScale.hpp"
#include "game/shell/ui/PulseButtonEffect.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/EventExecutor.hpp"
#include "platform/engyn/events/EventTrigger.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using Engyn::EventExecutor;
using Engyn::Ref;
using Engyn::SceneObject;

// Hold divides by this to get a number of frames and also passes it on as the length of each
// frame, so the time it covers follows from this one value.
constexpr double kFrame = 1.0 / 60.0;

// Notes each press and release under its own name.
class NotingListener : public ButtonPressListener {
  ENGYN_TYPE(NotingListener, (ButtonPressListener))
 public:
  std::string name;
  // Listeners of one test write to the same vector, which makes the order between them visible.
  // Both overrides use it without a check, so it has to be set before the first press; Noting does
  // that.
  std::shared_ptr<std::vector<std::string>> notes;
  void OnButtonPressed() override { notes->push_back("press " + name); }
  void OnButtonReleased() override { notes->push_back("release " + name); }
};

struct PressTest : ::testing::Test {
  // Declared first, so it exists before the constructor creates any object and is destroyed after
  // the Refs below have let go.
  Engyn::HeadlessHost host;  // frames of 1/60 s
  std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();
  Ref<SceneObject> panel;
  Ref<SceneObject> buttonObject;
  Ref<Engyn::Button> button;

  // Builds a panel with one button under it and adds no dispatcher. The first listener brings the
  // dispatcher along, so Dispatcher() is empty until a test has added one.
  PressTest() {
    panel = SceneObject::Create("Panel");
    panel->AddComponent<Engyn::RectTransform>();
    buttonObject = SceneObject::Create("Button");
    buttonObject->GetTransform().SetParent(&panel->GetTransform(), false);
    buttonObject->AddComponent<Engyn::RectTransform>();
    buttonObject->AddComponent<Engyn::Image>();
    button = buttonObject->AddComponent<Engyn::Button>();
  }

  // The name and the shared log are filled in after AddComponent has returned, so no press may
  // arrive before this is done. Passing another object than the button puts the listener elsewhere
  // in the tree, for example on a child label.
  Ref<NotingListener> Noting(const std::string& name, SceneObject& on) {
    Ref<NotingListener> l = on.AddComponent<NotingListener>();
    l->name = name;
    l->notes = notes;
    return l;
  }
  Ref<NotingListener> Noting(const std::string& name) { return Noting(name, *buttonObject); }

  // Delivered to the button's object as the input module does.
  Engyn::PointerEventData pointer{nullptr};
  // Turns a step name into one pointer event, or into switching the Button component. It reads
  // buttonObject and button afresh at each call, so a test can put another button in these fields
  // and go on using it. A name that matches no branch sends nothing.
  void Send(const std::string& step) {
    SceneObject* target = buttonObject.Get();
    const EventExecutor& x = EventExecutor::Plain();
    if (step == "down")
      x.Execute<Engyn::IPointerDownHandler>(target, pointer, &EventExecutor::pointerDownHandler);
    if (step == "up") x.Execute<Engyn::IPointerUpHandler>(target, pointer, &EventExecutor::pointerUpHandler);
    if (step == "enter")
      x.Execute<Engyn::IPointerEnterHandler>(target, pointer, &EventExecutor::pointerEnterHandler);
    if (step == "exit")
      x.Execute<Engyn::IPointerExitHandler>(target, pointer, &EventExecutor::pointerExitHandler);
    // An "up" does not bring a click with it here. A test that needs the click handlers to run
    // lists "click" as a step of its own, after "up".
    if (step == "click")
      x.Execute<Engyn::IPointerClickHandler>(target, pointer, &EventExecutor::pointerClickHandler);
    if (step == "button off") button->SetEnabled(false);
    if (step == "button on") button->SetEnabled(true);
  }
  // No frame passes between the steps, so what a sequence expects has to come from the events
  // themselves and not from an update.
  void Run(const std::vector<std::string>& steps) {
    for (const std::string& s : steps) Send(s);
  }
  Ref<ButtonPressDispatcher> Dispatcher() const {
    return buttonObject->GetComponent<ButtonPressDispatcher>();
  }
};

// One listener goes through all the cases, so each case has to leave it at rest for the next. The
// checks after the log catch a press that was never undone even when the log itself looks right.
TEST_F(PressTest, PointerStepsGiveOnePressAndOneReleaseInTurn) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> expected;
  };
  // In the first case the pointer stays down while it leaves: exit releases, enter presses again
  // and up releases, which makes two pairs. Hovering has no down, so it gives nothing. With the
  // button off, down is ignored; if it goes off while held, one release still follows, and coming
  // back over it does not press again.
  const std::vector<Case> cases = {
      {"slid off and back on",
       {"down", "exit", "enter", "up"},
       {"press a", "release a", "press a", "release a"}},
      {"hover alone", {"enter", "exit", "enter", "up"}, {}},
      {"a second down while held", {"down", "down", "up"}, {"press a", "release a"}},
      {"disabled, then enabled",
       {"button off", "down", "exit", "enter", "up", "button on", "down", "up"},
       {"press a", "release a"}},
      {"disabled while held, lifted off it",
       {"down", "button off", "exit", "enter", "up", "button on"},
       {"press a", "release a"}},
      {"disabled while held, lifted on it",
       {"down", "button off", "up", "button on", "down", "up"},
       {"press a", "release a", "press a", "release a"}},
  };
  Ref<NotingListener> listener = Noting("a");
  host.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the vector in place. The listener holds a pointer to this same vector, so replacing
    // the vector with a new one would leave it writing to the old one.
    notes->clear();
    Run(c.steps);
    EXPECT_EQ(*notes, c.expected);
    EXPECT_FALSE(listener->IsButtonPressed());
    EXPECT_FALSE(listener->IsButtonClicked());
  }
}

// The label has no button of its own, so b has to find the one on its parent and join the
// dispatcher that a already brought there, instead of adding a second.
TEST_F(PressTest, ListenersFindTheNearestButtonAndRegisterOnceInOrder) {
  Ref<NotingListener> a = Noting("a");
  Ref<SceneObject> label = SceneObject::Create("Label");
  label->GetTransform().SetParent(&buttonObject->GetTransform(), false);
  Ref<NotingListener> b = Noting("b", *label);
  ASSERT_TRUE(Dispatcher());
  EXPECT_EQ(buttonObject->GetComponents<ButtonPressDispatcher>().size(), 1u) << "added once, when missing";
  EXPECT_EQ(b->Button().Get(), button.Get());
  Dispatcher()->AddListener(*a);  // again: still once
  ASSERT_EQ(Dispatcher()->Listeners().size(), 2u);

  Run({"down", "up"});
  // Releases go out in the order of registration too, not in reverse.
  EXPECT_EQ(*notes, (std::vector<std::string>{"press a", "press b", "release a", "release b"}));

  // Gone or switched off: it hears nothing more.
  notes->clear();
  // Destroyed at once and not at the end of a frame, because the next Run follows without a frame
  // in between and must already find the listener gone.
  Engyn::DestroyImmediate(a.Get());
  b->SetEnabled(false);
  Run({"down", "up"});
  EXPECT_TRUE(notes->empty());
  // One of the two entries is left, so the silence above does not come from an empty list.
  EXPECT_EQ(Dispatcher()->Listeners().size(), 1u);

  // No button anywhere up the tree: an error, and no dispatcher.
  Ref<SceneObject> loose = SceneObject::Create("Loose");
  Ref<NotingListener> lost = Noting("lost", *loose);
  // The log is compared as a whole: this must be the single error so far, which also means that
  // destroying and disabling listeners above logged none.
  EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error), std::vector<std::string>{"Button not found"});
  EXPECT_FALSE(lost->Dispatcher());
  EXPECT_FALSE(loose->GetComponent<ButtonPressDispatcher>());
}

// Lifts the pointer from inside its own press feedback, once.
class LiftingListener : public NotingListener {
  ENGYN_TYPE(LiftingListener, (NotingListener))
 public:
  std::function<void()> lift;
  void OnButtonPressed() override {
    NotingListener::OnButtonPressed();
    // The member is emptied before the call, since the call sends an event that leads back into
    // this listener while it is still handling the press. The local f keeps the function alive as
    // it runs, and a later press finds nothing to call.
    if (auto f = std::exchange(lift, nullptr)) f();
  }
};

// The first half sends an "up" from inside the press of a, while b has yet to hear of that press.
// The second half counts allocations over hovers that include the frames between the events.
TEST_F(PressTest, AHoverAllocatesNothingAndAWalkInsideAWalkMissesNoListener) {
  Ref<LiftingListener> a = buttonObject->AddComponent<LiftingListener>();
  a->name = "a";
  a->notes = notes;
  Ref<NotingListener> b = Noting("b");
  host.Step();
  a->lift = [this] { Send("up"); };
  Run({"down"});
  // The down reaches a, which notes its press and lifts at once. The inner walk releases a but not
  // b, which has not been pressed yet. Then the outer walk goes on and presses b, whose release
  // comes with the next "up".
  EXPECT_EQ(*notes, (std::vector<std::string>{"press a", "release a", "press b"}));
  Run({"up"});
  EXPECT_EQ(notes->back(), "release b");

  // The pointer resting over a scrolling list passes in and out of its buttons.
  auto hover = [this] {
    Send("enter");
    host.Step();
    Send("exit");
    host.Step();
  };
  // Three rounds first, so that whatever is set up or grown on first use is not counted. The 50
  // rounds that follow are 100 events and 100 frames.
  for (int i = 0; i < 3; ++i) hover();
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (int i = 0; i < 50; ++i) hover();
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);

  // Another button's first hover allocates nothing either (a list's buttons come into view).
  buttonObject = SceneObject::Create("Other", panel->GetTransform());
  // From here on Send and the hover lambda reach this new button, since both go through the
  // fixture's fields.
  buttonObject->AddComponent<Engyn::RectTransform>();
  buttonObject->AddComponent<Engyn::Image>();
  button = buttonObject->AddComponent<Engyn::Button>();
  Noting("c");
  // Creating the button, adding the listener and running their first frame all happen before the
  // count is taken. There is no warm-up hover this time, because the first one is what is
  // measured.
  host.Step();
  const uint64_t beforeOther = Engyn::Testing::AllocationCount();
  hover();
  EXPECT_EQ(Engyn::Testing::AllocationCount() - beforeOther, 0u);
}

// The button's own listener hears the same press and release in both turns. What changes is
// whether the event trigger on the panel hears anything.
TEST_F(PressTest, UnswallowedEventsReachTheParentWithTheSamePointer) {
  struct Seen {
    std::vector<std::string> kinds;
    const Engyn::BaseEventData* data = nullptr;
  };
  for (bool swallow : {true, false}) {
    SCOPED_TRACE(swallow ? "swallowed" : "passed on");
    // The four actions below share this record and are stored in the trigger, so it is held by
    // shared pointer and lives as long as any of them does.
    auto seen = std::make_shared<Seen>();
    Ref<Engyn::EventTrigger> scroll = panel->AddComponent<Engyn::EventTrigger>();
    for (auto [type, name] : {std::pair{Engyn::EventTriggerType::PointerDown, "down"},
                              std::pair{Engyn::EventTriggerType::PointerUp, "up"},
                              std::pair{Engyn::EventTriggerType::PointerEnter, "enter"},
                              std::pair{Engyn::EventTriggerType::PointerExit, "exit"}}) {
      PulseButtonEffect::AddEvent(
          *scroll, type,
          Engyn::Action<Engyn::BaseEventData&>([seen, n = std::string(name)](Engyn::BaseEventData& d) {
            seen->kinds.push_back(n);
            // Keeps the address to compare it later. It is never read through.
            seen->data = &d;
          }));
    }
    Ref<NotingListener> l = Noting("a");
    Dispatcher()->SetSwallowEvents(swallow);
    notes->clear();
    // Enter comes before any down and does nothing to the listener. Down presses, exit releases,
    // and the final up finds nothing held, so one pair is noted although four events were sent.
    Run({"enter", "down", "exit", "up"});
    EXPECT_EQ(*notes, (std::vector<std::string>{"press a", "release a"}));
    if (swallow) {
      EXPECT_TRUE(seen->kinds.empty());
    } else {
      EXPECT_EQ(seen->kinds, (std::vector<std::string>{"enter", "down", "exit", "up"}));
      // Compares addresses: the parent must get the very event object that was sent, not a copy of
      // it.
      EXPECT_EQ(seen->data, &pointer);
    }
    // Panel and button serve both turns. A listener left from the first would note "press a" a
    // second time in the next one.
    Engyn::DestroyImmediate(scroll.Get());
    Engyn::DestroyImmediate(l.Get());
  }
}

struct FeedbackTest : PressTest {
  Ref<ButtonPressedMovement> movement;
  Ref<ButtonPressedScale> scale;
  Ref<SceneObject> sparkles, idle;

  FeedbackTest() {
    // Movement is added before scale, and the test of the listeners' order relies on that.
    movement = buttonObject->AddComponent<ButtonPressedMovement>();
    scale = buttonObject->AddComponent<ButtonPressedScale>();
    // The button rests away from zero, so feedback that returned to zero instead of to its
    // starting place would fail the checks.
    buttonObject->GetTransform().SetLocalPosition({10.f, 20.f, 0.f});
    sparkles = SceneObject::Create("Sparkles");
    sparkles->GetTransform().SetParent(&buttonObject->GetTransform(), false);
    sparkles->AddComponent<Engyn::ParticleSystem>();
    idle = SceneObject::Create("Idle");
    idle->GetTransform().SetParent(&buttonObject->GetTransform(), false);
    idle->AddComponent<Engyn::ParticleSystem>();
    // Already off before any press. It shows whether the release brings back just the effects that
    // the press has hidden, or switches on everything it finds.
    idle->SetActive(false);
    host.Step();
  }

  float Y() const { return buttonObject->GetTransform().LocalPosition().y; }
  float Scale() const { return buttonObject->GetTransform().LocalScale().x; }
  // Adding 0.5 rounds to the nearest frame, as a quotient slightly under a whole number would
  // otherwise lose one. 0.15 s gives 9 frames, 0.2 s gives 12 and 0.35 s gives 21.
  void Hold(double seconds) { host.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  void ExpectAtRest() {
    EXPECT_FLOAT_EQ(Y(), 20.f);
    EXPECT_NEAR(Scale(), 1.f, 1e-5f);
    EXPECT_TRUE(sparkles->ActiveSelf());
    EXPECT_FALSE(idle->ActiveSelf());
  }
};

TEST_F(FeedbackTest, HeldTheButtonSinksShrinksAndHidesItsEffects) {
  EXPECT_FLOAT_EQ(scale->scaleRatio, 0.95f);
  EXPECT_FLOAT_EQ(scale->scaleTime, 0.3f);
  ASSERT_EQ(Dispatcher()->Listeners().size(), 2u);
  EXPECT_EQ(Dispatcher()->Listeners()[0].Get(), movement.Get()) << "in order of registration";

  Send("down");
  // No frame has passed since the press, so the sinking is immediate: 20 - 5.5 = 14.5. The shrink,
  // in contrast, takes time and is checked after the holds below.
  EXPECT_FLOAT_EQ(Y(), 20.f - 5.5f);
  EXPECT_FALSE(sparkles->ActiveSelf()) << "hidden while held";
  EXPECT_FALSE(idle->ActiveSelf());
  EXPECT_TRUE(buttonObject->ActiveSelf());
  // 0.15 s is halfway through the 0.3 s shrink, so the scale has to lie strictly between its two
  // ends. The next hold brings the total to 0.35 s, past the end.
  Hold(0.15);
  EXPECT_LT(Scale(), 1.f);
  EXPECT_GT(Scale(), 0.95f);
  Hold(0.2);
  EXPECT_NEAR(Scale(), 0.95f, 1e-5f);

  Send("up");
  EXPECT_FLOAT_EQ(Y(), 20.f);
  EXPECT_TRUE(sparkles->ActiveSelf()) << "shown again";
  EXPECT_FALSE(idle->ActiveSelf()) << "one that was off stays off";
  Hold(0.35);
  ExpectAtRest();
}

TEST_F(FeedbackTest, AButtonThatTurnsOffWhileHeldEndsAtRest) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
  };
  // Its click turns it off, as a one-shot button does.
  button->OnClick().AddListener(Engyn::Action<>::Keyed("off", [this] { button->SetEnabled(false); }));
  // In the first case the click switches the button off, so the second down and up reach a
  // disabled button and must move nothing. In the others it goes off while sunk, and the feedback
  // still has to find its way back.
  const std::vector<Case> cases = {
      {"off by its click", {"down", "up", "click", "down", "up"}},
      {"off before the lift", {"down", "button off", "up", "down", "up"}},
      {"off, then slid away and back", {"down", "button off", "exit", "enter", "up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.steps);
    // Longer than the 0.3 s the scale takes, so that a shrink or a return still running has come
    // to its end.
    Hold(0.35);
    ExpectAtRest();
    Send("button on");
  }

  // Stopped while held: the object hidden, the listener switched off, or destroyed.
  Send("down");
  // Hidden and shown again without a frame in between, and checked right away: the button has to
  // be put back at once, not by an animation that needs time to play.
  buttonObject->SetActive(false);
  buttonObject->SetActive(true);
  ExpectAtRest();
  Send("down");
  // Lets the shrink finish first, so switching off has to undo the full 0.95 and not merely stop a
  // shrink that had hardly begun.
  Hold(0.35);
  scale->SetEnabled(false);
  movement->SetEnabled(false);
  ExpectAtRest();
  scale->SetEnabled(true);
  movement->SetEnabled(true);
  Send("down");
  Engyn::DestroyImmediate(scale.Get());
  Engyn::DestroyImmediate(movement.Get());
  ExpectAtRest();
  // The lift arrives after both listeners are gone. The button has already been put back, and this
  // late release must not move it a second time.
  Send("up");
  ExpectAtRest();
}

// Init replaces both actions at once. The first run notes nothing, the second "pressed" alone, and
// the third "released" alone, because the empty first argument has removed the earlier press
// action.
TEST_F(PressTest, AClickListenerCallsItsActionsWhenSet) {
  Ref<ButtonClickListener> listener = buttonObject->AddComponent<ButtonClickListener>();
  Run({"down", "up"});  // none set yet
  listener->Init(Engyn::Action<>([this] { notes->push_back("pressed"); }), {});
  Run({"down", "up"});
  listener->Init({}, Engyn::Action<>([this] { notes->push_back("released"); }));
  Run({"down", "up"});
  EXPECT_EQ(*notes, (std::vector<std::string>{"pressed", "released"}));
}

// A letter with its overlay, read from a template as the screens are.
constexpr const char* kLetter = R"({"root": {
  "name": "Letter",
  "components": [
    {"$type": "RectTransform"},
    {"$type": "Image", "color": [0.2, 0.4, 0.6, 1]},
    {"$type": "Button"}
  ],
  "children": [{
    "name": "Pulse",
    "components": [
      {"$type": "RectTransform"},
      {"$type": "Image", "color": [1, 1, 1, 1]},
      {"$type": "PulseButtonEffect", "_buttonImage": ""}
    ]
  }]
}})";

TEST(PulseButtonEffects, APulseFlashesFromHalfOpacityAndARepeatRestartsIt) {
  Engyn::HeadlessHost host;
  ScreenTest::RegisterScreenTypes();
  Ref<SceneObject> tpl = Engyn::detail::ReadTemplate(kLetter, "letter.tpl.json", {});
  // The copy is made from an inactive template and switched on as a whole afterwards.
  tpl->SetActive(false);
  Ref<SceneObject> letter = Engyn::Instantiate(tpl);
  letter->SetActive(true);
  Engyn::Destroy(tpl.Get());
  Ref<SceneObject> overlay(&letter->GetTransform().GetChild(0).GetSceneObject());
  Ref<PulseButtonEffect> pulse = overlay->GetComponent<PulseButtonEffect>();
  Ref<Engyn::Image> own = overlay->GetComponent<Engyn::Image>();
  Ref<Engyn::Image> buttonImage = letter->GetComponent<Engyn::Image>();
  ASSERT_TRUE(pulse && own && buttonImage);

  // Set up at creation: hidden, the button's picture and colour at half opacity, kept paused.
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_EQ(own->GetSprite().Get(), buttonImage->GetSprite().Get());
  // The overlay's own image is white in the template, so a blue of 0.6 can only have come from the
  // letter's image. Both images have an alpha of 1 there, so the 0.5 is set by the effect.
  EXPECT_FLOAT_EQ(own->GetColor().b, 0.6f);
  EXPECT_FLOAT_EQ(own->GetColor().a, 0.5f);
  ASSERT_TRUE(pulse->PulseAnim());
  EXPECT_EQ(pulse->PulseAnim()->Id(), Engyn::tween::TweenId(std::string(PulseButtonEffect::kPulseId)));
  EXPECT_FALSE(pulse->IsPulsing());

  auto alpha = [&] { return own->GetColor().a; };
  auto size = [&] { return overlay->GetTransform().LocalScale().x; };
  pulse->DoPulse();
  EXPECT_TRUE(overlay->ActiveSelf());
  host.StepFrames(9);  // 0.15 s
  EXPECT_LT(alpha(), 0.5f);
  EXPECT_GT(size(), 1.f);
  pulse->DoPulse();
  // Checked before any frame has run: starting again puts opacity and size back to their first
  // values immediately, not on the next update.
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
  EXPECT_FLOAT_EQ(size(), 1.f);
  host.StepFrames(12);  // 0.35 s after the first: still going, so it restarted
  EXPECT_TRUE(pulse->IsPulsing());
  // The second pulse had run for 12 frames, 0.2 s, when it was still going. After 24 frames, 0.4
  // s, it must be over.
  host.StepFrames(12);
  EXPECT_FALSE(pulse->IsPulsing());
  EXPECT_FALSE(overlay->ActiveSelf()) << "hidden when done";
  EXPECT_NEAR(alpha(), 0.f, 1e-5f);
  EXPECT_NEAR(size(), 1.5f, 1e-5f);
  ASSERT_TRUE(pulse->PulseAnim()) << "kept after it completes";

  // The finger entering the button pulses it too.
  Engyn::PointerEventData pointer(nullptr);
  // Sent to the letter and not to the overlay, which has hidden itself by now. The effect has to
  // react to events of its parent while its own object is inactive.
  EventExecutor::Plain().Execute<Engyn::IPointerEnterHandler>(letter.Get(), pointer,
                                                              &EventExecutor::pointerEnterHandler);
  EXPECT_TRUE(pulse->IsPulsing());
  EXPECT_TRUE(overlay->ActiveSelf());
}

}  // namespace
