// Typed text and editing keys into a text field. Input: a script of one-byte operations (type the
// next 1-80 bytes as they come, Backspace, Delete, Left or Up, Right or Down, Home, End, Ctrl+A,
// Shift held or released, a content type, a limit and one line or many from the next byte, focus
// or Enter). After every frame the field's text is well-formed UTF-8 within its limit, holds a
// line feed only on many lines, the caret and anchor inside it, its line among the lines, and the
// frame's text within its bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

using namespace Engyn;

namespace {

// Builds one text field in a headless host and drives it with scripted edits. TheScene makes the
// scene once per process, so every run starts by putting the field's settings and text back to a
// known state. Each operation feeds the host's fake input or changes the field directly, then the
// host is stepped and Check looks at the outcome. Shift may stay down across operations, so it is
// released before the run ends.
struct FieldScene {
  // Declared before the field, so the host already exists when the constructor body creates scene
  // objects.
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<InputField> field;
  FieldScene() {
    static TypeRegistry registry;
    RegisterUiTypes(registry);
    RegisterEventsTypes(registry);
    RegisterControlsTypes(registry);
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Ref<SceneObject> f = SceneObject::Create("Field", canvas->GetTransform());
    f->AddComponent<RectTransform>()->SetSizeDelta({400, 80});
    Ref<SceneObject> area = SceneObject::Create("Text Area", f->GetTransform());
    Ref<RectTransform> areaRect = area->AddComponent<RectTransform>();
    areaRect->SetAnchorMin({0, 0});
    areaRect->SetAnchorMax({1, 1});
    Ref<SceneObject> t = SceneObject::Create("Text", area->GetTransform());
    t->AddComponent<RectTransform>();
    Ref<TextLabel> label = t->AddComponent<TextLabel>();
    field = f->AddComponent<InputField>();
    field->SetTextViewport(areaRect);
    field->SetTextComponent(label);
  }
};

// The first call builds the scene and later calls return the same one. It is never deleted, so no
// scene destructor runs at process exit.
FieldScene& TheScene() {
  static FieldScene* scene = new FieldScene();
  return *scene;
}

void Check(InputField& f) {
  const std::string& text = f.Text();
  FuzzCheck(Utf8::IsValid(text), "malformed text stored");
  // Limit, caret and anchor are compared in code points, not bytes: a two-byte letter counts as 1.
  // The caret may equal the count, which places it after the last character.
  const auto count = static_cast<int>(Utf8::CodePointCount(text));
  FuzzCheck(f.CharacterLimit() == 0 || count <= f.CharacterLimit(), "past the limit");
  FuzzCheck(f.CaretPosition() >= 0 && f.CaretPosition() <= count, "caret outside the text");
  FuzzCheck(f.SelectionAnchor() >= 0 && f.SelectionAnchor() <= count, "anchor outside the text");
  FuzzCheck(f.ScrollOffset() >= 0.f && f.VerticalScrollOffset() >= 0.f, "negative scroll");
  FuzzCheck(f.IsMultiLine() || text.find('\n') == std::string::npos, "a line feed on one line");
  FuzzCheck(f.LineOf(f.CaretPosition()) < f.LineCount(), "caret past the last line");
  const std::string& frame = InputSystem::Current().InputString();
  FuzzCheck(Utf8::IsValid(frame) && frame.size() <= InputSystem::MaxFrameTextBytes, "frame text unchecked");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FieldScene& s = TheScene();
  InputField& f = *s.field;
  // The field outlives the run, so settings left by the previous input are undone here; otherwise
  // a failure could depend on earlier inputs and not repeat alone.
  f.SetContentType(InputField::ContentType::Standard);
  f.SetCharacterLimit(0);
  f.SetLineType(InputField::LineType::SingleLine);
  f.SetText("");
  f.ActivateInputField();
  s.host.Step();
  FakeInput& in = s.host.Input();
  bool shift = false;
  // The loop header does not advance the index; each operation moves it past the bytes it
  // consumes.
  for (size_t i = 0; i < size;) {
    const uint8_t op = data[i++];
    // The remainder picks the operation and the quotient is its argument: 14 gives operation 3
    // with quotient 1, which is odd, so Up is pressed.
    switch (op % 11) {
      case 0: {
        // An op of 22 asks for 1 + 2 = 3 bytes. The minimum cuts this to what is left, so an op at
        // the very end types an empty text.
        const size_t n = std::min<size_t>(size - i, 1 + op / 11 % 80);
        in.Type(std::string_view(reinterpret_cast<const char*>(data + i), n));
        i += n;
        break;
      }
      case 1:
        in.Key(KeyCode::Backspace);
        break;
      case 2:
        in.Key(KeyCode::Delete);
        break;
      case 3:
        in.Key(op / 11 % 2 ? KeyCode::UpArrow : KeyCode::LeftArrow);
        break;
      case 4:
        in.Key(op / 11 % 2 ? KeyCode::DownArrow : KeyCode::RightArrow);
        break;
      case 5:
        in.Key(KeyCode::Home);
        break;
      case 6:
        in.Key(KeyCode::End);
        break;
      case 7:
        in.KeyDown(KeyCode::LeftControl);
        in.Key(KeyCode::A);
        // Control is held through a frame of its own so that the field sees it together with A;
        // the release falls into the step after the switch.
        s.host.Step();
        in.KeyUp(KeyCode::LeftControl);
        break;
      case 8:
        shift = !shift;
        shift ? in.KeyDown(KeyCode::LeftShift) : in.KeyUp(KeyCode::LeftShift);
        break;
      case 9:
        // One byte sets all three: 0x55 gives content type 1, limit 21 % 16 = 5 and many lines.
        // The new limit can be shorter than the text already typed, and Check still expects it to
        // hold after the next frame.
        if (i < size) {
          const uint8_t b = data[i++];
          f.SetContentType(static_cast<InputField::ContentType>(b % 4));
          f.SetCharacterLimit(b / 4 % 16);
          f.SetLineType(b & 0x40 ? InputField::LineType::MultiLine : InputField::LineType::SingleLine);
        }
        break;
      case 10:
        if (op / 11 % 2)
          in.Key(KeyCode::Return);
        else
          f.ActivateInputField();
        break;
    }
    s.host.Step();
    Check(f);
  }
  // Key state belongs to the shared host, so a Shift left down would carry over into the next
  // input.
  if (shift) in.KeyUp(KeyCode::LeftShift);
  f.DeactivateInputField();
  s.host.Step();
  Check(f);
  return 0;
}
