// The text field: editing rules, focus, the back key, the caret and selection marks, and text
// from outside (typed or from data) checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Engyn;

// Reads the back key as the screen stack does, after the event system's turn.
class BackKeyProbe : public Behaviour {
  ENGYN_TYPE(BackKeyProbe, (Behaviour))
 public:
  int presses = 0;

 protected:
  void Update() override {
    // GetKeyDown is asked once a frame, so `presses` counts the frames in which an Escape press
    // got past the fields. A press that a focused field took for itself must leave the count as it
    // was.
    if (InputSystem::Current().GetKeyDown(KeyCode::Escape)) ++presses;
  }
};

// Counts the wheel turns that reach it, as a scroll view around a field would take them.
class ScrollProbe : public Behaviour, public IScrollHandler {
  ENGYN_TYPE(ScrollProbe, (Behaviour))
 public:
  int turns = 0;
  // The event's data is not looked at. The count alone tells whether a wheel turn was passed up
  // from the field or kept by it.
  void OnScroll(PointerEventData&) override { ++turns; }
};

void RegisterTypes() {
  // Each fixture constructor calls this, but the function-local static runs the registrations just
  // once per process. The comma operator evaluates them left to right and then yields true, which
  // is all the flag ever holds.
  static bool done = (RegisterComponent<BackKeyProbe>(WidgetTests::WidgetTypes()),
                      RegisterComponent<ScrollProbe>(WidgetTests::WidgetTypes()), true);
  (void)done;
}

// Size 40 in the fixed metrics: 22 px a code point.
constexpr float kAdvance = 22.f;

// A 600 x 100 field at `centre` with a 20 px inset viewport (560 wide), its text at size 40.
Ref<InputField> MakeField(Transform& parent, Vector2 centre, const std::string& name = "Field") {
  Ref<SceneObject> f = SceneObject::Create(name, parent);
  Ref<RectTransform> rt = f->AddComponent<RectTransform>();
  rt->SetSizeDelta({600, 100});
  // The position is relative to the canvas's centre, screen (540, 960). A `centre` of {0, -300}
  // therefore puts the field around y = 660.
  rt->SetAnchoredPosition(centre);
  f->AddComponent<Image>();
  Ref<SceneObject> area = SceneObject::Create("Text Area", f->GetTransform());
  Ref<RectTransform> art = area->AddComponent<RectTransform>();
  // Stretched anchors with fixed insets tie the viewport to the field's size: 600 x 100 gives 560
  // x 80, and a field later resized to 600 x 200 gets 560 x 180 with nothing else to set.
  art->SetAnchorMin({0, 0});
  art->SetAnchorMax({1, 1});
  art->SetOffsetMin({20, 10});
  art->SetOffsetMax({-20, -10});
  area->AddComponent<RectMask>();
  // Both labels become children of the viewport and not of the field, so they share its space with
  // the caret and the selection marks.
  auto label = [&](const char* n) {
    Ref<SceneObject> o = SceneObject::Create(n, area->GetTransform());
    o->AddComponent<RectTransform>();
    Ref<TextLabel> t = o->AddComponent<TextLabel>();
    // The glyph positions in the tests rest on this size: 22 px a code point across and 48 px a
    // line. Another size here would move every expected edge.
    t->SetFontSize(40);
    t->SetAlignment(3);
    return t;
  };
  Ref<TextLabel> placeholder = label("Placeholder");
  placeholder->SetText("Enter a name");
  Ref<TextLabel> text = label("Text");
  Ref<InputField> field = f->AddComponent<InputField>();
  field->SetTextViewport(art);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  return field;
}

// The types are registered before any object that carries them is built, and the event system is
// made before the probe. The closing Step runs one frame, so a test body starts on a scene that
// has already been updated once.
struct InputFields : ::testing::Test {
  InputFields() {
    RegisterTypes();
    WidgetTests::MakeEventSystem();
    canvas = WidgetTests::MakeOverlayCanvas();
    field = MakeField(canvas->GetTransform(), {0, 0});
    Ref<SceneObject> p = SceneObject::Create("Probe");
    probe = p->AddComponent<BackKeyProbe>();
    // The three listeners write into one log, so a test can check the order of different events as
    // well as their number, as in "submit hi" followed by "end hi".
    field->OnValueChanged().AddListener([this](std::string t) { events.push_back("changed " + t); });
    field->OnEndEdit().AddListener([this](std::string t) { events.push_back("end " + t); });
    field->OnSubmit().AddListener([this](std::string t) { events.push_back("submit " + t); });
    host.Step();
  }
  // Screen x of a caret position: the viewport starts at 540 - 300 + 20.
  static float EdgeX(int i) { return 260.f + kAdvance * static_cast<float>(i); }
  void Tap(Vector2 p) {
    host.Input().TapAt(p);
    host.Step();
    host.Step();
  }
  void Key(KeyCode k) {
    host.Input().Key(k);
    host.Step();
  }
  void With(KeyCode modifier, KeyCode k) {
    host.Input().KeyDown(modifier);
    host.Input().Key(k);
    // The frame runs while the modifier is still down, which is what makes the key a shortcut. The
    // release comes after it with no frame of its own, so a caller that needs the modifier seen as
    // up has to step once more.
    host.Step();
    host.Input().KeyUp(modifier);
  }
  void Type(const std::string& t) {
    host.Input().Type(t);
    host.Step();
  }
  // As the window sends Backspace: the key and the back key with it.
  void WindowBackspace() {
    // Both keys arrive in the same frame. A focused field has to answer the pair as one Backspace
    // and stay focused, although an Escape alone would end editing.
    host.Input().Key(KeyCode::Backspace);
    host.Input().Key(KeyCode::Escape);
    host.Step();
  }

