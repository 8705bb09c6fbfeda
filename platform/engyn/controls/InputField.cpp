/*
 * Edits one UTF-8 string with a caret and a selection, both counted in code points, and draws them
 * as images around a text label. _bounds maps code points to byte offsets and is rebuilt by
 * Reindex; EnsureEdges derives line starts and caret positions from the text and the label's
 * settings when they are out of date. Keys arrive in OnUpdateSelected, pass through ProcessKeys to
 * Insert or Erase, and are reported by one TextChanged. UpdateVisuals turns text, caret, scroll
 * and focus into placements. A record held per engine names the one field being edited.
 */
#include "platform/engyn/controls/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventExecutor.hpp"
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
constexpr EnumName kLineTypeNames[] = {{"SingleLine", 0}, {"MultiLine", 1}};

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
  // 0xD7 and 0xF7 are the multiplication and division signs, which stand among the Latin-1
  // letters.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  if (c >= 0xD800 && c <= 0xF8FF) return false;
  if (c >= 0xFE30 && c <= 0xFE4F) return false;
  // The gap between the two ranges, 0xFF10 to 0xFF19, is the fullwidth digits, which thus pass as
  // letters.
  if ((c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20)) return false;
  if (c >= 0xFFF0 && c <= 0xFFFF) return false;
  if (c >= 0x1F000 && c <= 0x1FAFF) return false;
  return true;
}
bool IsControl(char32_t c) {
  // 0x2028 and 0x2029 are Unicode's line and paragraph separators; the field's own line break is
  // the line feed alone.
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// What `cp` becomes at a place between `prev` and `next` (0 at either end), or 0 when refused.
char32_t Accept(InputField::ContentType type, bool multiLine, char32_t cp, char32_t prev, char32_t next) {
  // A line feed is text in a multi-line field, but no digit.
  if (cp == '\n' && multiLine) return type == InputField::ContentType::Integer ? 0 : cp;
  // A multi-line field has taken its line feeds above. A carriage return is refused here, so
  // pasted text with CR LF endings keeps just the line feeds.
  if (IsControl(cp)) return 0;
  switch (type) {
    case InputField::ContentType::Standard:
      return cp;
    case InputField::ContentType::Alphanumeric:
      return IsLetter(cp) || IsDigit(cp) ? cp : 0;
    case InputField::ContentType::Integer:
      if (next == '-') return 0;  // nothing goes before the minus
      // prev is 0 only at the start, so a minus goes nowhere else: typing 12-3 gives 123.
      if (cp == '-') return prev == 0 ? cp : 0;
      return IsDigit(cp) ? cp : 0;
    case InputField::ContentType::Name:
      if (IsLetter(cp)) {
        const bool wordStart = prev == 0 || prev == ' ' || prev == '\n';
        // Raises ASCII letters only, at the start or after a space or line feed: "red-blue sky"
        // becomes "Red-blue Sky", since a hyphen starts no new word.
        return wordStart && cp >= 'a' && cp <= 'z' ? cp - 'a' + 'A' : cp;
      }
      // Needs a letter before it and no space after it, so an inserted space is neither leading
      // nor doubled.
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

// A null behaviour is skipped, and an unchanged state is not written again.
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
  // _bounds holds the byte offset of each code point and, last, the end of the text: a one-byte
  // letter followed by a two-byte one gives 0, 1, 3.
  _bounds.clear();
  size_t pos = 0;
  char32_t cp;
  _bounds.push_back(0);
  while (Utf8::Next(m_Text, pos, cp)) _bounds.push_back(static_cast<uint32_t>(pos));
  // Marks the cached edges as out of date. Caret and anchor are then cut back, because the text
  // may have become shorter than their positions.
  ++_textVersion;
  _caret = std::min(_caret, Length());
  _anchor = std::min(_anchor, Length());
}

// Gives 0 at or past the end, which Accept reads as having no neighbour there.
char32_t InputField::CodePointAt(uint32_t index) const {
  if (index >= Length()) return 0;
  size_t pos = _bounds[index];
  char32_t cp = 0;
  Utf8::Next(m_Text, pos, cp);
  return cp;
}

// Judges cp as if it were put in front of the code point now at `at`.
char32_t InputField::Filter(char32_t cp, uint32_t at) const {
  return Accept(m_ContentType, IsMultiLine(), cp, at > 0 ? CodePointAt(at - 1) : 0, CodePointAt(at));
}

void InputField::SetText(std::string_view text) {
  // Copied before m_Text is cleared, so the argument may be a view of m_Text itself.
  const std::string clean = Utf8::Sanitize(text);
  m_Text.clear();
  // Insert reads _bounds and the caret, so they must describe the emptied text first.
  _bounds.assign(1, 0);
  _caret = _anchor = 0;
  const bool readOnly = m_ReadOnly;
  // Read-only bars the user, not the program: Insert would refuse otherwise. Going through Insert
  // applies the same filter and limit as typing.
  m_ReadOnly = false;
  Insert(clean);
  m_ReadOnly = readOnly;
  // Not TextChanged: setting the text from code raises no OnValueChanged.
  Changed();
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, which means no limit.
  m_CharacterLimit = std::max(0, limit);
  if (m_CharacterLimit > 0 && Length() > static_cast<uint32_t>(m_CharacterLimit)) {
    // The limit counts code points, so the cut is made at a code point's byte offset and splits no
    // character.
    m_Text.resize(_bounds[static_cast<size_t>(m_CharacterLimit)]);
    Reindex();
    Changed();
  }
}

void InputField::SetReadOnly(bool v) {
  m_ReadOnly = v;
  UpdateVisuals();
}

// Replaces the selection with the accepted part of the text and leaves the caret after it. The
// result is also true when nothing was accepted but a selection was removed.
bool InputField::Insert(std::string_view text) {
  if (m_ReadOnly) return false;
  // Goes first, because it shortens the text and moves the caret, on which length, next and prev
  // depend.
  bool changed = DeleteSelection();
  const uint32_t length = Length();
  const char32_t next = CodePointAt(_caret);
  char32_t prev = _caret > 0 ? CodePointAt(_caret - 1) : 0;
  std::string add;
  uint32_t added = 0;
  size_t pos = 0;
  char32_t cp;
  while (Utf8::Next(text, pos, cp)) {
    // With a limit of 5 and 4 code points left after the deletion, pasting xyz inserts only the x.
    if (m_CharacterLimit > 0 && length + added >= static_cast<uint32_t>(m_CharacterLimit)) break;
    const char32_t c = Accept(m_ContentType, IsMultiLine(), cp, prev, next);
    if (c == 0) continue;
    Utf8::Append(add, c);
    // The next code point is judged against the accepted form of this one. A refused one is no
    // neighbour: 1a2 in an Integer field gives 12.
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
  // Lets callers pass an end past the text: Delete at the very end asks for _caret to _caret + 1,
  // which becomes an empty range and returns false.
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

// Brings label, placeholder and marks in line with m_Text without raising an event. Set-up calls
// use it directly; edits by the user go through TextChanged.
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
  // With extend the anchor stays, so the selection runs from it to the new caret.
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
  // Shown for one interval and hidden for the next, counted from the last restart. With an
  // interval of 0.5 seconds the caret is off from 0.5 to 1.0; each key or press restarts the
  // count, so it stays visible during typing.
  const double t = static_cast<double>(Time::unscaledTime()) - _blinkStart;
  return std::fmod(std::max(0.0, t), 2.0 * CaretBlinkInterval) < CaretBlinkInterval;
}

void InputField::RestartBlink() {
  _blinkStart = Time::unscaledTime();
}

// Must run before _edges, _lineOf, _lines or _textWidth are read. It rebuilds them only when the
// text version, the label's font, size or style, the layout version or the wrap width differs from
// the last build.
void InputField::EnsureEdges() {
  const TextLabel* label = m_TextComponent.Get();
  const Font* font = label && label->GetFont() ? label->GetFont().Get() : nullptr;
  const float size = label ? label->FontSize() : 0.f;
  const FontStyle style = label ? label->GetFontStyle() : FontStyle::Normal;
  const uint32_t layoutVersion = TextLayout::Version();
  const bool multi = IsMultiLine();
  // Stays 0 for one line, so resizing the viewport then causes no rebuild.
  const float width = multi && m_TextViewport ? std::max(0.f, m_TextViewport->GetRect().width) : 0.f;
  if (_edgesVersion == _textVersion && _edgesSize == size && _edgesFont == font && _edgesStyle == style &&
      _edgesLayout == layoutVersion && _edgesWidth == width)
    return;
  // The advances and the line breaks the label lays its glyphs out with, so the caret sits on
  // their edges.
  const ITextLayout& layout = TextLayout::Current();
  std::vector<TextGlyph> glyphs;
  glyphs.reserve(Length());
  size_t pos = 0;
  char32_t cp;
  while (Utf8::Next(m_Text, pos, cp)) glyphs.push_back(TextGlyph{cp, size, style, false});
  _lines.assign(1, 0);
  if (multi && size > 0.f) {
    // Starts that do not go past the previous one are dropped: the loop below steps one line at a
    // time and needs them strictly rising.
    for (const TextLine& line : layout.BreakLines(font, glyphs, true, width, 1.f))
      if (line.first > _lines.back()) _lines.push_back(line.first);
    // A line feed at the very end opens an empty last line, where the caret then sits.
    if (!glyphs.empty() && glyphs.back().codePoint == U'\n' && _lines.back() < Length())
      _lines.push_back(Length());
  }
  // One entry per caret place, so one more than there are code points.
  _edges.assign(Length() + 1, 0.f);
  _lineOf.assign(Length() + 1, 0);
  _textWidth = 0.f;
  uint32_t line = 0;
  float x = 0.f;
  for (uint32_t i = 0; i < Length(); ++i) {
    x += layout.Advance(font, glyphs[i]);
    if (line + 1 < _lines.size() && i + 1 == _lines[line + 1]) {
      ++line;
      x = 0.f;
    }
    _edges[i + 1] = x;
    _lineOf[i + 1] = line;
    _textWidth = std::max(_textWidth, x);
  }
  _edgesVersion = _textVersion;
  _edgesSize = size;
  _edgesFont = font;
  _edgesStyle = style;
  _edgesLayout = layoutVersion;
  _edgesWidth = width;
}

float InputField::LineHeight() const {
  const TextLabel* label = m_TextComponent.Get();
  if (!label) return 0.f;
  const Font* font = label->GetFont() ? label->GetFont().Get() : nullptr;
  const TextLineMetrics metrics =
      TextLayout::Current().LineMetrics(font, label->FontSize(), label->GetFontStyle());
  // A spacing of zero or less counts as 1.
  const float spacing = label->LineSpacing() > 0.f ? label->LineSpacing() : 1.f;
  return metrics.height * spacing;
}

float InputField::MaxVerticalScroll() {
  if (!IsMultiLine() || !m_TextViewport) return 0.f;
  EnsureEdges();
  const float height = static_cast<float>(_lines.size()) * LineHeight();
  // Ten lines of 20 in a viewport 150 high can scroll by 50; text that fits gives 0.
  return std::max(0.f, height - m_TextViewport->GetRect().height);
}

int InputField::LineOf(int position) {
  EnsureEdges();
  return static_cast<int>(_lineOf[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(Length())))]);
}

int InputField::LineCount() {
  EnsureEdges();
  return static_cast<int>(_lines.size());
}

void InputField::SetVerticalScrollPosition(float normalized) {
  // 0 is the top and 1 the bottom. While the field is focused, UpdateVisuals then moves the offset
  // so that the caret's line is in view.
  _scrollY = std::clamp(normalized, 0.f, 1.f) * MaxVerticalScroll();
  UpdateVisuals();
}

uint32_t InputField::NearestOnLine(uint32_t line, float x) {
  EnsureEdges();
  line = std::min(line, static_cast<uint32_t>(_lines.size() - 1));
  const uint32_t first = _lines[line];
  const uint32_t last = line + 1 < _lines.size() ? _lines[line + 1] - 1 : Length();
  uint32_t best = first;
  // On equal distance the later place wins, so characters without width are passed over.
  for (uint32_t i = first + 1; i <= last; ++i)
    if (std::abs(_edges[i] - x) <= std::abs(_edges[best] - x)) best = i;
  return best;
}

uint32_t InputField::NearestEdge(const PointerEventData& eventData) {
  RectTransform* vp = m_TextViewport.Get();
  // Without a usable position the caret's present place is returned, so a press or drag leaves it
  // where it is.
  if (!vp || !m_TextComponent) return _caret;
  Vector2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(*vp, eventData.position, eventData.PressEventCamera(),
                                                    local))
    return _caret;
  EnsureEdges();
  const Rect view = vp->GetRect();
  // From viewport space to text space, where _edges are measured.
  const float x = local.x - view.xMin() + _scroll;
  uint32_t line = 0;
  if (IsMultiLine() && LineHeight() > 0.f) {
    const float fromTop = view.yMax() - local.y + _scrollY;
    line = static_cast<uint32_t>(
        std::clamp(std::floor(fromTop / LineHeight()), 0.f, static_cast<float>(_lines.size() - 1)));
  }
  return NearestOnLine(line, x);
}

