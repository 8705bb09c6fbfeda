#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {

class Engine;
class Font;

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One code point to lay out, at its own size and style (rich text varies them inside a label).
struct TextGlyph {
  char32_t codePoint = 0;
  float size = 0.f;
  FontStyle style = FontStyle::Normal;
  bool isSprite = false;  // an inline sprite: a square box as wide as the size
};

// A line of a broken text: glyphs [first, first + count), without the line feed or the space
// it was broken at, and without trailing spaces in its width.
struct TextLine {
  uint32_t first = 0;
  uint32_t count = 0;
  float width = 0.f;
  float height = 0.f;  // the tallest glyph's line height times the line spacing
};

struct TextLineMetrics {
  float height = 0.f;  // distance from one baseline to the next
  float ascent = 0.f;  // from the top of the line to the baseline
};

// How text is measured. The engine has one (TextLayout::Current()); the default uses fixed
// metrics so that tests and the headless app measure without a font renderer, and a desktop
// host installs one that reads the font files.
class ITextLayout {
 public:
  virtual ~ITextLayout() = default;

  // The advance of one glyph (a sprite advances by its size whatever the layout).
  virtual float Advance(const Font* font, const TextGlyph& glyph) const = 0;
  virtual TextLineMetrics LineMetrics(const Font* font, float size, FontStyle style) const = 0;

  // Lines for `width` (wrapping at spaces and line feeds, a longer word between code points);
  // without wrapping only line feeds break.
  virtual std::vector<TextLine> BreakLines(const Font* font, std::span<const TextGlyph> glyphs, bool wrap,
                                           float width, float lineSpacing) const;
  // Width of the widest line and the height of all lines.
  virtual Vector2 Measure(const Font* font, std::span<const TextGlyph> glyphs, bool wrap, float width,
                          float lineSpacing) const;
  // The largest whole size in [minSize, maxSize] at which the text fits `box`, with every
  // glyph scaled by size / baseSize; minSize when none fits. With wrapping, a size fits only
  // when no word is wider than the box (at minSize a wider word still breaks between code
  // points). A maximum below the minimum counts as the minimum.
  virtual float FindAutoSize(const Font* font, std::span<const TextGlyph> glyphs, float baseSize, Vector2 box,
                             bool wrap, float lineSpacing, float minSize, float maxSize) const;

 protected:
  float GlyphAdvance(const Font* font, const TextGlyph& g) const;
  // The advance of the widest run between spaces and line feeds.
  float WidestWord(const Font* font, std::span<const TextGlyph> glyphs) const;
};

// Advance 0.55 x size per code point, line height 1.2 x size, ascent 0.95 x size.
class FixedMetricTextLayout final : public ITextLayout {
 public:
  static constexpr float AdvanceFactor = 0.55f;
  static constexpr float LineHeightFactor = 1.2f;
  float Advance(const Font* font, const TextGlyph& glyph) const override;
  TextLineMetrics LineMetrics(const Font* font, float size, FontStyle style) const override;
};

// The running engine's text layout.
class TextLayout {
 public:
  explicit TextLayout(Engine&) {}
  static ITextLayout& Current();
  // Installs `layout` for the running engine; none puts back the fixed-metric default.
  static void Install(std::shared_ptr<ITextLayout> layout);
  // Grows with every Install, so labels know their cached layout is stale.
  static uint32_t Version();

 private:
  std::shared_ptr<ITextLayout> _layout;
  uint32_t _version = 0;
};

}  // namespace Engyn