  // Before the host: its end deselects the field, which raises into them.
  std::vector<std::string> events, otherEvents;
  HeadlessHost host;
  Ref<SceneObject> canvas;
  Ref<InputField> field;
  Ref<BackKeyProbe> probe;
};

// Each row puts the field into a known state, plays its steps one frame at a time, then compares
// the text, both ends of the selection, the number of change events and the label. Positions count
// code points, not bytes: "a" followed by a two-byte letter ends at 2, not 3.
TEST_F(InputFields, EditingTable) {
  enum class Act { Type, Key, Shift, Ctrl };
  struct Step {
    // `act` decides which of the other two is read: Type uses `text`, while the rest use `key`,
    // alone or with a modifier held.
    Act act;
    KeyCode key = KeyCode::None;
    std::string text = {};
  };
  struct Case {
    const char* name;
    std::string start;
    // The anchor is the fixed end of a selection and the caret the moving one, so the caret may
    // come first. Anchor 3 and caret 1 in "abcd" select "bc", and Backspace leaves "ad". Equal
    // values mean no selection.
    int anchor, caret;
    std::vector<Step> steps;
    std::string text;
    int wantAnchor, wantCaret;
    // Counts events, not code points: one typed run raises one event however much of it is kept.
    // Typing "abcd" against a limit of 3 keeps "abc" and raises 1; a run that is refused whole
    // raises 0.
    int changes;
    // Zero leaves the length unlimited, so a row only names a limit when it is about one.
    int limit = 0;
    InputField::ContentType type = InputField::ContentType::Standard;
    bool readOnly = false;
  };
  using K = KeyCode;
  using CT = InputField::ContentType;
  const std::string e = "\xC3\xA9";              // é, two bytes
  const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
  const std::vector<Case> cases = {
      {"insert in the middle", "held", 2, 2, {{Act::Type, K::None, "X"}}, "heXld", 3, 3, 1},
      {"typing replaces the selection", "hello", 1, 4, {{Act::Type, K::None, "a"}}, "hao", 2, 2, 1},
      {"Backspace at the start", "abc", 0, 0, {{Act::Key, K::Backspace}}, "abc", 0, 0, 0},
      {"Backspace at the end", "abc", 3, 3, {{Act::Key, K::Backspace}}, "ab", 2, 2, 1},
      {"Delete at the start", "abc", 0, 0, {{Act::Key, K::Delete}}, "bc", 0, 0, 1},
      {"Delete at the end", "abc", 3, 3, {{Act::Key, K::Delete}}, "abc", 3, 3, 0},
      {"Backspace over a two-byte code point", "a" + e, 2, 2, {{Act::Key, K::Backspace}}, "a", 1, 1, 1},
      {"Delete over a four-byte code point", smile + "b", 0, 0, {{Act::Key, K::Delete}}, "b", 0, 0, 1},
      {"Backspace over a four-byte code point",
       "a" + smile + e,
       2,
       2,
       {{Act::Key, K::Backspace}},
       "a" + e,
       1,
       1,
       1},
      {"Backspace removes the selection only", "abcd", 3, 1, {{Act::Key, K::Backspace}}, "ad", 1, 1, 1},
      {"Left and Right step over whole code points",
       smile + e,
       0,
       0,
       {{Act::Key, K::RightArrow}, {Act::Type, K::None, "|"}},
       smile + "|" + e,
       2,
       2,
       1},
      {"Shift+Left selects",
       "abcd",
       4,
       4,
       {{Act::Shift, K::LeftArrow}, {Act::Shift, K::LeftArrow}},
       "abcd",
       4,
       2,
       0},
      {"then typing replaces it",
       "abcd",
       4,
       4,
       {{Act::Shift, K::LeftArrow}, {Act::Shift, K::LeftArrow}, {Act::Type, K::None, "Z"}},
       "abZ",
       3,
       3,
       1},
      {"Left ends a selection at its start", "abcd", 1, 3, {{Act::Key, K::LeftArrow}}, "abcd", 1, 1, 0},
      {"Home", "abc", 2, 2, {{Act::Key, K::Home}}, "abc", 0, 0, 0},
      {"End", "abc", 1, 1, {{Act::Key, K::End}}, "abc", 3, 3, 0},
      {"Shift+Home selects to the start", "abc", 2, 2, {{Act::Shift, K::Home}}, "abc", 2, 0, 0},
      {"Ctrl+A then typing", "hello", 2, 2, {{Act::Ctrl, K::A}, {Act::Type, K::None, "yo"}}, "yo", 2, 2, 1},
      {"Ctrl+A types no a", "hi", 1, 1, {{Act::Ctrl, K::A}}, "hi", 0, 2, 0},
      {"limit 3 with abcd typed", "", 0, 0, {{Act::Type, K::None, "abcd"}}, "abc", 3, 3, 1, 3},
      {"limit counts code points",
       "",
       0,
       0,
       {{Act::Type, K::None, e + e + smile + e}},
       e + e + smile,
       3,
       3,
       1,
       3},
      {"a full field takes nothing", "abc", 3, 3, {{Act::Type, K::None, "d"}}, "abc", 3, 3, 0, 3},
      {"Integer refuses letters", "", 0, 0, {{Act::Type, K::None, "-1a2b"}}, "-12", 3, 3, 1, 0, CT::Integer},
      {"Integer takes a minus first only",
       "12",
       1,
       1,
       {{Act::Type, K::None, "-"}},
       "12",
       1,
       1,
       0,
       0,
       CT::Integer},
      {"Integer takes nothing before its minus",
       "-5",
       0,
       0,
       {{Act::Type, K::None, "3"}},
       "-5",
       0,
       0,
       0,
       0,
       CT::Integer},
      {"Alphanumeric",
       "",
       0,
       0,
       {{Act::Type, K::None, "a-b_1 " + e + "!"}},
       "ab1" + e,
       4,
       4,
       1,
       0,
       CT::Alphanumeric},
      {"Name", "", 0, 0, {{Act::Type, K::None, " anna  o'neil"}}, "Anna O'neil", 11, 11, 1, 0, CT::Name},
      {"read-only edits nothing but moves",
       "abc",
       3,
       3,
       {{Act::Key, K::Backspace}, {Act::Type, K::None, "x"}, {Act::Key, K::LeftArrow}, {Act::Key, K::Delete}},
       "abc",
       2,
       2,
       0,
       0,
       CT::Standard,
       true},
      {"control characters are not typed", "", 0, 0, {{Act::Type, K::None, "a\tb\nc\x7f"}}, "abc", 3, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The field is shared by all rows, so everything a row can change is set again. The start text
    // goes in while the field is writable and of Standard type, and the row's own type and
    // read-only flag follow. Otherwise the row before would have a say in it: the read-only row's
    // "abc" comes right after a Name row, which capitalises words.
    field->SetReadOnly(false);
    field->SetCharacterLimit(c.limit);
    field->SetContentType(InputField::ContentType::Standard);
    field->SetText(c.start);
    field->SetContentType(c.type);
    field->SetReadOnly(c.readOnly);
    // No row ends editing, so from the second row on the field is already focused here and the
    // call has to be harmless then.
    field->ActivateInputField();
    host.Step();
    // The first call moves both ends to one position; the second, with true, moves the caret alone
    // and leaves the anchor behind. They come after the activation's frame, so that nothing done
    // on focusing can replace the row's selection.
    field->SetCaretPosition(c.anchor);
    field->SetCaretPosition(c.caret, true);
    events.clear();
    for (const Step& s : c.steps) {
      switch (s.act) {
        case Act::Type:
          Type(s.text);
          break;
        case Act::Key:
          Key(s.key);
          break;
        case Act::Shift:
          With(KeyCode::LeftShift, s.key);
          break;
        case Act::Ctrl:
          With(KeyCode::LeftControl, s.key);
          break;
      }
    }
    // Gives the release of a modifier from the last step a frame of its own before the next row
    // begins.
    host.Step();
    EXPECT_EQ(field->Text(), c.text);
    EXPECT_EQ(field->SelectionAnchor(), c.wantAnchor);
    EXPECT_EQ(field->CaretPosition(), c.wantCaret);
    // The whole log is counted, so a stray submit or end event fails the row just as a surplus
    // change would.
    EXPECT_EQ(static_cast<int>(events.size()), c.changes);
    if (!events.empty()) {
      EXPECT_EQ(events.back(), "changed " + c.text);
    }
    EXPECT_EQ(field->TextComponent()->Text(), c.text);
    EXPECT_TRUE(field->IsFocused());
  }
}

// Edges lie 22 px apart, so the caret's choice flips 11 px past an edge. With edge 3 at x = 326, a
// press at 334 is 8 px away from it and gives 3; a press at 340 is 14 px past it but only 8 px
// short of edge 4, and gives 4.
TEST_F(InputFields, APressFocusesWithTheCaretAtTheNearestGlyphEdge) {
  field->SetText("abcdef");
  host.Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(InputSystem::Current().TextInputWanted());
  Tap({EdgeX(3) + 8.f, 960});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(InputSystem::Current().TextInputWanted());
  EXPECT_EQ(field->CaretPosition(), 3);
  Tap({EdgeX(3) + 14.f, 960});
  EXPECT_EQ(field->CaretPosition(), 4);
  Tap({EdgeX(0) + 2.f, 940});
  EXPECT_EQ(field->CaretPosition(), 0);
  // x = 592 is still inside the field, which reaches to 840, so the press keeps the focus and
  // takes the last edge.
  Tap({EdgeX(6) + 200.f, 960});  // past the text's end, inside the field
  EXPECT_EQ(field->CaretPosition(), 6);
  // The log has not been cleared since the fixture was built, so this covers SetText as well: text
  // set from code raises no change event, and neither do focusing and moving the caret.
  EXPECT_TRUE(events.empty());

  // The caret and the selection marks sit on the edges, in the viewport's space.
  const RectTransform& caret = *field->CaretImage()->GetRectTransform();
  // The caret is 4 px wide and centred on its edge, hence the 2 px taken off: 392 - 260 - 2 = 130
  // in the viewport's space.
  EXPECT_FLOAT_EQ(caret.AnchoredPosition().x, EdgeX(6) - 260.f - 2.f);
  EXPECT_TRUE(field->CaretVisible());
  field->SetCaretPosition(1);
  field->SetCaretPosition(4, true);
  const RectTransform& sel = *field->SelectionImage()->GetRectTransform();
  EXPECT_FLOAT_EQ(sel.AnchoredPosition().x, kAdvance);
  EXPECT_FLOAT_EQ(sel.SizeDelta().x, 3 * kAdvance);
  EXPECT_TRUE(field->SelectionImage()->Enabled());
  // The caret and the selection marks exclude each other: while positions 1 to 4 are selected,
  // only the mark is shown.
  EXPECT_FALSE(field->CaretVisible());
}

TEST_F(InputFields, ADragSelectsFromThePressToThePointer) {
  field->SetText("abcdefgh");
  host.Step();
  host.Input().Drag({{EdgeX(1), 960}, {EdgeX(5) + 3.f, 962}}, 4);
  for (int i = 0; i < 6; ++i) host.Step();
  // The anchor stays where the press was. The drag ends 3 px past edge 5, which rounds back to 5,
  // so "bcde" is selected and the typed X takes its place.
  EXPECT_EQ(field->SelectionAnchor(), 1);
  EXPECT_EQ(field->CaretPosition(), 5);
  Type("X");
  EXPECT_EQ(field->Text(), "aXfgh");
}

TEST_F(InputFields, EndingEditing) {
  field->SetText("hi");
  struct Case {
    const char* name;
    // Takes the fixture, so a row can end editing by any route: through input, through the field's
    // own calls or through its object.
    std::function<void(InputFields&)> end;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"a press outside",
       [](InputFields& t) {
         t.Tap({100, 100});
       },
       {"end hi"}},
      {"Enter submits, then ends", [](InputFields& t) { t.Key(KeyCode::Return); }, {"submit hi", "end hi"}},
      {"keypad Enter too", [](InputFields& t) { t.Key(KeyCode::KeypadEnter); }, {"submit hi", "end hi"}},
      {"Escape ends without a submit", [](InputFields& t) { t.Key(KeyCode::Escape); }, {"end hi"}},
      {"from code", [](InputFields& t) { t.field->DeactivateInputField(); }, {"end hi"}},
      {"disabling", [](InputFields& t) { t.field->SetEnabled(false); }, {"end hi"}},
      {"deactivating its object",
       [](InputFields& t) { t.field->GetSceneObject().SetActive(false); },
       {"end hi"}},
      {"no longer interactable", [](InputFields& t) { t.field->SetInteractable(false); }, {"end hi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three of the endings leave the field disabled, inactive or not interactable. All three are
    // undone before each row, or the tap that follows could not focus it.
    field->GetSceneObject().SetActive(true);
    field->SetEnabled(true);
    field->SetInteractable(true);
    Tap({EdgeX(1), 960});
    ASSERT_TRUE(field->IsFocused());
    events.clear();
    c.end(*this);
    host.Step();
    EXPECT_EQ(events, c.want);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(InputSystem::Current().TextInputWanted());
    EXPECT_FALSE(field->CaretImage()->Enabled());
    // The probe is never reset between rows, so this holds over all of them. It matters most for
    // Escape: the press that ends editing must not also count as a back key.
    EXPECT_EQ(probe->presses, 0);
    // Typing now goes nowhere, and a second ending raises nothing.
    Type("zz");
    field->DeactivateInputField();
    host.Step();
    EXPECT_EQ(field->Text(), "hi");
    EXPECT_EQ(events, c.want);
  }
}

TEST_F(InputFields, OneFieldHasFocusAtATime) {
  Ref<InputField> other = MakeField(canvas->GetTransform(), {0, -300}, "Other");
  // Writes to a fixture member and not to a local, because the listener may still be raised while
  // the host is taken down, when the body's locals are gone.
  other->OnEndEdit().AddListener([&](std::string t) { otherEvents.push_back("end " + t); });
  host.Step();
  Tap({EdgeX(0), 960});
  ASSERT_TRUE(field->IsFocused());
  Tap({EdgeX(0), 660});  // the other field
  EXPECT_TRUE(other->IsFocused());
  EXPECT_FALSE(field->IsFocused());
  // The field left behind ends with its own text, which is empty here, so only the prefix remains.
  EXPECT_EQ(events, std::vector<std::string>{"end "});
  Type("b");
  EXPECT_EQ(other->Text(), "b");
  EXPECT_EQ(field->Text(), "");
  // From code, as an alert focuses its field when shown.
  field->ActivateInputField();
  host.Step();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_FALSE(other->IsFocused());
  EXPECT_EQ(otherEvents, std::vector<std::string>{"end b"});
  // One field gives up the focus as the other takes it. The loser's ending must not switch off the
  // text input that the winner has just asked for.
  EXPECT_TRUE(InputSystem::Current().TextInputWanted());
}

TEST_F(InputFields, BackspaceAndEscapeReachTheBackKeyOnlyWhenNoFieldIsFocused) {
  field->SetText("abc");
  host.Step();
  WindowBackspace();
  // With no focus the pair is a plain back key: the probe sees it and the text stays untouched.
  EXPECT_EQ(probe->presses, 1);
  EXPECT_EQ(field->Text(), "abc");

  field->ActivateInputField();
  host.Step();
  WindowBackspace();
  // A second frame shows that the Escape sent with Backspace was dropped for good and not merely
  // held back until the next frame.
  host.Step();
  EXPECT_EQ(field->Text(), "ab");
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(probe->presses, 1);
  // Alone, Escape ends editing and is used up by that, so the count stays at 1. Only the next
  // press, with nothing focused, reaches the probe and makes it 2.
  Key(KeyCode::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(probe->presses, 1);
  Key(KeyCode::Escape);
  EXPECT_EQ(probe->presses, 2);
}

TEST_F(InputFields, TheCaretBlinksOnUnscaledTime) {
  Time::SetTimeScale(0.f);
  field->ActivateInputField();
  host.Step();
  auto shownAfter = [&](double seconds) {
    // Turns seconds into frames at 60 a second. The cast truncates, so the added 0.5 rounds to the
    // nearest frame: 0.4 s is 24 frames and 0.55 s is 33. The calls add up, giving 24, 36, 66 and
    // 99 frames since the start.
    host.StepFrames(static_cast<int>(seconds * 60.0 + 0.5));
    return field->CaretImage()->Enabled();
  };
  EXPECT_TRUE(field->CaretImage()->Enabled());
  EXPECT_TRUE(shownAfter(0.4));
  EXPECT_FALSE(shownAfter(0.2));   // 0.6 s
  EXPECT_TRUE(shownAfter(0.5));    // 1.1 s
  EXPECT_FALSE(shownAfter(0.55));  // 1.65 s
  Type("a");                       // an edit shows it at once
  EXPECT_TRUE(field->CaretImage()->Enabled());
  // The checks above are EXPECTs, which do not leave the test when they fail, so this reset is
  // reached either way and a stopped clock does not carry over.
  Time::SetTimeScale(1.f);
}

TEST_F(InputFields, TheTextScrollsToKeepTheCaretInView) {
  field->ActivateInputField();
  host.Step();
  Type(std::string(40, 'w'));  // 880 px in a 560 px viewport
  const float view = 560.f;
  // The scroll brings the caret's full 4 px width into view, not just its edge: 880 + 4 - 560 =
  // 324 px.
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 40 * kAdvance + 4.f - view);
  const RectTransform& label = *field->TextComponent()->GetRectTransform();
  EXPECT_FLOAT_EQ(label.OffsetMin().x, -field->ScrollOffset());
  const float caretX = field->CaretImage()->GetRectTransform()->AnchoredPosition().x;
  EXPECT_GE(caretX, 0.f);
  EXPECT_LE(caretX + 4.f, view);
  Key(KeyCode::Home);
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 0.f);
  // Moving right inside the view scrolls nothing; past its edge just enough.
  for (int i = 0; i < 25; ++i) Key(KeyCode::RightArrow);
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 0.f);
  // At position 25 the caret needs 550 + 4 = 554 px, which fits into 560. Position 26 needs 576,
  // so the text moves by 16 px and no more.
  Key(KeyCode::RightArrow);
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 26 * kAdvance + 4.f - view);
  // Removing text never leaves the view past the text's end.
  field->SelectAll();
  Key(KeyCode::Backspace);
  // The 16 px left from before would show blank space beside an empty text, so the offset has to
  // shrink along with the text and not only follow the caret.
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 0.f);
  EXPECT_TRUE(field->Placeholder()->Enabled());
}

