/*
 * Lays out a label's text and turns it into quads. Text is parsed on demand, mapped to sized
 * glyphs, broken into lines by the current text layout, cut or given an ellipsis, then aligned in
 * the rectangle. Setters go through Changed, whose version number outdates the cached layout and
 * preferred sizes. Drawing, link lookup, line count and effective size share the one cached
 * layout, while the preferred sizes are measured apart from it.
 */
#include "platform/engyn/ui/TextLabel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"

namespace Engyn {

std::span<const EnumName> EngynEnumNames(FontStyle*) {
  // Static, because the returned span only points at the array.
  static const EnumName names[] = {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}};
  return names;
}

namespace {
constexpr char32_t kEllipsis = U'\u2026';
float Finite(float v) {
  return std::isfinite(v) ? v : 0.f;
}
// Blank characters advance the pen but get no draw glyph, and they are trimmed before an ellipsis.
bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n';
}
}  // namespace

// Alignment, overflow mode and sprite sheet pass false: the preferred sizes do not depend on them,
// so a redraw is enough.
void TextLabel::Changed(bool layout) {
  ++_version;
  SetVerticesDirty();
  if (layout && !IsDestroyed())
    if (RectTransform* rt = GetRectTransform(); rt && IsActiveAndEnabled())
      LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void TextLabel::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // The parse depends on the text and the rich flag alone, so the other setters keep it.
  _parsed.reset();
  Changed();
}

void TextLabel::SetFont(const Ref<Font>& font) {
  if (font.Target() == _font.Target()) return;
  _font = font;
  Changed();
}

void TextLabel::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  Changed();
}

void TextLabel::SetFontStyle(FontStyle style) {
  if (style == _fontStyle) return;
  _fontStyle = style;
  Changed();
}

void TextLabel::SetAlignment(int alignment) {
  // Read as row times 3 plus column: 5 is the middle row, right column.
  alignment = std::clamp(alignment, 0, 8);
  if (alignment == _alignment) return;
  _alignment = alignment;
  Changed(false);
}

void TextLabel::SetWordWrapping(bool v) {
  if (v == _wordWrapping) return;
  _wordWrapping = v;
  Changed();
}

void TextLabel::SetOverflowMode(Overflow mode) {
  if (mode == _overflow) return;
  _overflow = mode;
  Changed(false);
}

void TextLabel::SetAutoSize(bool v) {
  if (v == _autoSize) return;
  _autoSize = v;
  Changed();
}

void TextLabel::SetFontSizeRange(float min, float max) {
  if (min == _fontSizeMin && max == _fontSizeMax) return;
  _fontSizeMin = min;
  _fontSizeMax = max;
  Changed();
}

void TextLabel::SetLineSpacing(float spacing) {
  if (spacing == _lineSpacing) return;
  _lineSpacing = spacing;
  Changed();
}

void TextLabel::SetRichText(bool v) {
  if (v == _richText) return;
  _richText = v;
  _parsed.reset();
  Changed();
}

void TextLabel::SetSpriteSheet(std::vector<Ref<Sprite>> sprites) {
  // There is no comparison with the old list, so each call counts as a change.
  _spriteSheet = std::move(sprites);
  Changed(false);
}

