/*
 * Breaks a run of glyphs into lines, measures them and searches for the largest size that fits a
 * box, all on top of two virtual calls, Advance and LineMetrics. FindAutoSize asks Measure and
 * Measure adds up BreakLines, so sizing follows the same breaks as the lines themselves. The
 * layout in use belongs to the running engine, and Current creates the fixed-metric one on first
 * need.
 */
#include "platform/engyn/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

namespace {
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}
}  // namespace

// A sprite counts as part of the word it touches. With fixed metrics at size 10, "ab cde" gives 3
// x 5.5 = 16.5.
float ITextLayout::WidestWord(const Font* font, std::span<const TextGlyph> glyphs) const {
  float widest = 0.f, word = 0.f;
  for (const TextGlyph& g : glyphs) {
    if (g.codePoint == U'\n' || (!g.isSprite && IsSpace(g.codePoint))) {
      word = 0.f;
      continue;
    }
    word += GlyphAdvance(font, g);
    widest = std::max(widest, word);
  }
  return widest;
}

float ITextLayout::GlyphAdvance(const Font* font, const TextGlyph& g) const {
  // Written as a negation so that a NaN size also advances by nothing.
  if (!(g.size > 0.f)) return 0.f;
  if (g.isSprite) return g.size;
  return Advance(font, g);
}

std::vector<TextLine> ITextLayout::BreakLines(const Font* font, std::span<const TextGlyph> glyphs, bool wrap,
                                              float width, float lineSpacing) const {
  std::vector<TextLine> lines;
  const auto n = static_cast<uint32_t>(glyphs.size());
  // An infinite or NaN width gives nothing to wrap at, so only line feeds break.
  if (!std::isfinite(width)) wrap = false;
  uint32_t start = 0;
  float lineHeight = 0.f;
  float x = 0.f;             // advance of glyphs [start, i)
  float widthNoTrail = 0.f;  // the same without trailing spaces
  // Counts from `start` through the last non-space glyph, inner spaces included; 0 means that the
  // line holds only spaces so far.
  uint32_t countNoTrail = 0;
  // The last space on the line: the line can end before it and go on after it.
  uint32_t breakAt = UINT32_MAX;
  float breakWidth = 0.f, breakHeight = 0.f;

  auto heightOf = [&](const TextGlyph& g) {
    return g.size > 0.f ? LineMetrics(font, g.size, g.style).height * lineSpacing : 0.f;
  };
  auto finish = [&](uint32_t count, float w, float h) { lines.push_back({start, count, w, h}); };

  for (uint32_t i = 0; i < n; ++i) {
    const TextGlyph& g = glyphs[i];
    if (g.codePoint == U'\n') {
      // The line feed's own size counts too, so a blank line keeps a height.
      finish(countNoTrail, widthNoTrail, std::max(lineHeight, heightOf(g)));
      start = i + 1;
      x = widthNoTrail = 0.f;
      countNoTrail = 0;
      lineHeight = 0.f;
      breakAt = UINT32_MAX;
      continue;
    }
    const float adv = GlyphAdvance(font, g);
    const bool space = !g.isSprite && IsSpace(g.codePoint);
    // A space never starts a new line itself: it may hang past the width, and only the next
    // visible glyph can trigger the break.
    if (space) {
      breakAt = i;
      breakWidth = widthNoTrail;
      breakHeight = lineHeight;
      x += adv;
      lineHeight = std::max(lineHeight, heightOf(g));
      continue;
    }
    // A line must hold one visible glyph before it may break, so a glyph wider than the box still
    // gets placed.
    if (wrap && x + adv > width && countNoTrail > 0) {
      if (breakAt != UINT32_MAX && breakAt >= start) {
        // End the line before the last space; the glyphs after it open the next line.
        finish(breakAt - start, breakWidth, breakHeight > 0.f ? breakHeight : lineHeight);
        uint32_t next = breakAt + 1;
        while (next < i && !glyphs[next].isSprite && IsSpace(glyphs[next].codePoint)) ++next;
        start = next;
        x = widthNoTrail = lineHeight = 0.f;
        countNoTrail = 0;
        // The start of the word was measured on the old line and is added up again here. With
        // fixed metrics at size 10 and width 30, "ab cde" overflows at e (27.5 + 5.5): the first
        // line is "ab", 11 wide, and c and d restart x at 11 before e is added.
        for (uint32_t k = start; k < i; ++k) {
          x += GlyphAdvance(font, glyphs[k]);
          lineHeight = std::max(lineHeight, heightOf(glyphs[k]));
          widthNoTrail = x;
          countNoTrail = k - start + 1;
        }
      } else {
        // A word longer than the width: break between code points.
        finish(countNoTrail, widthNoTrail, lineHeight);
        start = i;
        x = widthNoTrail = lineHeight = 0.f;
        countNoTrail = 0;
      }
      breakAt = UINT32_MAX;
    }
    x += adv;
    widthNoTrail = x;
    countNoTrail = i - start + 1;
    lineHeight = std::max(lineHeight, heightOf(g));
  }
  if (n == 0) return lines;
  // A final line feed opens one more, empty line, so "a\n" gives two lines. The second has `first`
  // equal to the glyph count and must not be used to index a glyph.
  if (start < n || glyphs[n - 1].codePoint == U'\n') {
    float h = lineHeight;
    if (h == 0.f) h = heightOf(glyphs[n - 1]);
    finish(countNoTrail, widthNoTrail, h);
  }
  return lines;
}