TEST_F(InputFields, ThePlaceholderShowsWhileTheTextIsEmpty) {
  EXPECT_TRUE(field->Placeholder()->Enabled());
  field->ActivateInputField();
  host.Step();
  EXPECT_TRUE(field->Placeholder()->Enabled());  // also while focused
  Type("x");
  EXPECT_FALSE(field->Placeholder()->Enabled());
  Key(KeyCode::Backspace);
  EXPECT_TRUE(field->Placeholder()->Enabled());
}

TEST_F(InputFields, MalformedTextIsReplacedWhetherTypedSetOrFromData) {
  const std::string r = "\xEF\xBF\xBD";
  field->ActivateInputField();
  host.Step();
  // The bytes go in as a raw text event, the form in which the input system takes them from
  // outside. 0xFF can start nothing and 0xC3 lacks its second byte, so each becomes one U+FFFD.
  RawInputEvent e{RawInputEvent::Kind::Text};
  e.text = "a\xFF\xC3";
  host.Input().System().Push(e);
  host.Step();
  EXPECT_EQ(field->Text(), "a" + r + r);
  // ED A0 80 would encode a surrogate, which UTF-8 forbids. Each of its three bytes is replaced
  // separately, which makes five code points, and the caret ends up behind the last one.
  field->SetText("x\xED\xA0\x80y");
  EXPECT_EQ(field->Text(), "x" + r + r + r + "y");
  EXPECT_EQ(field->CaretPosition(), 5);

  // A data file's text is outside input too: the reader refuses malformed bytes, and the field
  // holds what it keeps to its own rules.
  auto json = [](const std::string& text) {
    return R"({"root": {"name": "Field", "components": [{"$type": "Engyn.RectTransform"},
        {"$type": "Engyn.InputField", "m_CharacterLimit": 4, "m_ContentType": "Name", "m_Text": ")" +
           text + R"("}]}})";
  };
  // C0 AF is an overlong encoding. Unlike typed or set text, which is repaired, malformed bytes in
  // a data file make the whole read fail.
  EXPECT_THROW(DataFiles::ReadTemplate(json("ok\xC0\xAF"), "Field.tpl.json"), SerializationError);
  Ref<SceneObject> t = DataFiles::ReadTemplate(json("\u00e9mile1 zola"), "Field.tpl.json");
  Ref<SceneObject> clone = Instantiate(t, &canvas->GetTransform());
  Ref<InputField> fromData = clone->GetComponent<InputField>();
  ASSERT_TRUE(fromData);
  // The limit of 4 counts code points, so the accented letter takes one place although it is two
  // bytes long. The cut falls before the e, the digit and the second word.
  EXPECT_EQ(fromData->Text(), "\xC3\xA9mil");
}

}  // namespace