// Runs again whenever the viewport or the label is set, so marks already under the viewport are
// found by name and reused. Does nothing until both are there.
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
    // Presses must pass through to the field. The marks start disabled, and UpdateVisuals enables
    // those in use.
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    return image;
  };
  _selectionImage = mark("Selection");
  _selectionMiddle = mark("SelectionMiddle");
  _selectionLast = mark("SelectionLast");
  _caretImage = mark("Caret");
  // Drawn in order: the selection under the text, the caret over it.
  Transform& label = m_TextComponent->GetTransform();
  // Sibling order can place the marks around the text only if the label is a direct child of the
  // viewport.
  if (label.Parent() == &vp) {
    for (const Ref<Image>* piece : {&_selectionLast, &_selectionMiddle, &_selectionImage})
      (*piece)->GetTransform().SetSiblingIndex(label.GetSiblingIndex());
    _caretImage->GetTransform().SetAsLastSibling();
  }
  _caretImage->SetColor(m_CaretColor);
  for (const Ref<Image>* piece : {&_selectionImage, &_selectionMiddle, &_selectionLast})
    (*piece)->SetColor(m_SelectionColor);
}

// The scroll is settled first, because the label, the caret and the selection are all placed
// relative to it. Does nothing without both label and viewport.
void InputField::UpdateVisuals() {
  TextLabel* label = m_TextComponent.Get();
  RectTransform* vp = m_TextViewport.Get();
  if (!label || !vp) return;
  EnsureEdges();
  const Rect view = vp->GetRect();
  const float width = std::max(0.f, view.width);
  const float caretWidth = std::max(1.f, m_CaretWidth);
  const float caretX = _edges[_caret];
  const float lineHeight = LineHeight();
  const bool multi = IsMultiLine();
  if (multi) {
    _scroll = 0.f;  // wrapped at the viewport's width
    if (_focused) {
      // The caret's whole line in view.
      const float top = static_cast<float>(_lineOf[_caret]) * lineHeight;
      if (top + lineHeight - _scrollY > view.height) _scrollY = top + lineHeight - view.height;
      if (top < _scrollY) _scrollY = top;
    }
    _scrollY = std::clamp(_scrollY, 0.f, MaxVerticalScroll());
  } else if (_focused) {
    // Scrolls just far enough: a caret of width 2 at 250 in a view of 200 gives 52.
    if (caretX - _scroll > width - caretWidth) _scroll = caretX - width + caretWidth;
    if (caretX < _scroll) _scroll = caretX;
    // Pulls the text back after a deletion, so that no empty space is left on the right while
    // earlier text is hidden.
    _scroll = std::clamp(_scroll, 0.f, std::max(0.f, _textWidth + caretWidth - width));
  } else {
    _scroll = 0.f;  // shown from its start while not edited
  }

  // The label lies over the viewport, slid left (one line) or up (many) by the scroll.
  if (RectTransform* rt = label->GetRectTransform();
      rt && label->GetTransform().Parent() == &vp->GetTransform()) {
    // Both corners get the same offset, which moves the label without changing its size.
    const Vector2 offset(-_scroll, _scrollY);
    if (rt->AnchorMin() != Vector2(0, 0)) rt->SetAnchorMin({0, 0});
    if (rt->AnchorMax() != Vector2(1, 1)) rt->SetAnchorMax({1, 1});
    if (rt->OffsetMin() != offset) rt->SetOffsetMin(offset);
    if (rt->OffsetMax() != offset) rt->SetOffsetMax(offset);
  }

  // A line's box as the label places it: on one line by its vertical alignment, many from the top.
  auto lineBottom = [&](uint32_t position) {
    if (multi) return view.height - static_cast<float>(_lineOf[position] + 1) * lineHeight + _scrollY;
    // 0 is the top row, 1 the middle and 2 the bottom. With a view of 100 and a line of 20, the
    // middle row gives 100 - 40 - 20 = 40.
    const float row = static_cast<float>(label->Alignment() / 3);
    return view.height - (view.height - lineHeight) * 0.5f * row - lineHeight;
  };

  if (_caretImage) {
    const float caretHeight = lineHeight * 0.9f;
    // Centred on the edge, but kept inside the viewport, so the caret is whole at the start of the
    // text too.
    const float x = std::clamp(caretX - _scroll - caretWidth * 0.5f, 0.f, std::max(0.f, width - caretWidth));
    Place(*_caretImage->GetRectTransform(), {x, lineBottom(_caret) + (lineHeight - caretHeight) * 0.5f},
          {caretWidth, caretHeight});
    Show(_caretImage.Get(), CaretVisible());
  }
  if (_selectionImage && _selectionMiddle && _selectionLast) {
    const uint32_t first = std::min(_anchor, _caret), last = std::max(_anchor, _caret);
    const bool shown = _focused && first != last;
    const bool oneLine = _lineOf[first] == _lineOf[last];
    const float from = std::clamp(_edges[first] - _scroll, 0.f, width);
    const float to = std::clamp(_edges[last] - _scroll, 0.f, width);
    // One line: from edge to edge. Over lines: to the first line's end, whole lines between,
    // then the last line up to its edge.
    const float firstEnd = oneLine ? to : width;
    Place(*_selectionImage->GetRectTransform(), {from, lineBottom(first)}, {firstEnd - from, lineHeight});
    Show(_selectionImage.Get(), shown && firstEnd > from);
    const float between = oneLine ? 0.f : static_cast<float>(_lineOf[last] - _lineOf[first] - 1) * lineHeight;
    Place(*_selectionMiddle->GetRectTransform(), {0.f, lineBottom(first) - between}, {width, between});
    Show(_selectionMiddle.Get(), shown && between > 0.f);
    Place(*_selectionLast->GetRectTransform(), {0.f, lineBottom(last)}, {oneLine ? 0.f : to, lineHeight});
    Show(_selectionLast.Get(), shown && !oneLine && to > 0.f);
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
    // Plain text from the left (one line), or wrapped from the top-left (many), as the caret's
    // edges assume.
    const bool multi = IsMultiLine();
    m_TextComponent->SetRichText(false);
    m_TextComponent->SetWordWrapping(multi);
    m_TextComponent->SetAutoSize(false);
    m_TextComponent->SetOverflowMode(TextLabel::Overflow::Overflow);
    // Dividing and multiplying by 3 keeps the row and drops the column: 5, the right of the middle
    // row, becomes 3, its left.
    m_TextComponent->SetAlignment(multi ? 0 : m_TextComponent->Alignment() / 3 * 3);
  }
  MakeMarks();
  Changed();
}