Vector2 ITextLayout::Measure(const Font* font, std::span<const TextGlyph> glyphs, bool wrap, float width,
                             float lineSpacing) const {
  Vector2 size;
  for (const TextLine& l : BreakLines(font, glyphs, wrap, width, lineSpacing)) {
    size.x = std::max(size.x, l.width);
    size.y += l.height;
  }
  return size;
}

float ITextLayout::FindAutoSize(const Font* font, std::span<const TextGlyph> glyphs, float baseSize,
                                Vector2 box, bool wrap, float lineSpacing, float minSize,
                                float maxSize) const {
  if (!(maxSize >= minSize)) maxSize = minSize;
  // baseSize is the divisor of the scale below.
  if (!(baseSize > 0.f)) return minSize;
  std::vector<TextGlyph> scaled(glyphs.begin(), glyphs.end());
  auto fits = [&](float size) {
    const float k = size / baseSize;
    // Scaled from the original sizes on each try, so rounding does not build up between tries.
    for (size_t i = 0; i < scaled.size(); ++i) scaled[i].size = glyphs[i].size * k;
    // Wrapped text fits only whole: a size that splits a word is too big.
    if (wrap && WidestWord(font, scaled) > box.x + 1e-3f) return false;
    Vector2 m = Measure(font, scaled, wrap, box.x, lineSpacing);
    return m.x <= box.x + 1e-3f && m.y <= box.y + 1e-3f;
  };
  // Whole sizes, by halving: a smaller size never needs more room.
  auto lo = static_cast<long>(std::ceil(minSize)), hi = static_cast<long>(std::floor(maxSize));
  // A range without a whole number, such as 18.2 to 18.8 (lo 19, hi 18), also ends at minSize.
  if (hi < lo || !fits(static_cast<float>(lo))) return minSize;
  while (lo < hi) {
    // Rounded up so that each step shrinks the range: with lo 18 and hi 19, rounding down would
    // try 18 forever. lo is always a size known to fit.
    long mid = lo + (hi - lo + 1) / 2;
    if (fits(static_cast<float>(mid)))
      lo = mid;
    else
      hi = mid - 1;
  }
  return static_cast<float>(lo);
}

float FixedMetricTextLayout::Advance(const Font*, const TextGlyph& glyph) const {
  return glyph.size > 0.f ? AdvanceFactor * glyph.size : 0.f;
}

TextLineMetrics FixedMetricTextLayout::LineMetrics(const Font*, float size, FontStyle) const {
  if (!(size > 0.f)) return {};
  return {LineHeightFactor * size, 0.95f * size};
}

ITextLayout& TextLayout::Current() {
  TextLayout& m = Engine::Current().Module<TextLayout>();
  // Also restores the default after an Install of none. The module owns the layout, so don't hold
  // the returned reference across an Install.
  if (!m._layout) m._layout = std::make_shared<FixedMetricTextLayout>();
  return *m._layout;
}

void TextLayout::Install(std::shared_ptr<ITextLayout> layout) {
  TextLayout& m = Engine::Current().Module<TextLayout>();
  m._layout = std::move(layout);
  // Raised even when the same layout is installed again.
  ++m._version;
}

uint32_t TextLayout::Version() {
  return Engine::Current().Module<TextLayout>()._version;
}

}  // namespace Engyn
