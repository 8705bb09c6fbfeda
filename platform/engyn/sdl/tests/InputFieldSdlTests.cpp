// The text field in the window: SDL's text events reach the focused field, SDL's text input runs
// only while a field is edited, and review frames of a field being filled in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

// Takes a colour as 0xRRGGBB: each channel is shifted down, masked to 0..255 and divided by 255,
// so 0x1B2A23 becomes 27/255, 42/255, 35/255. Bits above the low 24 are dropped; alpha comes from
// the second argument.
Color Html(uint32_t rgb, float a = 1.f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
          static_cast<float>(rgb & 0xFF) / 255.f, a};
}

// Creates an object under the parent and places it. Callers that then stretch the anchors over the
// parent pass a zero size, because the size is added to the anchored span. Inside this namespace
// the name hides Engyn's own Rect type.
Ref<RectTransform> Rect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  Ref<RectTransform> rt = o->AddComponent<RectTransform>();
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

Ref<TextLabel> Label(const std::string& name, Transform& parent, const std::string& text, float size,
                     Color color, int alignment = 4, FontStyle style = FontStyle::Normal) {
  Ref<RectTransform> rt = Rect(name, parent, {0, 0}, {0, 0});
  // Anchors on opposite corners with a zero size make the label fill its parent, so a label is
  // sized by sizing the object around it.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  Ref<TextLabel> t = rt->GetSceneObject().AddComponent<TextLabel>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(alignment);
  t->SetFontStyle(style);
  return t;
}

// The edit-name panel on the 1080 x 1920 reference canvas, in the game's palette.
struct FieldScene {
  Ref<InputField> field;
  Ref<TextLabel> placeholder;

  // Builds the whole panel in code. With scaled set, the 1080 x 1920 layout is fitted to the
  // fixture's 540 x 960 screen at a factor of 0.5 on both axes, so the 936 wide panel takes 468
  // pixels; without it no scaler is added.
  explicit FieldScene(bool scaled) {
    static TypeRegistry registry;
    // The comma expression runs the three registrations in order when the first scene is built;
    // later scenes in the same process skip them because the static is already initialised.
    static bool done =
        (RegisterUiTypes(registry), RegisterEventsTypes(registry), RegisterControlsTypes(registry), true);
    (void)done;
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    if (scaled) {
      Ref<CanvasScaler> scaler = root->AddComponent<CanvasScaler>();
      scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
      scaler->SetReferenceResolution({1080, 1920});
    }
    root->AddComponent<GraphicRaycaster>();
    Transform& ui = root->GetTransform();
    Ref<RectTransform> bg = Rect("Background", ui, {0, 0}, {0, 0});
    bg->SetAnchorMin({0, 0});
    bg->SetAnchorMax({1, 1});
    bg->GetSceneObject().AddComponent<Image>()->SetColor(Html(0x1B2A23));

    Ref<RectTransform> panel = Rect("Panel", ui, {0, 120}, {936, 640});
    panel->GetSceneObject().AddComponent<Image>()->SetColor(Html(0xF5F1E6));
    Transform& p = panel->GetTransform();
    Ref<RectTransform> title = Rect("Title", p, {0, 224}, {792, 96});
    Label("Label", title->GetTransform(), "Your name", 64, Html(0x26262F), 4, FontStyle::Normal);

    Ref<RectTransform> box = Rect("NameField", p, {0, 48}, {792, 132});
    Ref<Image> boxImage = box->GetSceneObject().AddComponent<Image>();
    boxImage->SetColor(Color::white());
    Ref<RectTransform> area = Rect("Text Area", box->GetTransform(), {0, 0}, {0, 0});
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    // The offsets are measured from the stretched anchors, which is why the upper pair is
    // negative: the 792 x 132 box leaves 728 x 108 for the text.
    area->SetOffsetMin({32, 12});
    area->SetOffsetMax({-32, -12});
    // Both labels are created under this mask, so text longer than the area is cut at the padding
    // instead of running over the edge of the box.
    area->GetSceneObject().AddComponent<RectMask>();
    placeholder = Label("Placeholder", area->GetTransform(), "Enter your name", 44, Html(0x26262F, 0.6f), 3);
    placeholder->SetFontStyle(FontStyle::Italic);
    Ref<TextLabel> text = Label("Text", area->GetTransform(), "", 44, Html(0x26262F), 3);
    field = box->GetSceneObject().AddComponent<InputField>();
    ColorBlock colors;
    colors.normalColor = Html(0xECE6D8);
    colors.highlightedColor = Html(0xF2EDE2);
    colors.selectedColor = Color::white();
    colors.pressedColor = Html(0xE2DACA);
    field->SetColors(colors);
    field->SetTextViewport(area);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(24);
    // The Name type capitalises the start of a word. The strings the tests expect rest on it:
    // typed "lu" is read back as "Lu".
    field->SetContentType(InputField::ContentType::Name);
    field->SetCaretColor(Html(0x26262F));
    field->SetSelectionColor(Html(0xE8B04A, 0.5f));

    Ref<RectTransform> hint = Rect("Hint", p, {0, -64}, {792, 56});
    Label("Label", hint->GetTransform(), "Letters, spaces and apostrophes, up to 24", 32,
          Html(0x26262F, 0.8f));
    Ref<RectTransform> ok = Rect("OkButton", p, {0, -208}, {320, 120});
    ok->GetSceneObject().AddComponent<Image>()->SetColor(Html(0x4E9A5B));
    Label("Label", ok->GetTransform(), "OK", 48, Html(0xF2F2EE), 4, FontStyle::Bold);
  }
};