void InputField::SetLineType(LineType type) {
  if (type == m_LineType) return;
  m_LineType = type;
  // A one-line field refuses line feeds, so setting the text again removes them: two lines "a" and
  // "b" become "ab".
  if (!IsMultiLine() && m_Text.find('\n') != std::string::npos) {
    const std::string text = m_Text;
    SetText(text);
  }
  _scrollY = 0.f;
  // The same label again, to give it the wrapping and alignment of the new line type.
  SetTextComponent(m_TextComponent);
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
  for (const Ref<Image>* piece : {&_selectionImage, &_selectionMiddle, &_selectionLast})
    if (*piece) (*piece)->SetColor(c);
}

void InputField::Awake() {
  Selectable::Awake();
  // Text from data is outside input too: checked as typed text is.
  if (!Utf8::IsValid(m_Text) || m_CharacterLimit > 0 || m_ContentType != ContentType::Standard) {
    const std::string stored = m_Text;
    SetText(stored);
  } else {
    // Text that needs no filtering is only indexed; the caret and the edges depend on _bounds.
    Reindex();
  }
  // Set before SetTextComponent, which places the caret.
  _caret = _anchor = Length();
  SetTextComponent(m_TextComponent);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Changed();
}

void InputField::OnDisable() {
  // Ends the edit before the base class is disabled, so a disabled field is not left as the
  // engine's focused one.
  EndEdit();
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  // The caret blinks with time alone, so a focused field is refreshed each frame; an idle one is
  // skipped.
  if (_focused) UpdateVisuals();
}

