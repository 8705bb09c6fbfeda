#include "platform/engyn/controls/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/TextLayout.hpp"

namespace Engyn {

namespace {

constexpr EnumName kContentTypeNames[] = {{"Standard", 0}, {"Alphanumeric", 1}, {"Integer", 2}, {"Name", 3}};
constexpr EnumName kLineTypeNames[] = {{"SingleLine", 0}};

// The one field being edited in an engine.
struct FocusedField {
  explicit FocusedField(Engine&) {}
  Ref<InputField> field;
};

bool IsAsciiLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
// ASCII letters, and past Latin-1's symbols the letters of other alphabets: every code point but
// the blocks of punctuation, symbols, private use, specials and pictographs.
bool IsLetter(char32_t c) {
  if (c < 0x80) return IsAsciiLetter(c);
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  if (c >= 0xD800 && c <= 0xF8FF) return false;
  if (c >= 0xFE30 && c <= 0xFE4F) return false;
  if ((c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20)) return false;
  if (c >= 0xFFF0 && c <= 0xFFFF) return false;
  if (c >= 0x1F000 && c <= 0x1FAFF) return false;
  return true;
}
bool IsControl(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// What `cp` becomes at a place between `prev` and `next` (0 at either end), or 0 when refused.
char32_t Accept(InputField::ContentType type, char32_t cp, char32_t prev, char32_t next) {
  if (IsControl(cp)) return 0;
  switch (type) {
    case InputField::ContentType::Standard:
      return cp;
    case InputField::ContentType::Alphanumeric:
      return IsLetter(cp) || IsDigit(cp) ? cp : 0;
    case InputField::ContentType::Integer:
      if (next == '-') return 0;  // nothing goes before the minus
      if (cp == '-') return prev == 0 ? cp : 0;
      return IsDigit(cp) ? cp : 0;
    case InputField::ContentType::Name:
      if (IsLetter(cp)) {
        const bool wordStart = prev == 0 || prev == ' ';
        return wordStart && cp >= 'a' && cp <= 'z' ? cp - 'a' + 'A' : cp;
      }
      if (cp == ' ') return prev != 0 && IsLetter(prev) && next != ' ' ? cp : 0;
      if (cp == '\'' || cp == '-') return IsLetter(prev) ? cp : 0;
      return 0;
  }
  return 0;
}

bool Held(const InputSystem& in, KeyCode a, KeyCode b) {
  return in.GetKey(a) || in.GetKey(b);
}

// Writes a rectangle's placement only when it changed, so an idle field dirties no layout.
void Place(RectTransform& rt, Vector2 position, Vector2 size) {
  if (rt.AnchorMin() != Vector2(0, 0)) rt.SetAnchorMin({0, 0});
  if (rt.AnchorMax() != Vector2(0, 0)) rt.SetAnchorMax({0, 0});
  if (rt.Pivot() != Vector2(0, 0)) rt.SetPivot({0, 0});
  if (rt.AnchoredPosition() != position) rt.SetAnchoredPosition(position);
  if (rt.SizeDelta() != size) rt.SetSizeDelta(size);
}

void Show(Behaviour* b, bool on) {
  if (b && b->Enabled() != on) b->SetEnabled(on);
}

}  // namespace

std::span<const EnumName> EngynEnumNames(InputField::ContentType*) {
  return kContentTypeNames;
}
std::span<const EnumName> EngynEnumNames(InputField::LineType*) {
  return kLineTypeNames;
}

// ---- text ----

void InputField::Reindex() {
  _bounds.clear();
  size_t pos = 0;
  char32_t cp;
  _bounds.push_back(0);
  while (Utf8::Next(m_Text, pos, cp)) _bounds.push_back(static_cast<uint32_t>(pos));
  ++_textVersion;
  _caret = std::min(_caret, Length());
  _anchor = std::min(_anchor, Length());
}

char32_t InputField::CodePointAt(uint32_t index) const {
  if (index >= Length()) return 0;
  size_t pos = _bounds[index];
  char32_t cp = 0;
  Utf8::Next(m_Text, pos, cp);
  return cp;
}

char32_t InputField::Filter(char32_t cp, uint32_t at) const {
  return Accept(m_ContentType, cp, at > 0 ? CodePointAt(at - 1) : 0, CodePointAt(at));
}

void InputField::SetText(std::string_view text) {
  const std::string clean = Utf8::Sanitize(text);
  m_Text.clear();
  _bounds.assign(1, 0);
  _caret = _anchor = 0;
  const bool readOnly = m_ReadOnly;
  m_ReadOnly = false;
  Insert(clean);
  m_ReadOnly = readOnly;
  Changed();
}

void InputField::SetCharacterLimit(int limit) {
  m_CharacterLimit = std::max(0, limit);
  if (m_CharacterLimit > 0 && Length() > static_cast<uint32_t>(m_CharacterLimit)) {
    m_Text.resize(_bounds[static_cast<size_t>(m_CharacterLimit)]);
    Reindex();
    Changed();
  }
}

void InputField::SetReadOnly(bool v) {
  m_ReadOnly = v;
  UpdateVisuals();
}

bool InputField::Insert(std::string_view text) {
  if (m_ReadOnly) return false;
  bool changed = DeleteSelection();
  const uint32_t length = Length();
  const char32_t next = CodePointAt(_caret);
  char32_t prev = _caret > 0 ? CodePointAt(_caret - 1) : 0;
  std::string add;
  uint32_t added = 0;
  size_t pos = 0;
  char32_t cp;
  while (Utf8::Next(text, pos, cp)) {
    if (m_CharacterLimit > 0 && length + added >= static_cast<uint32_t>(m_CharacterLimit)) break;
    const char32_t c = Accept(m_ContentType, cp, prev, next);
    if (c == 0) continue;
    Utf8::Append(add, c);
    prev = c;
    ++added;
  }
  if (added == 0) return changed;
  m_Text.insert(_bounds[_caret], add);
  const uint32_t caret = _caret + added;
  Reindex();
  _caret = _anchor = caret;
  return true;
}

bool InputField::Erase(uint32_t from, uint32_t to) {
  to = std::min(to, Length());
  if (from >= to) return false;
  m_Text.erase(_bounds[from], _bounds[to] - _bounds[from]);
  Reindex();
  _caret = _anchor = from;
  return true;
}

bool InputField::DeleteSelection() {
  if (_anchor == _caret) return false;
  return Erase(std::min(_anchor, _caret), std::max(_anchor, _caret));
}

void InputField::Changed() {
  if (m_TextComponent && m_TextComponent->Text() != m_Text) m_TextComponent->SetText(m_Text);
  if (m_Placeholder) Show(m_Placeholder.Get(), m_Text.empty());
  UpdateVisuals();
}

void InputField::TextChanged() {
  Changed();
  m_OnValueChanged.Invoke(m_Text);
}

// ---- caret and selection ----

void InputField::SetCaretPosition(int position, bool extend) {
  _caret = static_cast<uint32_t>(std::clamp(position, 0, static_cast<int>(Length())));
  if (!extend) _anchor = _caret;
  RestartBlink();
  UpdateVisuals();
}

void InputField::SelectAll() {
  _anchor = 0;
  _caret = Length();
  UpdateVisuals();
}

bool InputField::CaretVisible() const {
  if (!_focused || m_ReadOnly || _anchor != _caret) return false;
  const double t = static_cast<double>(Time::unscaledTime()) - _blinkStart;
  return std::fmod(std::max(0.0, t), 2.0 * CaretBlinkInterval) < CaretBlinkInterval;
}

void InputField::RestartBlink() {
  _blinkStart = Time::unscaledTime();
}

void InputField::EnsureEdges() {
  const TextLabel* label = m_TextComponent.Get();
  const Font* font = label && label->GetFont() ? label->GetFont().Get() : nullptr;
  const float size = label ? label->FontSize() : 0.f;
  const FontStyle style = label ? label->GetFontStyle() : FontStyle::Normal;
  const uint32_t layoutVersion = TextLayout::Version();
  if (_edgesVersion == _textVersion && _edgesSize == size && _edgesFont == font && _edgesStyle == style &&
      _edgesLayout == layoutVersion)
    return;
  // The advances the label lays its glyphs out with, so the caret sits on their edges.
  const ITextLayout& layout = TextLayout::Current();
  _edges.assign(Length() + 1, 0.f);
  float x = 0.f;
  size_t pos = 0;
  char32_t cp;
  for (uint32_t i = 0; Utf8::Next(m_Text, pos, cp); ++i) {
    x += layout.Advance(font, TextGlyph{cp, size, style, false});
    _edges[i + 1] = x;
  }
  _edgesVersion = _textVersion;
  _edgesSize = size;
  _edgesFont = font;
  _edgesStyle = style;
  _edgesLayout = layoutVersion;
}

uint32_t InputField::NearestEdge(const PointerEventData& eventData) {
  RectTransform* vp = m_TextViewport.Get();
  if (!vp || !m_TextComponent) return _caret;
  Vector2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(*vp, eventData.position, eventData.PressEventCamera(),
                                                    local))
    return _caret;
  EnsureEdges();
  const float x = local.x - vp->GetRect().xMin() + _scroll;
  auto it = std::lower_bound(_edges.begin(), _edges.end(), x);
  if (it == _edges.end()) return Length();
  auto i = static_cast<uint32_t>(it - _edges.begin());
  if (i > 0 && x - _edges[i - 1] < *it - x) --i;
  return i;
}

void InputField::MakeMarks() {
  if (!m_TextViewport || !m_TextComponent) return;
  Transform& vp = m_TextViewport->GetTransform();
  auto mark = [&](const char* name) {
    Ref<Image> image;
    if (Ref<Transform> t = vp.Find(name)) image = t->GetSceneObject().GetComponent<Image>();
    if (!image) {
      Ref<SceneObject> o = SceneObject::Create(name, vp);
      o->AddComponent<RectTransform>();
      image = o->AddComponent<Image>();
    }
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    return image;
  };
  _selectionImage = mark("Selection");
  _caretImage = mark("Caret");
  // Drawn in order: the selection under the text, the caret over it.
  Transform& label = m_TextComponent->GetTransform();
  if (label.Parent() == &vp) {
    _selectionImage->GetTransform().SetSiblingIndex(label.GetSiblingIndex());
    _caretImage->GetTransform().SetAsLastSibling();
  }
  _caretImage->SetColor(m_CaretColor);
  _selectionImage->SetColor(m_SelectionColor);
}

void InputField::UpdateVisuals() {
  TextLabel* label = m_TextComponent.Get();
  RectTransform* vp = m_TextViewport.Get();
  if (!label || !vp) return;
  EnsureEdges();
  const Rect view = vp->GetRect();
  const float width = std::max(0.f, view.width);
  const float caretWidth = std::max(1.f, m_CaretWidth);
  const float caretX = _edges[_caret];
  if (_focused) {
    if (caretX - _scroll > width - caretWidth) _scroll = caretX - width + caretWidth;
    if (caretX < _scroll) _scroll = caretX;
    _scroll = std::clamp(_scroll, 0.f, std::max(0.f, _edges.back() + caretWidth - width));
  } else {
    _scroll = 0.f;  // shown from its start while not edited
  }

  // The label lies over the viewport, slid left by the scroll.
  if (RectTransform* rt = label->GetRectTransform();
      rt && label->GetTransform().Parent() == &vp->GetTransform()) {
    if (rt->AnchorMin() != Vector2(0, 0)) rt->SetAnchorMin({0, 0});
    if (rt->AnchorMax() != Vector2(1, 1)) rt->SetAnchorMax({1, 1});
    if (rt->OffsetMin() != Vector2(-_scroll, 0)) rt->SetOffsetMin({-_scroll, 0});
    if (rt->OffsetMax() != Vector2(-_scroll, 0)) rt->SetOffsetMax({-_scroll, 0});
  }

  // The line's box as the label places it (its vertical alignment, one line).
  const Font* font = label->GetFont() ? label->GetFont().Get() : nullptr;
  const TextLineMetrics metrics =
      TextLayout::Current().LineMetrics(font, label->FontSize(), label->GetFontStyle());
  const float spacing = label->LineSpacing() > 0.f ? label->LineSpacing() : 1.f;
  const float lineHeight = metrics.height * spacing;
  const float row = static_cast<float>(label->Alignment() / 3);
  const float lineBottom = view.height - (view.height - lineHeight) * 0.5f * row - lineHeight;

  if (_caretImage) {
    const float caretHeight = lineHeight * 0.9f;
    const float x = std::clamp(caretX - _scroll - caretWidth * 0.5f, 0.f, std::max(0.f, width - caretWidth));
    Place(*_caretImage->GetRectTransform(), {x, lineBottom + (lineHeight - caretHeight) * 0.5f},
          {caretWidth, caretHeight});
    Show(_caretImage.Get(), CaretVisible());
  }
  if (_selectionImage) {
    const float from = std::clamp(_edges[std::min(_anchor, _caret)] - _scroll, 0.f, width);
    const float to = std::clamp(_edges[std::max(_anchor, _caret)] - _scroll, 0.f, width);
    Place(*_selectionImage->GetRectTransform(), {from, lineBottom}, {to - from, lineHeight});
    Show(_selectionImage.Get(), _focused && _anchor != _caret && to > from);
  }
}

// ---- set-up ----

void InputField::SetTextViewport(const Ref<RectTransform>& r) {
  m_TextViewport = r;
  MakeMarks();
  UpdateVisuals();
}

void InputField::SetTextComponent(const Ref<TextLabel>& t) {
  m_TextComponent = t;
  if (m_TextComponent) {
    // One line of plain text from the left, as the caret's edges assume.
    m_TextComponent->SetRichText(false);
    m_TextComponent->SetWordWrapping(false);
    m_TextComponent->SetAutoSize(false);
    m_TextComponent->SetOverflowMode(TextLabel::Overflow::Overflow);
    m_TextComponent->SetAlignment(m_TextComponent->Alignment() / 3 * 3);
  }
  MakeMarks();
  Changed();
}

void InputField::SetPlaceholder(const Ref<Graphic>& g) {
  m_Placeholder = g;
  Changed();
}

void InputField::SetCaretColor(const Color& c) {
  m_CaretColor = c;
  if (_caretImage) _caretImage->SetColor(c);
}

void InputField::SetCaretWidth(float w) {
  m_CaretWidth = w;
  UpdateVisuals();
}

void InputField::SetSelectionColor(const Color& c) {
  m_SelectionColor = c;
  if (_selectionImage) _selectionImage->SetColor(c);
}

void InputField::Awake() {
  Selectable::Awake();
  // Text from data is outside input too: checked as typed text is.
  if (!Utf8::IsValid(m_Text) || m_CharacterLimit > 0 || m_ContentType != ContentType::Standard) {
    const std::string stored = m_Text;
    SetText(stored);
  } else {
    Reindex();
  }
  _caret = _anchor = Length();
  SetTextComponent(m_TextComponent);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Changed();
}

void InputField::OnDisable() {
  EndEdit();
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  if (_focused) UpdateVisuals();
}

// ---- focus ----

void InputField::Focus() {
  if (_focused || !IsActiveAndEnabled()) return;
  FocusedField& focus = Engine::Current().Module<FocusedField>();
  if (focus.field && focus.field.Get() != this) focus.field->EndEdit();
  focus.field = Ref<InputField>(this);
  _focused = true;
  InputSystem::Current().SetTextInputWanted(true);
  RestartBlink();
  UpdateVisuals();
}

void InputField::EndEdit() {
  if (!_focused) return;
  _focused = false;
  _anchor = _caret;
  if (Engine* engine = Engine::CurrentOrNull()) {  // none while an engine is being torn down
    FocusedField& focus = engine->Module<FocusedField>();
    if (!focus.field || focus.field.Get() == this) {
      focus.field = nullptr;
      engine->Module<InputSystem>().SetTextInputWanted(false);
    }
    UpdateVisuals();
  }
  m_OnEndEdit.Invoke(m_Text);
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  EventSystem* es = EventSystem::Current();
  const Ref<SceneObject> self(&GetSceneObject());
  if (es && !(es->CurrentSelectedObject() == self) && !es->AlreadySelecting()) es->SetSelectedObject(self);
  Focus();
  _caret = _anchor = Length();
  RestartBlink();
  UpdateVisuals();
}

void InputField::DeactivateInputField() {
  EndEdit();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  if (IsInteractable()) Focus();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  EndEdit();
  Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData& eventData) {
  // Enter on a selected field that is not being edited starts editing.
  if (_focused || !IsInteractable()) return;
  eventData.Use();
  Focus();
}

// ---- pointer ----

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button != InputButton::Left || !IsInteractable()) return;
  Focus();
  const InputSystem& in = InputSystem::Current();
  _caret = NearestEdge(eventData);
  if (!Held(in, KeyCode::LeftShift, KeyCode::RightShift)) _anchor = _caret;
  RestartBlink();
  UpdateVisuals();
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
  OnDrag(eventData);
}