namespace {

// The clipboard's text as the tests left it, the in-memory one restored after.
struct ClipboardFields : InputFields {
  // A destructor also runs after a test that an ASSERT cut short, so a backend set by one test
  // cannot serve the next.
  ~ClipboardFields() override { Clipboard::SetBackend(nullptr); }
};

TEST_F(ClipboardFields, CopyCutAndPasteThroughTheClipboard) {
  struct Case {
    const char* name;
    std::string start;
    int anchor, caret;
    KeyCode key;
    std::string clipboardBefore;
    // `clipboardAfter` is checked in every row, so a row also proves what must not happen: a copy
    // without a selection leaves "old" in place, and a paste cut short by the limit leaves "cdef"
    // whole.
    std::string text, clipboardAfter;
    int limit = 0;
    InputField::ContentType type = InputField::ContentType::Standard;
    bool readOnly = false;
  };
  using K = KeyCode;
  using CT = InputField::ContentType;
  const std::string e = "\xC3\xA9";
  const std::vector<Case> cases = {
      {"copy takes the selection", "hello", 1, 4, K::C, "old", "hello", "ell"},
      {"copy of no selection keeps the clipboard", "hello", 2, 2, K::C, "old", "hello", "old"},
      {"cut takes it away", "hello", 4, 1, K::X, "", "ho", "ell"},
      {"cut of a read-only field copies only", "hello", 0, 2, K::X, "", "hello", "he", 0, CT::Standard, true},
      {"copy keeps whole code points", "a" + e + "b", 1, 2, K::C, "", "a" + e + "b", e},
      {"paste goes in at the caret", "ad", 1, 1, K::V, "bc", "abcd", "bc"},
      {"paste replaces the selection", "axxd", 1, 3, K::V, "bc", "abcd", "bc"},
      {"paste is cut at the limit", "ab", 2, 2, K::V, "cdef", "abcd", "cdef", 4},
      {"paste is filtered as typed", "1", 1, 1, K::V, "2a3\n4", "1234", "2a3\n4", 0, CT::Integer},
      {"paste of malformed bytes shows U+FFFD", "", 0, 0, K::V, "a\xC0z", "a\xEF\xBF\xBDz", "a\xC0z"},
      {"paste into a read-only field does nothing", "ab", 2, 2, K::V, "cd", "ab", "cd", 0, CT::Standard,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetCharacterLimit(c.limit);
    field->SetContentType(c.type);
    // SetText comes between the two calls, so the start text is set on a writable field even in
    // the read-only rows.
    field->SetReadOnly(false);
    field->SetText(c.start);
    field->SetReadOnly(c.readOnly);
    Clipboard::SetText(c.clipboardBefore);
    field->ActivateInputField();
    host.Step();
    field->SetCaretPosition(c.anchor);
    field->SetCaretPosition(c.caret, true);
    With(KeyCode::LeftControl, c.key);
    EXPECT_EQ(field->Text(), c.text);
    // The clipboard hands back repaired text, so the expected value goes through the same repair:
    // "a\xC0z" is read as a, U+FFFD, z. Well-formed text passes through Sanitize unchanged.
    EXPECT_EQ(Clipboard::GetText(), Utf8::Sanitize(c.clipboardAfter));
    field->DeactivateInputField();
    host.Step();
  }
}

// The desktop host's clipboard, or another, takes the place of the in-memory one.
TEST_F(ClipboardFields, AClipboardBackendServesTheField) {
  struct Recorder : Clipboard::IBackend {
    std::vector<std::string> calls;
    // SetText records its argument but does not store it here. A paste that gave back the copied
    // "ab" would thus show that the field had gone round the backend.
    std::string text = "from the system";
    void SetText(const std::string& t) override { calls.push_back("set " + t); }
    std::string GetText() override {
      calls.push_back("get");
      return text;
    }
  };
  // Shared ownership lets the test read `calls` while the clipboard holds the backend.
  auto recorder = std::make_shared<Recorder>();
  Clipboard::SetBackend(recorder);
  field->SetText("ab");
  field->ActivateInputField();
  host.Step();
  field->SelectAll();
  With(KeyCode::LeftControl, KeyCode::C);
  // Drops the selection made by SelectAll. Without this the paste would replace "ab" and not
  // follow it.
  field->SetCaretPosition(2);
  With(KeyCode::LeftControl, KeyCode::V);
  EXPECT_EQ(field->Text(), "abfrom the system");
  // The exact list also shows that the backend is asked only for the two shortcuts, and not on
  // focusing or on every frame.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"set ab", "get"}));
}

}  // namespace

namespace {

// A multi-line field 600 x 200: its viewport 560 x 180 holds three lines of 48 px (size 40),
// 25 code points each before the text wraps.
struct MultiLineFields : InputFields {
  static constexpr float kLine = 48.f;
  // The base constructor has already built the one-line field and run a frame. This resizes it and
  // turns on line feeds, and the last Step lets the layout follow before a test reads positions.
  MultiLineFields() {
    field->GetSceneObject().GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    field->SetLineType(InputField::LineType::MultiLine);
    host.Step();
  }
  // Screen y of the middle of a shown line: the viewport's top is at 960 + 90.
  float LineY(int line) const {
    return 1050.f - kLine * (static_cast<float>(line) + 0.5f) + field->VerticalScrollOffset();
  }
  // Leaves the field focused with the caret at `caret` and nothing selected. The log is emptied
  // last, so a test sees only the events of its own steps.
  void Start(const std::string& text, int caret) {
    field->SetText(text);
    field->ActivateInputField();
    host.Step();
    field->SetCaretPosition(caret);
    events.clear();
  }
};

TEST_F(MultiLineFields, EnterInsertsALineFeedAndEditingGoesOn) {
  Start("ab", 1);
  Key(KeyCode::Return);
  EXPECT_EQ(field->Text(), "a\nb");
  EXPECT_EQ(events, (std::vector<std::string>{"changed a\nb"}));  // no submit, no end
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(field->CaretPosition(), 2);
  EXPECT_EQ(field->LineOf(2), 1);
  // The caret sits at the left of the second line.
  const RectTransform& caret = *field->CaretImage()->GetRectTransform();
  // At edge 0 the caret is not centred: the usual 2 px to the left would put part of it outside
  // the viewport, so it stops at 0.
  EXPECT_FLOAT_EQ(caret.AnchoredPosition().x, 0.f);
  // y is measured from the viewport's bottom. The second line's lower edge is at 180 - 96 = 84,
  // and a twentieth of a line, 2.4 px, is added to it: 86.4.
  EXPECT_NEAR(caret.AnchoredPosition().y, 180.f - 2 * kLine + kLine * 0.05f, 1e-3f);
  // Read-only: Enter does nothing and still does not submit.
  field->SetReadOnly(true);
  Key(KeyCode::Return);
  EXPECT_EQ(field->Text(), "a\nb");
  EXPECT_TRUE(field->IsFocused());
  field->SetReadOnly(false);
  // Escape still ends editing.
  Key(KeyCode::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(probe->presses, 0);
}

TEST_F(MultiLineFields, LineFeedsAreTextInAMultiLineFieldOnly) {
  struct Case {
    const char* name;
    InputField::LineType lines;
    InputField::ContentType type;
    std::string typed, text;
  };
  using LT = InputField::LineType;
  using CT = InputField::ContentType;
  const Case cases[] = {
      {"a paste keeps its line feeds, drops carriage returns", LT::MultiLine, CT::Standard, "a\r\nb\n",
       "a\nb\n"},
      {"one line drops them", LT::SingleLine, CT::Standard, "a\r\nb\n", "ab"},
      {"no digit", LT::MultiLine, CT::Integer, "1\n2", "12"},
      {"a name's line starts a word", LT::MultiLine, CT::Name, "ann\nbob", "Ann\nBob"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetLineType(c.lines);
    field->SetContentType(c.type);
    // Each row starts from an empty text under its own line and content type, so the result is the
    // pasted text as filtered and nothing else.
    field->SetText("");
    Clipboard::SetText(c.typed);
    field->ActivateInputField();
    host.Step();
    With(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->Text(), c.text);
    field->DeactivateInputField();
    host.Step();
  }
  Clipboard::SetText("");
  // A field turned to one line loses its line feeds.
  field->SetLineType(LT::MultiLine);
  field->SetContentType(CT::Standard);
  field->SetText("a\nb");
  // The line feed goes at once, without a frame or an edit, so a one-line field never holds one.
  field->SetLineType(LT::SingleLine);
  EXPECT_EQ(field->Text(), "ab");
}

TEST_F(MultiLineFields, UpAndDownMoveByLineToTheNearestEdge) {
  // Lines "abcdef", "ab" and "abcd": positions 0-6, 7-9, 10-14.
  Start("abcdef\nab\nabcd", 14);
  struct Step {
    KeyCode key;
    int caret;
  };
  // Each move starts from where the caret stands now; no earlier column is remembered. From 14, 88
  // px along its line, Up stops at the short line's end, 9. The next Up goes from there, 44 px
  // along, and gives 2 and not 4. Up on the first line and Down on the last run to the text's
  // start and end.
  const Step steps[] = {
      {KeyCode::UpArrow, 9},     // the short line's end is the nearest edge
      {KeyCode::UpArrow, 2},     // back over the short line's end
      {KeyCode::UpArrow, 0},     // past the first line: the start
      {KeyCode::DownArrow, 7},   // the second line's start
      {KeyCode::RightArrow, 8},  //
      {KeyCode::DownArrow, 11},  //
      {KeyCode::DownArrow, 14},  // past the last line: the end
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(field->CaretPosition(), s.caret);
  }
  // Shift extends the selection over lines: pieces on both lines, none between.
  field->SetCaretPosition(2);
  With(KeyCode::LeftShift, KeyCode::DownArrow);
  EXPECT_EQ(field->SelectionAnchor(), 2);
  EXPECT_EQ(field->CaretPosition(), 9);
  EXPECT_TRUE(field->SelectionImage()->Enabled());
  const RectTransform& first = *field->SelectionImage()->GetRectTransform();
  EXPECT_FLOAT_EQ(first.AnchoredPosition().x, 2 * kAdvance);
  // Marks are placed from the viewport's bottom: the first line's lower edge is at 180 - 48 = 132.
  EXPECT_FLOAT_EQ(first.AnchoredPosition().y, 180.f - kLine);
  With(KeyCode::LeftShift, KeyCode::DownArrow);  // three lines: the middle one whole
  EXPECT_EQ(field->CaretPosition(), 12);
  for (const char* piece : {"Selection", "SelectionMiddle", "SelectionLast"}) {
    SCOPED_TRACE(piece);
    Ref<Transform> t = field->TextViewport()->GetTransform().Find(piece);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->GetSceneObject().GetComponent<Image>()->Enabled());
  }
  // When a selection goes on to a further line, its first piece runs to the viewport's right edge
  // and not to the end of the line's text: 560 - 44 = 516 px, although "abcdef" is only 132 px
  // wide.
  EXPECT_FLOAT_EQ(field->SelectionImage()->GetRectTransform()->SizeDelta().x, 560.f - 2 * kAdvance);
  // One line: Up and Down move nothing.
  field->SetLineType(InputField::LineType::SingleLine);
  field->SetCaretPosition(1);
  Key(KeyCode::UpArrow);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(field->CaretPosition(), 1);
}

TEST_F(MultiLineFields, TheTextScrollsUpToKeepTheCaretsLineInView) {
  Start("", 0);
  Type("1\n2\n3");  // three lines fill the view
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 0.f);
  Key(KeyCode::Return);
  Type("4");
  Key(KeyCode::Return);
  Type("5");
  EXPECT_EQ(field->Text(), "1\n2\n3\n4\n5");
  // Five lines need 240 px and the view has 180, so the text moves up by 60.
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 5 * kLine - 180.f);
  const RectTransform& label = *field->TextComponent()->GetRectTransform();
  EXPECT_FLOAT_EQ(label.OffsetMin().y, field->VerticalScrollOffset());
  const float caretY = field->CaretImage()->GetRectTransform()->AnchoredPosition().y;
  EXPECT_GE(caretY, 0.f);
  EXPECT_LE(caretY + kLine, 180.f);
  // Up inside the view scrolls nothing; above it just enough.
  Key(KeyCode::UpArrow);
  Key(KeyCode::UpArrow);
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 5 * kLine - 180.f);
  Key(KeyCode::UpArrow);
  // Two steps up reach the third line, whose top at 96 px is still below the view's top at 60. The
  // second line starts at 48, so the view goes back exactly that far; the first line then brings
  // it to 0.
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), kLine);
  Key(KeyCode::UpArrow);
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 0.f);
  // A press picks the line under it in the scrolled text.
  Key(KeyCode::End);
  Tap({EdgeX(1), LineY(3)});
  // The fourth line starts at position 6, after three digits and three line feeds, and one edge
  // further is 7.
  EXPECT_EQ(field->CaretPosition(), 7);
  // Removing lines never leaves the view past the text's end.
  field->SelectAll();
  Key(KeyCode::Backspace);
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 0.f);
}