// ---- focus ----

void InputField::Focus() {
  if (_focused || !IsActiveAndEnabled()) return;
  FocusedField& focus = Engine::Current().Module<FocusedField>();
  // The other field ends first: its EndEdit clears the shared record and turns text input off, and
  // the lines below then set both for this field.
  if (focus.field && focus.field.Get() != this) focus.field->EndEdit();
  focus.field = Ref<InputField>(this);
  _focused = true;
  InputSystem::Current().SetTextInputWanted(true);
  RestartBlink();
  UpdateVisuals();
}

void InputField::EndEdit() {
  if (!_focused) return;
  // Cleared before anything else, so a call that comes back here from a listener returns at once
  // and OnEndEdit is raised once per edit.
  _focused = false;
  _anchor = _caret;
  if (Engine* engine = Engine::CurrentOrNull()) {  // none while an engine is being torn down
    FocusedField& focus = engine->Module<FocusedField>();
    // Text input is turned off only if the record is empty or names this field, so another field's
    // editing is not cut short.
    if (!focus.field || focus.field.Get() == this) {
      focus.field = nullptr;
      engine->Module<InputSystem>().SetTextInputWanted(false);
    }
    UpdateVisuals();
  }
  // Raised last, with the field already out of editing, and also when there is no engine.
  m_OnEndEdit.Invoke(m_Text);
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  EventSystem* es = EventSystem::Current();
  const Ref<SceneObject> self(&GetSceneObject());
  if (es && !(es->CurrentSelectedObject() == self) && !es->AlreadySelecting()) es->SetSelectedObject(self);
  // Selecting may have focused the field already through OnSelect, in which case this returns
  // early. It is needed when there is no event system or a selection is under way.
  Focus();
  // Goes to the end even if the field was being edited with the caret elsewhere.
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
  // Also covers losing the selection to another object: the edit ends and OnEndEdit is raised.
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
  // With Shift held the anchor stays, so the press extends the selection to the new caret.
  if (!Held(in, KeyCode::LeftShift, KeyCode::RightShift)) _anchor = _caret;
  RestartBlink();
  UpdateVisuals();
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
  OnDrag(eventData);
}

