#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn {

// A text field of one line, or of many (MultiLine). A press focuses it and puts the caret at the
// nearest glyph edge; typed
// text goes in at the caret, filtered by the content type and cut to the character limit;
// Backspace, Delete, the arrows, Home and End edit and move (Shift selects), a drag selects,
// Ctrl+A selects all. Enter submits; Escape, a press elsewhere or disabling ends editing. While
// it is focused Escape and Backspace are its own, never the back key.
//
// MultiLine: the text wraps at the viewport's width, Enter inserts a line feed instead of
// submitting, Up and Down move by line (past the first or the last line to the text's start or
// end), and the text slides vertically to keep the caret's line in view; the wheel scrolls it.
//
// Set on the template: the viewport (a rectangle clipped by a mask) and in it the text label,
// which the field stretches over the viewport and slides sideways to keep the caret in view;
// the placeholder, shown while the text is empty. The caret and the selection are images the
// field adds to the viewport ("Caret" after the text, "Selection" before it), placed from the
// text layout's advances, so they sit on the glyph edges the label draws. Positions are in code
// points; a UTF-8 sequence is never split.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ISubmitHandler {
  ENGYN_TYPE(InputField, (Selectable))
 public:
  // Standard: any text but control characters. Alphanumeric: letters and digits (letters of
  // other alphabets too). Integer: digits, after an optional leading minus. Name: letters,
  // single spaces and apostrophes or hyphens inside words, each word's first letter upper-case.
  enum class ContentType : uint8_t { Standard = 0, Alphanumeric = 1, Integer = 2, Name = 3 };
  enum class LineType : uint8_t { SingleLine = 0, MultiLine = 1 };
  using TextEvent = PersistentEvent<std::string>;
  static constexpr float CaretBlinkInterval = 0.53f;  // seconds shown, then hidden, unscaled

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_TextViewport", m_TextViewport);
    v("m_TextComponent", m_TextComponent);
    v("m_Placeholder", m_Placeholder);
    v("m_ContentType", m_ContentType);
    v("m_LineType", m_LineType);
    v("m_CharacterLimit", m_CharacterLimit);
    v("m_ReadOnly", m_ReadOnly);
    v("m_CaretColor", m_CaretColor);
    v("m_CaretWidth", m_CaretWidth);
    v("m_SelectionColor", m_SelectionColor);
    v("m_Text", m_Text);
    v("m_OnValueChanged", m_OnValueChanged);
    v("m_OnEndEdit", m_OnEndEdit);
    v("m_OnSubmit", m_OnSubmit);
  }

  const std::string& Text() const { return m_Text; }
  // Raises nothing. Malformed UTF-8 becomes U+FFFD; the content type and the limit apply as to
  // typed text. The caret goes to the end.
  void SetText(std::string_view text);
  // In code points; 0 is none. A lower limit cuts the text.
  int CharacterLimit() const { return m_CharacterLimit; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return m_ContentType; }
  void SetContentType(ContentType type) { m_ContentType = type; }
  LineType GetLineType() const { return m_LineType; }
  // To one line, a line feed already in the text goes as in SetText.
  void SetLineType(LineType type);
  bool IsMultiLine() const { return m_LineType == LineType::MultiLine; }
  // Focusable, selectable and movable through, but not editable.
  bool ReadOnly() const { return m_ReadOnly; }
  void SetReadOnly(bool v);

  const Ref<RectTransform>& TextViewport() const { return m_TextViewport; }
  void SetTextViewport(const Ref<RectTransform>& r);
  const Ref<TextLabel>& TextComponent() const { return m_TextComponent; }
  void SetTextComponent(const Ref<TextLabel>& t);
  const Ref<Graphic>& Placeholder() const { return m_Placeholder; }
  void SetPlaceholder(const Ref<Graphic>& g);
  void SetCaretColor(const Color& c);
  void SetCaretWidth(float w);
  void SetSelectionColor(const Color& c);

  TextEvent& OnValueChanged() { return m_OnValueChanged; }
  TextEvent& OnEndEdit() { return m_OnEndEdit; }
  TextEvent& OnSubmit() { return m_OnSubmit; }

  bool IsFocused() const { return _focused; }
  // Focuses it (selecting it in the event system, which ends another field's editing) with the
  // caret at the end; nothing while it is not interactable or not active.
  void ActivateInputField();
  // Ends editing (OnEndEdit) when focused.
  void DeactivateInputField();

  int CaretPosition() const { return static_cast<int>(_caret); }
  int SelectionAnchor() const { return static_cast<int>(_anchor); }
  // Clamped to the text; the anchor follows unless `extend`.
  void SetCaretPosition(int position, bool extend = false);
  void SelectAll();
  // Pixels the text is slid left by to keep the caret in view.
  float ScrollOffset() const { return _scroll; }
  // Pixels a multi-line text is slid up by; 0 shows its first line.
  float VerticalScrollOffset() const { return _scrollY; }
  // 0 shows the first lines, 1 the last; kept until the caret moves out of view.
  void SetVerticalScrollPosition(float normalized);
  // The line (from 0) a caret position lies on; always 0 on one line.
  int LineOf(int position);
  int LineCount();
  // The images it draws the caret and the selection with (made at Awake).
  const Ref<Image>& CaretImage() const { return _caretImage; }
  const Ref<Image>& SelectionImage() const { return _selectionImage; }
  // Whether the caret is drawn now (focused, editable, no selection, in the shown half of
  // its blink).
  bool CaretVisible() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Focus();
  void EndEdit();
  void ProcessKeys(bool& changed);
  // Inserts `text` at the caret in place of the selection, code point by code point as the
  // content type and the limit allow.
  bool Insert(std::string_view text);
  bool DeleteSelection();
  bool Erase(uint32_t from, uint32_t to);  // code points [from, to)
  char32_t Filter(char32_t cp, uint32_t at) const;
  char32_t CodePointAt(uint32_t index) const;
  void Changed();
  void TextChanged();
  void Reindex();
  void EnsureEdges();
  float LineHeight() const;
  float MaxVerticalScroll();
  // The position on `line` whose edge lies nearest `x`.
  uint32_t NearestOnLine(uint32_t line, float x);
  uint32_t NearestEdge(const PointerEventData& eventData);
  void PlaceSelection(float width, float lineBottom, float lineHeight);
  void RestartBlink();
  void UpdateVisuals();
  void MakeMarks();
  uint32_t Length() const { return static_cast<uint32_t>(_bounds.size() - 1); }

  Ref<RectTransform> m_TextViewport;
  Ref<TextLabel> m_TextComponent;
  Ref<Graphic> m_Placeholder;
  ContentType m_ContentType = ContentType::Standard;
  LineType m_LineType = LineType::SingleLine;
  int m_CharacterLimit = 0;
  bool m_ReadOnly = false;
  Color m_CaretColor{0.15f, 0.15f, 0.18f, 1.f};
  float m_CaretWidth = 4.f;
  Color m_SelectionColor{0.91f, 0.69f, 0.29f, 0.45f};
  std::string m_Text;
  TextEvent m_OnValueChanged;
  TextEvent m_OnEndEdit;
  TextEvent m_OnSubmit;

  bool _focused = false;
  uint32_t _caret = 0, _anchor = 0;
  std::vector<uint32_t> _bounds{0};  // byte offset of each code point, and the text's size
  std::vector<float> _edges;         // x of each caret position from its line's left edge
  std::vector<uint32_t> _lines{0};   // the first position of each line
  std::vector<uint32_t> _lineOf;     // the line of each caret position
  float _textWidth = 0.f;            // the widest line
  float _edgesWidth = -1.f;          // the width the lines were broken for
  uint64_t _textVersion = 1;
  uint64_t _edgesVersion = 0;
  float _edgesSize = -1.f;
  uint32_t _edgesLayout = 0;
  const void* _edgesFont = nullptr;
  FontStyle _edgesStyle = FontStyle::Normal;
  float _scroll = 0.f, _scrollY = 0.f;
  double _blinkStart = 0.0;
  Ref<Image> _caretImage, _selectionImage;
  // A selection over lines: its first line's piece in _selectionImage, then the lines between
  // and the last line's piece.
  Ref<Image> _selectionMiddle, _selectionLast;
};
std::span<const EnumName> EngynEnumNames(InputField::ContentType*);
std::span<const EnumName> EngynEnumNames(InputField::LineType*);

}  // namespace Engyn