void InputField::OnDrag(PointerEventData& eventData) {
  if (!_focused || eventData.button != InputButton::Left) return;
  _caret = NearestEdge(eventData);
  RestartBlink();
  UpdateVisuals();
}

void InputField::OnEndDrag(PointerEventData&) {}

// ---- keys and text ----

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!_focused) return;
  eventData.Use();  // its keys: no navigation or submit from the module while editing
  InputSystem& in = InputSystem::Current();
  if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter)) {
    in.UseKey(KeyCode::Return);
    in.UseKey(KeyCode::KeypadEnter);
    m_OnSubmit.Invoke(m_Text);
    EndEdit();
    return;
  }
  // The window sends the back key (Escape) with Backspace: that one is Backspace's.
  const bool backspace = in.GetKeyDown(KeyCode::Backspace);
  if (in.GetKeyDown(KeyCode::Escape) && !backspace) {
    in.UseKey(KeyCode::Escape);
    EndEdit();
    return;
  }
  bool changed = false;
  ProcessKeys(changed);
  if (changed) {
    RestartBlink();
    TextChanged();
  }
}

void InputField::ProcessKeys(bool& changed) {
  InputSystem& in = InputSystem::Current();
  const bool shift = Held(in, KeyCode::LeftShift, KeyCode::RightShift);
  const bool ctrl = Held(in, KeyCode::LeftControl, KeyCode::RightControl);
  const bool alt = Held(in, KeyCode::LeftAlt, KeyCode::RightAlt);
  bool moved = false;
  auto move = [&](uint32_t to) {
    _caret = to;
    if (!shift) _anchor = to;
    moved = true;
  };

  if (in.GetKeyDown(KeyCode::Backspace)) {
    in.UseKey(KeyCode::Backspace);
    in.UseKey(KeyCode::Escape);
    if (!m_ReadOnly) changed |= DeleteSelection() || (_caret > 0 && Erase(_caret - 1, _caret));
  }
  if (in.GetKeyDown(KeyCode::Delete)) {
    in.UseKey(KeyCode::Delete);
    if (!m_ReadOnly) changed |= DeleteSelection() || Erase(_caret, _caret + 1);
  }
  if (in.GetKeyDown(KeyCode::LeftArrow)) {
    if (_anchor != _caret && !shift)
      move(std::min(_anchor, _caret));
    else
      move(_caret > 0 ? _caret - 1 : 0);
  }
  if (in.GetKeyDown(KeyCode::RightArrow)) {
    if (_anchor != _caret && !shift)
      move(std::max(_anchor, _caret));
    else
      move(std::min(_caret + 1, Length()));
  }
  if (in.GetKeyDown(KeyCode::Home)) move(0);
  if (in.GetKeyDown(KeyCode::End)) move(Length());
  if (ctrl && in.GetKeyDown(KeyCode::A)) {
    in.UseKey(KeyCode::A);
    _anchor = 0;
    _caret = Length();
    moved = true;
  }
  // Copy and cut take the selection; a paste goes in as typed text (filtered, cut at the limit).
  const uint32_t from = std::min(_anchor, _caret), to = std::max(_anchor, _caret);
  if (ctrl && from != to && (in.GetKeyDown(KeyCode::C) || in.GetKeyDown(KeyCode::X))) {
    Clipboard::SetText(std::string_view(m_Text).substr(_bounds[from], _bounds[to] - _bounds[from]));
    if (in.GetKeyDown(KeyCode::X) && !m_ReadOnly) changed |= DeleteSelection();
  }
  if (ctrl && in.GetKeyDown(KeyCode::C)) in.UseKey(KeyCode::C);
  if (ctrl && in.GetKeyDown(KeyCode::X)) in.UseKey(KeyCode::X);
  if (ctrl && in.GetKeyDown(KeyCode::V)) {
    in.UseKey(KeyCode::V);
    if (!m_ReadOnly) changed |= Insert(Clipboard::GetText());
  }
  // Ctrl combinations type nothing (Ctrl+Alt is AltGr on some keyboards, which does).
  const std::string& typed = in.InputString();
  if (!typed.empty() && (!ctrl || alt)) changed |= Insert(typed);
  if (moved && !changed) {
    RestartBlink();
    UpdateVisuals();
  }
}

}  // namespace Engyn