void InputField::OnDrag(PointerEventData& eventData) {
  if (!_focused || eventData.button != InputButton::Left) return;
  // Only the caret follows the pointer; the anchor set by the press stays as the other end of the
  // selection.
  _caret = NearestEdge(eventData);
  RestartBlink();
  UpdateVisuals();
}

// Nothing is left to finish: the last OnDrag has placed the caret.
void InputField::OnEndDrag(PointerEventData&) {}

void InputField::OnScroll(PointerEventData& eventData) {
  if (!IsMultiLine()) {
    // One line has nothing to scroll: the wheel is the scroll view's around it.
    if (Transform* parent = GetTransform().Parent())
      EventExecutor::Plain().ExecuteHierarchy<IScrollHandler>(&parent->GetSceneObject(), eventData,
                                                              &EventExecutor::scrollHandler);
    // Left unused here, as the handlers further up decide about it.
    return;
  }
  // Three lines a wheel notch; a wheel turned away from the user shows earlier lines.
  _scrollY = std::clamp(_scrollY - eventData.scrollDelta.y * 3.f * LineHeight(), 0.f, MaxVerticalScroll());
  eventData.Use();
  UpdateVisuals();
}

// ---- keys and text ----

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!_focused) return;
  eventData.Use();  // its keys: no navigation or submit from the module while editing
  InputSystem& in = InputSystem::Current();
  if ((in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter)) && !IsMultiLine()) {
    // Both keys are taken whichever was pressed. OnSubmit listeners run before OnEndEdit
    // listeners, with the same text.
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
  // Gathers the edits of one frame, so a deletion, a paste and typed text together raise
  // OnValueChanged once.
  bool changed = false;
  ProcessKeys(changed);
  if (changed) {
    RestartBlink();
    TextChanged();
  }
}