TEST_F(MultiLineFields, LongLinesWrapAtTheViewportAndTheViewScrollsByCode) {
  Start("", 0);
  Type(std::string(30, 'w'));
  EXPECT_EQ(field->LineCount(), 2);
  // 560 px hold 25 glyphs of 22 px. Position 25 lies on the wrap and counts as the start of the
  // second line, not as the end of the first.
  EXPECT_EQ(field->LineOf(25), 1);
  EXPECT_EQ(field->TextComponent()->WordWrapping(), true);
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 0.f);  // never sideways
  Tap({EdgeX(2), LineY(1)});
  // The second line begins at 25 with no line feed in between, so its edge 2 is position 27.
  EXPECT_EQ(field->CaretPosition(), 27);
  // Not being edited, the view stays where code or the wheel put it.
  field->DeactivateInputField();
  field->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  host.Step();
  // The position is a fraction of the scrollable height: 1 is the end and 0 the top. Ten lines
  // need 480 px and 180 are shown, so the end is at 300.
  field->SetVerticalScrollPosition(1.f);
  host.Step();
  const float end = 10 * kLine - 180.f;
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), end);
  // The pointer has to be over the field first, as the wheel goes to what lies under it.
  host.Input().MouseMove({540, 960});
  host.Input().Wheel(1.f);  // away from the user: three lines earlier
  host.Step();
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), end - 3 * kLine);
  // Five notches would move 15 lines, 720 px, from 156; the offset stops at 300.
  host.Input().Wheel(-5.f);
  host.Step();
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), end);  // not past the last line
  field->SetVerticalScrollPosition(0.f);
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 0.f);
}

