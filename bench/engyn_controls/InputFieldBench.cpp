// Typing into a 200-character text field: one engine frame with one edit (a character typed,
// then Backspace the next frame), the label laid out again and the caret placed.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

void BM_InputFieldTypeOneCharacterInto200(benchmark::State& state) {
  static TypeRegistry registry;
  // The comma expression makes the registrations run once, although the library may call this
  // function several times while it settles on an iteration count.
  static bool registered =
      (RegisterUiTypes(registry), RegisterEventsTypes(registry), RegisterControlsTypes(registry), true);
  (void)registered;
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  es->AddComponent<StandaloneInputModule>();
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  Ref<SceneObject> f = SceneObject::Create("Field", canvas->GetTransform());
  f->AddComponent<RectTransform>()->SetSizeDelta({800, 120});
  f->AddComponent<Image>();
  Ref<SceneObject> area = SceneObject::Create("Text Area", f->GetTransform());
  Ref<RectTransform> areaRect = area->AddComponent<RectTransform>();
  // Anchors at opposite corners of the parent tie the area to the field's 800 x 120 rectangle
  // instead of to a single point.
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  area->AddComponent<RectMask>();
  Ref<SceneObject> t = SceneObject::Create("Text", area->GetTransform());
  t->AddComponent<RectTransform>();
  Ref<TextLabel> label = t->AddComponent<TextLabel>();
  label->SetFontSize(44);
  Ref<InputField> field = f->AddComponent<InputField>();
  field->SetTextViewport(areaRect);
  field->SetTextComponent(label);
  std::string text;
  // Repeats the alphabet: index 25 is 'z', index 26 is 'a' again, and the last, index 199, is 'r'.
  for (int i = 0; i < 200; ++i) text += static_cast<char>('a' + i % 26);
  field->SetText(text);
  field->ActivateInputField();
  host.Step();
  // Set after the frame that follows activation, so nothing done in that frame can move the caret
  // afterwards. At 100 it splits the text in half, and each edit has 100 characters behind it.
  field->SetCaretPosition(100);
  // Alternating the two edits keeps the text from growing with the iteration count: it goes 200,
  // 201, 200 and so on. One iteration is therefore one edit, and the reported time is the mean of
  // typing and erasing.
  bool type = true;
  for (auto _ : state) {
    if (type)
      host.Input().Type("x");
    else
      host.Input().Key(KeyCode::Backspace);
    type = !type;
    host.Step();
    // Asking for the layout inside the loop puts any work it still has to do into the measured
    // time, and keeps the result from being optimised away.
    benchmark::DoNotOptimize(label->Layout());
  }
  // The length ends at 200 after an even number of iterations and at 201 after an odd one.
  // Anything shorter means that Backspace took characters that typing had not put in.
  if (field->Text().size() < 200) state.SkipWithError("the edits did not happen");
}
BENCHMARK(BM_InputFieldTypeOneCharacterInto200);

// The edit alone, without the frame around it: the field's own share.
void BM_InputFieldEditAndLayoutOnly(benchmark::State& state) {
  static TypeRegistry registry;
  static bool registered =
      (RegisterUiTypes(registry), RegisterEventsTypes(registry), RegisterControlsTypes(registry), true);
  (void)registered;
  // There is no event system or input module here, because the loop edits the field by direct
  // calls and steps no frames.
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  Ref<SceneObject> f = SceneObject::Create("Field", canvas->GetTransform());
  f->AddComponent<RectTransform>()->SetSizeDelta({800, 120});
  Ref<SceneObject> area = SceneObject::Create("Text Area", f->GetTransform());
  Ref<RectTransform> areaRect = area->AddComponent<RectTransform>();
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  Ref<SceneObject> t = SceneObject::Create("Text", area->GetTransform());
  t->AddComponent<RectTransform>();
  Ref<TextLabel> label = t->AddComponent<TextLabel>();
  Ref<InputField> field = f->AddComponent<InputField>();
  field->SetTextViewport(areaRect);
  field->SetTextComponent(label);
  // The only frame of this benchmark, run untimed so that first-frame work of the new objects
  // stays out of the loop.
  host.Step();
  std::string text(200, 'm');
  for (auto _ : state) {
    // Only index 100 flips, from 'm' to 'x' and back, so the length stays 200 while every SetText
    // differs from the one before.
    text[100] = text[100] == 'm' ? 'x' : 'm';  // a different text each time, as typing makes
    field->SetText(text);
    // Position 101 is just behind the changed character, where the caret would stand after typing
    // it.
    field->SetCaretPosition(101);
    benchmark::DoNotOptimize(label->Layout());
  }
}
BENCHMARK(BM_InputFieldEditAndLayoutOnly);

}  // namespace