// Handles the keys of one frame one after another, not just the first: deletions, then movement,
// then clipboard and typed text. Sets changed on an edit and does not reset it.
void InputField::ProcessKeys(bool& changed) {
  InputSystem& in = InputSystem::Current();
  const bool shift = Held(in, KeyCode::LeftShift, KeyCode::RightShift);
  const bool ctrl = Held(in, KeyCode::LeftControl, KeyCode::RightControl);
  const bool alt = Held(in, KeyCode::LeftAlt, KeyCode::RightAlt);
  bool moved = false;
  // Without Shift the anchor follows the caret, which drops the selection; with Shift the
  // selection grows or shrinks.
  auto move = [&](uint32_t to) {
    _caret = to;
    if (!shift) _anchor = to;
    moved = true;
  };

  if (in.GetKeyDown(KeyCode::Backspace)) {
    in.UseKey(KeyCode::Backspace);
    in.UseKey(KeyCode::Escape);
    // A selection is deleted alone; only without one does the code point before the caret go. At
    // the start of the text nothing changes.
    if (!m_ReadOnly) changed |= DeleteSelection() || (_caret > 0 && Erase(_caret - 1, _caret));
  }
  if (in.GetKeyDown(KeyCode::Delete)) {
    in.UseKey(KeyCode::Delete);
    if (!m_ReadOnly) changed |= DeleteSelection() || Erase(_caret, _caret + 1);
  }
  if (in.GetKeyDown(KeyCode::LeftArrow)) {
    // A plain arrow key collapses a selection to its side instead of stepping: with 2 to 5
    // selected, Left goes to 2 and Right to 5.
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
  // Reached only for multi-line fields, as OnUpdateSelected ends a one-line edit on these keys.
  // Insert still refuses the line feed in an Integer field.
  if (IsMultiLine() && (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter))) {
    in.UseKey(KeyCode::Return);
    in.UseKey(KeyCode::KeypadEnter);
    changed |= Insert("\n");
  }
  if (IsMultiLine() && (in.GetKeyDown(KeyCode::UpArrow) || in.GetKeyDown(KeyCode::DownArrow))) {
    // A key handled above may have changed the text in this frame, so the lines are brought up to
    // date before the caret's line is looked up.
    EnsureEdges();
    // Past the first line to the start, past the last to the end; else the nearest edge below
    // or above the caret.
    const uint32_t line = _lineOf[_caret];
    const uint32_t lines = static_cast<uint32_t>(_lines.size());
    if (in.GetKeyDown(KeyCode::UpArrow))
      move(line == 0 ? 0 : NearestOnLine(line - 1, _edges[_caret]));
    else
      move(line + 1 >= lines ? Length() : NearestOnLine(line + 1, _edges[_caret]));
  }
  if (in.GetKeyDown(KeyCode::Home)) move(0);
  if (in.GetKeyDown(KeyCode::End)) move(Length());
  if (ctrl && in.GetKeyDown(KeyCode::A)) {
    in.UseKey(KeyCode::A);
    // Set by hand: without Shift, move would bring the anchor along and leave nothing selected.
    _anchor = 0;
    _caret = Length();
    moved = true;
  }
  // Copy and cut take the selection; a paste goes in as typed text (filtered, cut at the limit).
  const uint32_t from = std::min(_anchor, _caret), to = std::max(_anchor, _caret);
  if (ctrl && from != to && (in.GetKeyDown(KeyCode::C) || in.GetKeyDown(KeyCode::X))) {
    // Caret places are code points, while substr counts bytes, so both ends go through _bounds.
    Clipboard::SetText(std::string_view(m_Text).substr(_bounds[from], _bounds[to] - _bounds[from]));
    // In a read-only field the cut still copies, but the text stays.
    if (in.GetKeyDown(KeyCode::X) && !m_ReadOnly) changed |= DeleteSelection();
  }
  // Taken even when nothing was selected.
  if (ctrl && in.GetKeyDown(KeyCode::C)) in.UseKey(KeyCode::C);
  if (ctrl && in.GetKeyDown(KeyCode::X)) in.UseKey(KeyCode::X);
  if (ctrl && in.GetKeyDown(KeyCode::V)) {
    in.UseKey(KeyCode::V);
    if (!m_ReadOnly) changed |= Insert(Clipboard::GetText());
  }
  // Ctrl combinations type nothing (Ctrl+Alt is AltGr on some keyboards, which does).
  const std::string& typed = in.InputString();
  if (!typed.empty() && (!ctrl || alt)) changed |= Insert(typed);
  // After an edit, OnUpdateSelected restarts the blink and redraws through TextChanged, so only
  // pure movement is shown from here.
  if (moved && !changed) {
    RestartBlink();
    UpdateVisuals();
  }
}

}  // namespace Engyn