class SdlInputFieldTest : public ::testing::Test {
 protected:
  // The SDL host is built from this host's engine, so this member must stay declared first;
  // destruction then runs the other way round.
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};

  void Frame() {
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame(false);
  }
  // SDL copies the event into its queue, so the address of a parameter is enough.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // Copies at most one byte less than SDL's buffer into a zeroed event, so the text always ends in
  // a null byte. Longer text would be cut, possibly inside a UTF-8 character.
  static SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
};

TEST_F(SdlInputFieldTest, TextEventsReachTheFocusedFieldAndTextInputRunsOnlyWhileEditing) {
  FieldScene scene(false);
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());  // SDL starts it; the host stops it until a field wants it
  Push(Text("ignored"));                  // nothing is being edited
  Frame();
  EXPECT_EQ(Input::InputString(), "");

  // The request is followed by a frame before anything is checked or typed, since the host
  // switches SDL's text input while a frame runs.
  scene.field->ActivateInputField();
  Frame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  // Two text events in one frame are both taken, in order. The last letter is two bytes of UTF-8,
  // and a single Backspace below must remove both of them.
  Push(Text("lu"));
  Push(Text("c\xC3\xA9"));
  Frame();
  EXPECT_EQ(scene.field->Text(), "Luc\xC3\xA9");

  // Backspace edits, held it repeats, and the back key it also stands for stays the field's.
  Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
  Frame();
  EXPECT_EQ(scene.field->Text(), "Luc");
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
  Frame();
  EXPECT_EQ(scene.field->Text(), "Lu");
  Push(Key(SDL_KEYUP, SDLK_BACKSPACE));
  Push(Key(SDL_KEYDOWN, SDLK_HOME));
  Push(Key(SDL_KEYUP, SDLK_HOME));
  Frame();
  EXPECT_EQ(scene.field->CaretPosition(), 0);

  // Escape ends the editing and is used up by the field: in this frame it is not also reported as
  // the back key, and the text typed so far is kept.
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Frame();
  EXPECT_FALSE(scene.field->IsFocused());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(SDL_IsTextInputActive());
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  // With nothing edited Backspace is the back key again, and repeats do nothing.
  Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // A held key must not count as a new press, or holding Backspace would go back several times.
  Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(scene.field->Text(), "Lu");
}

// Review frames of the name panel: focused and empty (the placeholder and the caret), typed
// text with the caret, then part of it selected.
TEST_F(SdlInputFieldTest, ReviewFramesOfAFieldBeingFilledIn) {
  if (!ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  FieldScene scene(true);
  Frame();
  scene.field->ActivateInputField();
  Frame();
  // Stops before a picture without the caret is written. WriteReviewFrame runs one more frame
  // itself before it captures.
  ASSERT_TRUE(scene.field->CaretVisible());
  EXPECT_NE(WriteReviewFrame(sdl, host, "input-field-placeholder"), "");

  // The second event continues the word the first one left open, so its "w" stays small: capitals
  // depend on the text already in the field, not on where an event begins.
  Push(Text("mossy glyph"));
  Push(Text("wright"));
  Frame();
  ASSERT_EQ(scene.field->Text(), "Mossy Glyphwright");
  ASSERT_TRUE(scene.field->CaretVisible());
  EXPECT_NE(WriteReviewFrame(sdl, host, "input-field"), "");

  // Shift stays down across the six frames, so each Left moves the caret and leaves the anchor
  // behind: from 17 to 11, which selects "wright".
  Push(Key(SDL_KEYDOWN, SDLK_LSHIFT));
  for (int i = 0; i < 6; ++i) {
    Push(Key(SDL_KEYDOWN, SDLK_LEFT));
    Push(Key(SDL_KEYUP, SDLK_LEFT));
    Frame();
  }
  // The selection has to outlive the release of Shift, since the check and the picture come after
  // it.
  Push(Key(SDL_KEYUP, SDLK_LSHIFT));
  Frame();
  ASSERT_EQ(scene.field->SelectionAnchor() - scene.field->CaretPosition(), 6);
  EXPECT_NE(WriteReviewFrame(sdl, host, "input-field-selection"), "");
}

}  // namespace
