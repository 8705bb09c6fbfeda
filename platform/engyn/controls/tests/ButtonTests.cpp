// Buttons over the standard module, their colour tint, and stored click calls from templates.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

// Counts the calls data makes on it.
class Counter : public Behaviour {
  ENGYN_TYPE(Counter, (Behaviour))
 public:
  int hits = 0;
  int added = 0;
  void Hit() { ++hits; }
  void Add(int32_t n) { added += n; }
  // Left out of Methods on purpose: BadCallsAreLoadErrors names it from data and expects a
  // refusal.
  void Hidden() { ++hits; }
  template <class M>
  static void Methods(M& m) {
    m("Hit", &Counter::Hit);
    m("Add", &Counter::Add);
  }
};

void RegisterTypes() {
  // The static's initialiser runs once per process, so both fixtures may call this for each of
  // their tests without registering the type twice.
  static bool done = (RegisterComponent<Counter>(WidgetTests::WidgetTypes(), 0, "tests"), true);
  (void)done;
}

// One button on an overlay canvas, with a listener that counts clicks. The point 540, 960 used by
// the tests has to fall on it.
struct Buttons : ::testing::Test {
  Buttons() {
    RegisterTypes();
    WidgetTests::MakeEventSystem();
    Ref<SceneObject> c = WidgetTests::MakeOverlayCanvas();
    canvas = c;
    Ref<SceneObject> b = SceneObject::Create("Button", c->GetTransform());
    b->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    image = b->AddComponent<Image>();
    button = b->AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
    host.Step();
  }
  void Tap() {
    host.Input().TapAt({540, 960});
    host.StepFrames(2);
  }
  // Declared first, so it is built before the constructor body makes the scene and is destroyed
  // after the references below.
  HeadlessHost host;
  Ref<SceneObject> canvas;
  Ref<Image> image;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(Buttons, ClickedWhileInteractableOnly) {
  Tap();
  EXPECT_EQ(clicks, 1);
  // Under a group that is not interactable: no click.
  Ref<CanvasGroup> group = canvas->AddComponent<CanvasGroup>();
  // The button's own flag is still true, so a refused click can come only from the group.
  group->SetInteractable(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  // The group is opened again so that the next tap tests the button's own flag alone.
  group->SetInteractable(true);
  button->SetInteractable(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // Submit on the selected button clicks too.
  EventSystem::Current()->SetSelectedObject(Ref<SceneObject>(&button->GetSceneObject()));
  host.Input().Key(KeyCode::Return);
  host.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, ColourTintAtOnceAndOverAFade) {
  ColorBlock colors;
  colors.pressedColor = Color(1, 0, 0, 1);
  colors.fadeDuration = 0.f;
  button->SetColors(colors);
  host.Input().Down(0, {540, 960});
  host.Step();
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
  host.Input().Up(0, {540, 960});
  host.Step();

  // The press above left the button selected, so selectedColor is what shows; normalColor gets the
  // same blue so that either state ends alike. The fade starts from the default selected grey,
  // whose blue is 0.96, and so stays below 1 halfway.
  colors.fadeDuration = 0.2f;
  colors.normalColor = Color(0, 0, 1, 1);
  colors.selectedColor = Color(0, 0, 1, 1);
  button->SetColors(colors);
  host.Step(0.1);
  Color half = image->GetColor();
  EXPECT_GT(half.b, 0.f);
  EXPECT_LT(half.b, 1.f);
  // Together 0.25 seconds, past the 0.2 of the fade, so the end colour must be exact.
  host.Step(0.15);
  EXPECT_EQ(image->GetColor(), Color(0, 0, 1, 1));
}

// The pointer resting over a scrolling screen passes in and out of buttons every few frames.
TEST_F(Buttons, AHoverFadesTheTintAndOnceWarmAllocatesNothing) {
  ColorBlock colors;
  colors.highlightedColor = Color(1, 0, 0, 1);
  colors.fadeDuration = 0.1f;
  button->SetColors(colors);
  const Vector2 over{540, 960}, away{10, 10};
  host.Input().MouseMove(away);
  host.Step();
  ASSERT_EQ(image->GetColor(), Color::white());

  host.Input().MouseMove(over);
  // Half of the 0.1 second fade from white to red, so green is between its ends.
  host.Step(0.05);
  EXPECT_GT(image->GetColor().g, 0.f);
  EXPECT_LT(image->GetColor().g, 1.f);
  // The same state again goes on with the fade under way rather than starting it over.
  button->SetColors(colors);
  // 0.05 and 0.06 seconds add up to more than the fade's 0.1. Had the second SetColors started it
  // over, only 0.06 would have passed and some green would remain.
  host.Step(0.06);
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
  host.Input().MouseMove(away);
  host.Step(0.2);
  EXPECT_EQ(image->GetColor(), Color::white());

  // Covers fades cut short at 0.03 of 0.1 seconds in both directions as well as fades that run
  // out, and ends away from the button with the tint back at white.
  auto cycle = [&] {
    host.Input().MouseMove(over);
    host.Step(0.03);  // left before its fade ends
    host.Input().MouseMove(away);
    host.Step(0.03);
    host.Input().MouseMove(over);
    host.Step(0.2);
    host.Input().MouseMove(away);
    host.Step(0.2);
  };
  // Early rounds may allocate storage that later ones use again, so they run before the count is
  // taken.
  for (int i = 0; i < 3; ++i) cycle();
  uint64_t before = Testing::AllocationCount();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(Testing::AllocationCount() - before, 0u);
  EXPECT_EQ(image->GetColor(), Color::white());
}

TEST_F(Buttons, TheTintMultipliesTheGraphicsOwnColour) {
  image->SetColor(Color(0, 1, 0, 1));
  // Setting the graphic again makes the button read its colour anew; the base colour taken earlier
  // would not know of the green.
  button->SetTargetGraphic(image);
  ColorBlock colors;
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  colors.fadeDuration = 0.f;
  button->SetColors(colors);
  EXPECT_EQ(image->GetColor(), Color(0, 1, 0, 1)) << "white normal tint keeps the green";
  host.Input().Down(0, {540, 960});
  host.Step();
  // Multiplied per channel: green 1 times 0.5 is 0.5, red and blue stay 0, and alpha is 1 times 1.
  EXPECT_EQ(image->GetColor(), Color(0, 0.5f, 0, 1));
  host.Input().Up(0, {540, 960});
  host.Step();
  // After the click the button is still selected and tinted with the 0.96 grey. Disabling must put
  // the normal tint back at once, with no frame stepped in between.
  button->GetSceneObject().SetActive(false);
  EXPECT_EQ(image->GetColor(), Color(0, 1, 0, 1));
}

TEST_F(Buttons, ClickListenerDestroyingItsButton) {
  // Sits between two counting listeners, the fixture's and the one below, so a count of 2 shows
  // that the call went on past the destruction.
  button->OnClick().AddListener([this] { Destroy(&button->GetSceneObject()); });
  button->OnClick().AddListener([this] { ++clicks; });
  Tap();
  EXPECT_EQ(clicks, 2) << "every listener of the snapshot runs";
  // The reference still exists but compares equal to null once its component is destroyed.
  EXPECT_TRUE(button == nullptr);
}

// Templates on disk for calls stored in data: a button file in a temporary folder, and a popup
// that nests it and sets its onClick.
struct StoredCalls : ::testing::Test {
  StoredCalls() {
    RegisterTypes();
    Write("Widgets/Btn.tpl.json", R"({"root": {"name": "Btn", "components": [
        {"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]}})");
    Resources::SetRoot(folder.Path());
  }
  // The root is process-wide, so it is reset before the folder member is destroyed and later tests
  // do not look there.
  ~StoredCalls() override { Resources::SetRoot({}); }
  void Write(const std::string& name, const std::string& text) {
    // An output stream creates the file but not the folders above it.
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << text;
  }
  // Takes the stored calls as JSON array text and splices it in as the value of the nested
  // button's onClick. Bad calls throw SerializationError from here.
  Ref<SceneObject> Read(const std::string& calls) {
    return DataFiles::ReadTemplate(R"({"root": {"name": "Popup", "components": [
        {"$type": "RectTransform"}, {"$type": "Counter"}], "children": [
        {"template": "res:Widgets/Btn", "name": "Ok", "set": {":Button.onClick": )" +
                                       calls + "}}]}}",
                                   "Popup.tpl.json");
  }
  HeadlessHost host;
  Testing::TempFolder folder{"controls"};
};

TEST_F(StoredCalls, ReadFromANestedSetCopiedIntoInstancesAndKeptByRemoveAll) {
  Ref<SceneObject> popup = Read(
      R"([{"target": "", "method": "Counter.Hit"}, {"target": "", "method": "Counter.Add", "argument": 5}])");
  Ref<SceneObject> copy = Instantiate(popup);
  Ref<Counter> counter = copy->GetComponent<Counter>();
  Ref<Button> ok = copy->GetTransform().Find("Ok")->GetComponent<Button>();
  int runtime = 0;
  // Added only to be removed by the next line: the final count of 1 comes from the listener added
  // after that, while the stored calls survive the removal.
  ok->OnClick().AddListener([&] { ++runtime; });
  ok->OnClick().RemoveAllListeners();
  ok->OnClick().AddListener([&] { ++runtime; });
  ok->OnClick().Invoke();
  EXPECT_EQ(counter->hits, 1) << "the copy's calls point into the copy";
  EXPECT_EQ(counter->added, 5);
  EXPECT_EQ(runtime, 1);
  // The original popup must stay at 0, or the copy's calls would still be aimed at the template
  // they came from.
  EXPECT_EQ(popup->GetComponent<Counter>()->hits, 0);
}

TEST_F(StoredCalls, BadCallsAreLoadErrors) {
  struct Case {
    const char* calls;
    const char* message;
  };
  // Each row breaks one rule: an unlisted method, an unknown target, an argument of the wrong
  // type, an argument where none is taken, a method without its type, and a component the popup
  // does not have.
  const Case cases[] = {
      {R"([{"target": "", "method": "Counter.Hidden"}])", "\"Counter.Hidden\" is not a listed method"},
      {R"([{"target": "Nowhere", "method": "Counter.Hit"}])", "unknown reference \"Nowhere\""},
      {R"([{"target": "", "method": "Counter.Add", "argument": "five"}])", "expected a whole number"},
      {R"([{"target": "", "method": "Counter.Hit", "argument": 1}])", "takes no argument"},
      {R"([{"target": "", "method": "Hit"}])", "\"Type.Method\""},
      {R"([{"target": "", "method": "Button.Press"}])", "has no \"Button\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    try {
      Read(c.calls);
      // Reached only when the bad data loaded without throwing; an exception of another type
      // passes the catch and fails the test as well.
      ADD_FAILURE() << "loaded";
    } catch (const SerializationError& e) {
      // The error has to name the file and the path inside it down to the set key, so that whoever
      // edits the data can find the entry; the reason is checked separately below.
      EXPECT_NE(std::string(e.what()).find("Popup.tpl.json: /root/children/0/set/:Button.onClick"),
                std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