void TextLabel::OnEnable() {
  Graphic::OnEnable();
  if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void TextLabel::OnDisable() {
  Graphic::OnDisable();
  // Disabled elements do not count in a layout, so the sizes around this label may change once it
  // drops out.
  if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// The label's own material wins over the font's shared one; with neither, the result is null.
Ref<Material> TextLabel::GetMaterial() const {
  if (Ref<Material> own = Graphic::GetMaterial()) return own;
  return _font ? _font->SharedMaterial() : Ref<Material>();
}

// The first call copies the material in use and makes the copy the label's own, so edits do not
// reach others that share the original. Later calls return the same copy.
Ref<Material> TextLabel::MaterialInstance() {
  if (_materialInstance) return _materialInstance;
  Ref<Material> shared = GetMaterial();
  _materialInstance = shared ? Material::CopyOf(*shared) : ScriptableObject::Create<Material>();
  SetMaterial(_materialInstance);
  return _materialInstance;
}

void TextLabel::OnDestroy() {
  Graphic::OnDestroy();
  // The label created this copy, so it destroys it too.
  if (_materialInstance) Destroy(_materialInstance.Get());
  _materialInstance = {};
}

const RichText& TextLabel::Parsed() const {
  if (!_parsed) _parsed = RichText::Parse(_text, _richText);
  return *_parsed;
}

std::string TextLabel::ParsedText() const {
  return Parsed().PlainText();
}

const Font* TextLabel::FontForLayout() const {
  if (_font) return _font.Get();
  return nullptr;  // the layout picks its default
}

// Gives one glyph per parsed character, at the same index; Layout relies on this to find a glyph's
// colour, link and sprite. `scale` applies to tagged sizes as well: at 0.5, a label of size 20
// with a run of size 40 gives 10 and 20.
std::vector<TextGlyph> TextLabel::Glyphs(float scale) const {
  const RichText& rt = Parsed();
  std::vector<TextGlyph> glyphs;
  glyphs.reserve(rt.chars.size());
  const bool baseBold = _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic;
  const bool baseItalic = _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic;
  for (const RichText::Char& c : rt.chars) {
    TextGlyph g;
    g.codePoint = c.codePoint;
    g.size = (c.size > 0.f ? c.size : _fontSize) * scale;
    const bool b = baseBold || c.bold, i = baseItalic || c.italic;
    g.style = b && i ? FontStyle::BoldAndItalic
              : b    ? FontStyle::Bold
              : i    ? FontStyle::Italic
                     : FontStyle::Normal;
    g.isSprite = c.sprite >= 0;
    glyphs.push_back(g);
  }
  return glyphs;
}

std::shared_ptr<const TextDrawData> TextLabel::Layout() const {
  RectTransform* rt = GetRectTransform();
  return Layout(rt ? rt->GetRect() : Rect());
}

std::shared_ptr<const TextDrawData> TextLabel::Layout(const Rect& rectIn) const {
  Rect rect(Finite(rectIn.x), Finite(rectIn.y), Finite(rectIn.width), Finite(rectIn.height));
  const uint32_t layoutVersion = TextLayout::Version();
  // Colour and position are part of the key because they are baked into the glyphs. The layout's
  // own version is there too, so a change on that side outdates the result.
  if (_cache.data && _cache.version == _version && _cache.layoutVersion == layoutVersion &&
      _cache.size == rect.size() && _cache.min == rect.min() && _cache.color == GetColor())
    return _cache.data;

  auto data = std::make_shared<TextDrawData>();
  data->font = _font;
  const ITextLayout& layout = TextLayout::Current();
  const Font* font = FontForLayout();
  const RichText& parsed = Parsed();
  // Copied so that the link indices in the glyphs stay valid for as long as a caller holds this
  // data.
  data->links = parsed.links;
  const float spacing = std::isfinite(_lineSpacing) && _lineSpacing > 0.f ? _lineSpacing : 1.f;

  float size = std::isfinite(_fontSize) ? _fontSize : 0.f;
  std::vector<TextGlyph> glyphs = Glyphs(1.f);
  if (_autoSize && size > 0.f) {
    float fitted = layout.FindAutoSize(font, glyphs, size, rect.size(), _wordWrapping, spacing, _fontSizeMin,
                                       _fontSizeMax);
    // All glyphs shrink or grow by the same factor: 40 fitted to 20 turns a run of 30 into 15. The
    // check for a size above 0 also guards this division.
    if (fitted != size) glyphs = Glyphs(fitted / size);
    size = fitted;
  }
  data->fontSize = size;
  if (size > 0.f && !glyphs.empty()) {
    std::vector<TextLine> lines =
        layout.BreakLines(font, glyphs, _wordWrapping, _wordWrapping ? rect.width : INFINITY, spacing);
    // Whole lines that fit the height, for the modes that cut.
    size_t kept = lines.size();
    // With height 50 and lines of 20, two are kept, since a third would reach 60. The small
    // tolerance absorbs rounding.
    if (_overflow != Overflow::Overflow) {
      float h = 0.f;
      kept = 0;
      while (kept < lines.size() && h + lines[kept].height <= rect.height + 1e-3f) h += lines[kept++].height;
    }
    struct Placed {
      std::vector<uint32_t> glyphs;  // indices into `glyphs`, line feeds left out
      float width = 0.f, height = 0.f;
      bool ellipsis = false;
    };
    std::vector<Placed> placed(kept);
    for (size_t l = 0; l < kept; ++l) {
      for (uint32_t k = 0; k < lines[l].count; ++k) placed[l].glyphs.push_back(lines[l].first + k);
      placed[l].width = lines[l].width;
      placed[l].height = lines[l].height;
    }
    if (_overflow == Overflow::Ellipsis && kept > 0) {
      const bool cut = kept < lines.size();
      for (size_t l = 0; l < kept; ++l) {
        Placed& p = placed[l];
        // Dots go on the last kept line when lines below it were cut, and on any line wider than
        // the rectangle.
        if (!(l + 1 == kept && cut) && p.width <= rect.width + 1e-3f) continue;
        // A line without glyphs of its own takes size and style from the glyph at its start, or
        // from the first glyph when that index is past the end.
        const TextGlyph& last = p.glyphs.empty() ? glyphs[lines[l].first < glyphs.size() ? lines[l].first : 0]
                                                 : glyphs[p.glyphs.back()];
        TextGlyph dots{kEllipsis, last.size, last.style, false};
        const float dotsWidth = layout.Advance(font, dots);
        float w = p.width;
        // Takes glyphs off the end until the dots fit and no blank precedes them. With width 100,
        // dots of 12 and a line of 120 in glyphs of 10, four go: 80 + 12 = 92 fits, 90 + 12 does
        // not.
        while (!p.glyphs.empty() &&
               (w + dotsWidth > rect.width + 1e-3f || IsBlank(glyphs[p.glyphs.back()].codePoint))) {
          const TextGlyph& g = glyphs[p.glyphs.back()];
          w -= g.isSprite ? g.size : layout.Advance(font, g);
          p.glyphs.pop_back();
        }
        // The dots stay even when every glyph was removed and they alone are too wide.
        p.width = std::max(0.f, w) + dotsWidth;
        p.ellipsis = true;
      }
    }

    float total = 0.f;
    for (const Placed& p : placed) total += p.height;
    const int row = _alignment / 3, col = _alignment % 3;
    // Each row step moves the block down by half the free height: with 100 high and 40 of text,
    // the middle row starts 30 below the top edge. Text taller than the rectangle makes this
    // negative, so a middle row sticks out equally above and below.
    float top = rect.yMax() - (rect.height - total) * 0.5f * static_cast<float>(row);
    for (size_t l = 0; l < placed.size(); ++l) {
      const Placed& p = placed[l];
      TextDrawLine line;
      float x = rect.x + (rect.width - p.width) * 0.5f * static_cast<float>(col);
      line.box = Rect(x, top - p.height, p.width, p.height);
      float ascent = 0.f;
      line.firstGlyph = static_cast<uint32_t>(data->glyphs.size());
      // Places one glyph at the pen and moves the pen on. `c` has to be set for a sprite, as its
      // index is read from there.
      auto emit = [&](const TextGlyph& g, const RichText::Char* c) {
        const float adv = g.isSprite ? g.size : layout.Advance(font, g);
        ascent = std::max(ascent, layout.LineMetrics(font, g.size, g.style).ascent);
        if (!g.isSprite) Utf8::Append(line.text, g.codePoint);
        if (!IsBlank(g.codePoint)) {
          TextDrawGlyph d;
          d.codePoint = g.codePoint;
          d.box = Rect(x, top - p.height, adv, p.height);
          d.size = g.size;
          d.style = g.style;
          Color color = GetColor();
          // The label's alpha still applies to tagged colours, so fading the label fades them too:
          // 0.5 on 0.5 gives 0.25.
          if (c && c->hasColor) color = Color(c->color.r, c->color.g, c->color.b, c->color.a * color.a);
          if (g.isSprite) {
            const auto index = static_cast<size_t>(c->sprite);
            // An index outside the sheet, such as the one the parser gives a bad value, or an
            // empty slot ends up as a placeholder.
            if (index < _spriteSheet.size() && _spriteSheet[index]) d.sprite = _spriteSheet[index];
            d.placeholder = !d.sprite;
            // White keeps the sprite's own colours; just the label's alpha is taken over.
            if (!c->tint && d.sprite) color = Color(1.f, 1.f, 1.f, GetColor().a);
          }
          d.color = color;
          d.link = c ? c->link : -1;
          data->glyphs.push_back(std::move(d));
        }
        x += adv;
      };
      for (uint32_t gi : p.glyphs) emit(glyphs[gi], &parsed.chars[gi]);
      if (p.ellipsis) {
        const TextGlyph& ref = p.glyphs.empty() ? glyphs[lines[l].first < glyphs.size() ? lines[l].first : 0]
                                                : glyphs[p.glyphs.back()];
        // The dots follow the colour of the last glyph left, or the label's when none is, but are
        // neither a sprite nor part of a link.
        RichText::Char plain;
        if (!p.glyphs.empty()) plain = parsed.chars[p.glyphs.back()];
        plain.sprite = -1;
        plain.link = -1;
        emit(TextGlyph{kEllipsis, ref.size, ref.style, false}, &plain);
      }
      line.glyphCount = static_cast<uint32_t>(data->glyphs.size()) - line.firstGlyph;
      // The ascent is the largest on the line, known only after all its glyphs are emitted.
      line.baseline = top - ascent;
      data->lines.push_back(std::move(line));
      top -= p.height;
    }
  }
  _cache = {_version, layoutVersion, rect.size(), rect.min(), GetColor(), data};
  return data;
}

int TextLabel::LineCount() const {
  return static_cast<int>(Layout()->lines.size());
}

float TextLabel::EffectiveFontSize() const {
  return Layout()->fontSize;
}

float TextLabel::PreferredWidth() const {
  // Measured on one unwrapped line at the set font size, before any auto sizing, so the result
  // does not depend on the rectangle.
  if (_prefWidthVersion != _version) {
    _prefWidthVersion = _version;
    const float size = std::isfinite(_fontSize) ? _fontSize : 0.f;
    _prefWidth = size > 0.f ? TextLayout::Current()
                                  .Measure(FontForLayout(), Glyphs(1.f), false, INFINITY,
                                           _lineSpacing > 0.f ? _lineSpacing : 1.f)
                                  .x
                            : 0.f;
  }
  return _prefWidth;
}

float TextLabel::PreferredHeight() const {
  RectTransform* rt = GetRectTransform();
  const float width = rt ? Finite(rt->GetRect().width) : 0.f;
  // Wrapped height depends on the width, so the width is part of the key. A layout pass places
  // horizontally before it asks for vertical sizes, so the width read here is settled by then.
  if (_prefHeightVersion != _version || _prefHeightWidth != width) {
    _prefHeightVersion = _version;
    _prefHeightWidth = width;
    const float size = std::isfinite(_fontSize) ? _fontSize : 0.f;
    _prefHeight = size > 0.f ? TextLayout::Current()
                                   .Measure(FontForLayout(), Glyphs(1.f), _wordWrapping, width,
                                            _lineSpacing > 0.f ? _lineSpacing : 1.f)
                                   .y
                             : 0.f;
  }
  return _prefHeight;
}

std::optional<std::string> TextLabel::FindLinkAt(Vector2 screenPoint, const Camera* camera) const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return std::nullopt;
  Vector2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local)) return std::nullopt;
  std::shared_ptr<const TextDrawData> data = Layout();
  // Boxes span the full line height. Blanks have no box, so a point on a space inside a link finds
  // nothing.
  for (const TextDrawGlyph& g : data->glyphs)
    if (g.link >= 0 && g.box.Contains(local)) return data->links[static_cast<size_t>(g.link)];
  return std::nullopt;
}

void TextLabel::OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) {
  out.clear();
  // Keeps the layout the mesh was made from, even after the cache moves on; quads follow the order
  // of its glyphs.
  _drawn = Layout(rect);
  for (const TextDrawGlyph& g : _drawn->glyphs) {
    Rect uv(0.f, 0.f, 1.f, 1.f);
    if (g.sprite) uv = g.sprite->UvRect();
    AddQuad(out, g.box.x, g.box.y, g.box.xMax(), g.box.yMax(), uv.x, uv.y, uv.xMax(), uv.yMax(), g.color);
  }
}

}  // namespace Engyn