TEST_F(MultiLineFields, TheWheelScrollsAManyLineFieldAndPassesAOneLineFieldBy) {
  // The probe sits on the canvas, the field's parent, so it gets a wheel turn only if the field
  // lets it through.
  Ref<ScrollProbe> around = canvas->AddComponent<ScrollProbe>();
  field->SetText("1\n2\n3\n4\n5\n6");
  host.Step();
  host.Input().MouseMove({540, 960});
  host.Input().Wheel(-1.f);
  host.Step();
  // One notch is three lines, 144 px, but six lines leave only 288 - 180 = 108 px to scroll, so
  // the view stops there.
  EXPECT_FLOAT_EQ(field->VerticalScrollOffset(), 6 * kLine - 180.f);
  EXPECT_EQ(around->turns, 0);
  field->SetLineType(InputField::LineType::SingleLine);
  host.Input().Wheel(-1.f);
  host.Step();
  // A one-line field has nothing to scroll vertically and leaves the turn to its parent, so a list
  // around it still moves.
  EXPECT_EQ(around->turns, 1);
}

TEST_F(MultiLineFields, ALineTypeFromADataFile) {
  // In the raw string `\n` stays an escape that the JSON reader turns into a line feed. A field is
  // single-line unless told otherwise and would drop it, so the text keeps both lines only if the
  // loaded line type is in force when the text is checked.
  const std::string json = R"({"root": {"name": "F", "components": [{"$type": "RectTransform"},
      {"$type": "InputField", "m_LineType": "MultiLine", "m_Text": "a\nb"}]}})";
  Ref<SceneObject> root = Instantiate(DataFiles::ReadTemplate(json, "Field.tpl.json"));
  ASSERT_TRUE(root);
  Ref<InputField> loaded = root->GetComponent<InputField>();
  EXPECT_EQ(loaded->GetLineType(), InputField::LineType::MultiLine);
  EXPECT_EQ(loaded->Text(), "a\nb");
}

}  // namespace
