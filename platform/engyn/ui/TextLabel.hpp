#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/ILayoutElement.hpp"
#include "platform/engyn/ui/RichText.hpp"
#include "platform/engyn/ui/TextLayout.hpp"

namespace Engyn {

class Camera;

std::span<const EnumName> EngynEnumNames(FontStyle*);

// A laid-out glyph of a label, in the label's local space.
struct TextDrawGlyph {
  char32_t codePoint = 0;
  Rect box;  // its cell: advance wide, line high
  float size = 0.f;
  FontStyle style = FontStyle::Normal;
  Color color;
  int link = -1;             // index in TextDrawData::links
  Ref<Sprite> sprite;        // an inline sprite with its image
  bool placeholder = false;  // an inline sprite without one: a box
};

struct TextDrawLine {
  std::string text;  // the line's code points, sprites left out
  Rect box;
  float baseline = 0.f;
  uint32_t firstGlyph = 0;
  uint32_t glyphCount = 0;
};

// What a label draws: its lines and their glyphs (spaces and line feeds are not glyphs). The
// label's quads are the glyphs' boxes, one per glyph in this order, so a backend draws glyph i
// into quad i; measuring and drawing share this one layout.
struct TextDrawData {
  Ref<Font> font;
  float fontSize = 0.f;  // after auto-size
  std::vector<TextDrawLine> lines;
  std::vector<TextDrawGlyph> glyphs;
  std::vector<std::string> links;
};

// A text in the rectangle: a font at a size and style, aligned at one of nine anchors (upper
// left 0, upper centre 1, ... lower right 8), wrapped at the width or not, with what falls out
// of the rectangle drawn, cut off by whole lines, or cut off with an ellipsis. Auto-size picks
// the largest whole size in [fontSizeMin, fontSizeMax] that fits. With rich text on, the tags
// of RichText style parts of it; <sprite=N> draws sprite N of `spriteSheet`, or a box.
class TextLabel final : public Graphic, public ILayoutElement {
  ENGYN_TYPE(TextLabel, (Graphic))
 public:
  enum class Overflow : uint8_t { Overflow = 0, Truncate = 1, Ellipsis = 2 };
  friend std::span<const EnumName> EngynEnumNames(Overflow*) {
    static const EnumName names[] = {{"Overflow", 0}, {"Truncate", 1}, {"Ellipsis", 2}};
    return names;
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("text", _text);
    v("font", _font);
    v("fontSize", _fontSize);
    v("fontStyle", _fontStyle);
    v("alignment", _alignment);
    v("wordWrapping", _wordWrapping);
    v("overflowMode", _overflow);
    v("autoSize", _autoSize);
    v("fontSizeMin", _fontSizeMin);
    v("fontSizeMax", _fontSizeMax);
    v("lineSpacing", _lineSpacing);
    v("richText", _richText);
    v("spriteSheet", _spriteSheet);
  }

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // The font it draws with; without one, the default font resource.
  const Ref<Font>& GetFont() const { return _font; }
  void SetFont(const Ref<Font>& font);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style);
  int Alignment() const { return _alignment; }
  void SetAlignment(int alignment);  // clamped to 0..8
  bool WordWrapping() const { return _wordWrapping; }
  void SetWordWrapping(bool v);
  Overflow OverflowMode() const { return _overflow; }
  void SetOverflowMode(Overflow mode);
  bool AutoSize() const { return _autoSize; }
  void SetAutoSize(bool v);
  float FontSizeMin() const { return _fontSizeMin; }
  float FontSizeMax() const { return _fontSizeMax; }
  void SetFontSizeRange(float min, float max);
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  bool RichTextEnabled() const { return _richText; }
  void SetRichText(bool v);
  const std::vector<Ref<Sprite>>& SpriteSheet() const { return _spriteSheet; }
  void SetSpriteSheet(std::vector<Ref<Sprite>> sprites);

  // The text without tags.
  std::string ParsedText() const;
  // Lines drawn in the current rectangle.
  int LineCount() const;
  // The size after auto-size in the current rectangle.
  float EffectiveFontSize() const;
  // The layout in the current rectangle (or `rect`, a rectangle in local space).
  std::shared_ptr<const TextDrawData> Layout() const;
  std::shared_ptr<const TextDrawData> Layout(const Rect& rect) const;
  // The id of the link under a screen point (seen through `camera`; none for an overlay), or
  // none.
  std::optional<std::string> FindLinkAt(Vector2 screenPoint, const Camera* camera) const;

  std::shared_ptr<const TextDrawData> TextData() const override { return _drawn; }

  // The material set on the label, else its font's shared one.
  Ref<Material> GetMaterial() const override;
  // A material of the label's own, copied from GetMaterial() on first call and drawn from then
  // on; changes to it reach no other label. Destroyed with the label.
  Ref<Material> MaterialInstance();

  // Layout element: preferred width is the unwrapped text's, preferred height the text's
  // wrapped at the current width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Changed(bool layout = true);
  const RichText& Parsed() const;
  std::vector<TextGlyph> Glyphs(float scale) const;
  const Font* FontForLayout() const;

  std::string _text;
  Ref<Font> _font;
  float _fontSize = 36.f;
  FontStyle _fontStyle = FontStyle::Normal;
  int _alignment = 0;
  bool _wordWrapping = true;
  Overflow _overflow = Overflow::Overflow;
  bool _autoSize = false;
  float _fontSizeMin = 18.f;
  float _fontSizeMax = 72.f;
  float _lineSpacing = 1.f;
  bool _richText = true;
  std::vector<Ref<Sprite>> _spriteSheet;

  // Runtime caches.
  mutable std::optional<RichText> _parsed;
  mutable uint64_t _version = 1;  // grows with every change
  struct Cached {
    uint64_t version = 0;
    uint32_t layoutVersion = 0;
    Vector2 size{-1.f, -1.f};
    Vector2 min;
    Color color;  // the glyphs carry the label's colour, so a fade lays the text out again
    std::shared_ptr<const TextDrawData> data;
  };
  mutable Cached _cache;
  mutable uint64_t _prefWidthVersion = 0;
  mutable float _prefWidth = 0.f;
  mutable uint64_t _prefHeightVersion = 0;
  mutable float _prefHeightWidth = -1.f;
  mutable float _prefHeight = 0.f;
  std::shared_ptr<const TextDrawData> _drawn;  // what the last mesh holds
  Ref<Material> _materialInstance;
};

}  // namespace Engyn
