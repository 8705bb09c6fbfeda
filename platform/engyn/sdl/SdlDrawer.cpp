#include "platform/engyn/sdl/SdlDrawer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/engyn/assets/ImageEffects.hpp"
#include "platform/engyn/sdl/SdlApi.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn {
namespace {

constexpr const char* GreyscaleShader = "UI/Greyscale";

bool IsGrey(const DrawCommand& c) {
  return c.material && c.material->Shader() == GreyscaleShader;
}

int Pack(Color32 c) {
  // SDL_Color's bytes in memory order.
  int v = 0;
  SDL_Color sc{c.r, c.g, c.b, c.a};
  std::memcpy(&v, &sc, sizeof v);
  return v;
}

bool SameText(const std::shared_ptr<const TextDrawData>& a, const std::shared_ptr<const TextDrawData>& b) {
  if (a == b) return true;
  if (!a || !b || a->font.Get() != b->font.Get() || a->lines.size() != b->lines.size() ||
      a->glyphs.size() != b->glyphs.size())
    return false;
  for (size_t i = 0; i < a->lines.size(); ++i)
    if (a->lines[i].text != b->lines[i].text || a->lines[i].firstGlyph != b->lines[i].firstGlyph ||
        a->lines[i].glyphCount != b->lines[i].glyphCount)
      return false;
  for (size_t i = 0; i < a->glyphs.size(); ++i) {
    const TextDrawGlyph& x = a->glyphs[i];
    const TextDrawGlyph& y = b->glyphs[i];
    if (x.codePoint != y.codePoint || x.size != y.size || x.style != y.style ||
        x.sprite.Get() != y.sprite.Get() || x.placeholder != y.placeholder)
      return false;
  }
  return true;
}

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
         a.uv.y == b.uv.y && a.color == b.color;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const SdlTextLayout* text) : _renderer(renderer), _text(text) {
  if (_text) _textCache = std::make_unique<SdlTextCache>(renderer, *_text);
  SDL_RendererInfo info{};
  const bool known = Sdl().SDL_GetRendererInfo(renderer, &info) == 0;
  _softwareRaster = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  _keepLayers = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

SdlDrawer::~SdlDrawer() {
  _textCache.reset();
  DropLayer();
  for (auto& [id, t] : _textures) {
    if (t.texture) Sdl().SDL_DestroyTexture(t.texture);
    if (t.grey) Sdl().SDL_DestroyTexture(t.grey);
  }
}

void SdlDrawer::SetTextPageSide(int side, size_t byteBound) {
  if (!_text) return;
  _textCache = std::make_unique<SdlTextCache>(_renderer, *_text, byteBound, side);
}

void SdlDrawer::RendererDestroyed() {
  if (_textCache) _textCache->RendererDestroyed();
  _textures.clear();
  _waiting = false;
  _kept = {};
  _drawn = {};
  _anyDrawn = false;
  _layer = nullptr;  // went with the renderer
  _layerCommands = 0;
}

// The engine's rows go up bottom first; SDL's go down. Held top first, a texture's rectangle is
// the same rectangle on screen, so an upright quad can be copied (see CopyAsRect); geometry reads
// it at 1 - v.
void SdlDrawer::UploadTopFirst(SDL_Texture* to, std::span<const Color32> bottomUp, int width, int height) {
  _rowScratch.resize(bottomUp.size());
  const size_t w = static_cast<size_t>(width);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y)
    std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(y * w), w,
                _rowScratch.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(height) - 1 - y) * w));
  Sdl().SDL_UpdateTexture(to, nullptr, _rowScratch.data(), width * 4);
}

SDL_Texture* SdlDrawer::TextureOf(const Ref<Texture2D>& texture) {
  if (!texture) return nullptr;
  CachedTexture& entry = _textures[texture->GetInstanceID()];
  entry.lastFrame = _frame;
  if (entry.texture && entry.version == texture->Version()) return entry.texture;
  if (entry.texture && (entry.width != texture->Width() || entry.height != texture->Height())) {
    Sdl().SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    if (entry.grey) Sdl().SDL_DestroyTexture(entry.grey);
    entry.grey = nullptr;
  }
  if (!entry.texture) {
    entry.texture = Sdl().SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            texture->Width(), texture->Height());
    if (!entry.texture) return nullptr;
    Sdl().SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    Sdl().SDL_SetTextureScaleMode(entry.texture, ScaleMode());
  }
  UploadTopFirst(entry.texture, texture->GetPixels32(), texture->Width(), texture->Height());
  entry.source = texture;
  entry.version = texture->Version();
  entry.width = texture->Width();
  entry.height = texture->Height();
  return entry.texture;
}

SDL_Texture* SdlDrawer::GreyTextureOf(const Ref<Texture2D>& texture) {
  if (!TextureOf(texture)) return nullptr;
  CachedTexture& entry = _textures[texture->GetInstanceID()];
  if (entry.grey && entry.greyVersion == entry.version) return entry.grey;
  if (!entry.grey) {
    entry.grey = Sdl().SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         entry.width, entry.height);
    if (!entry.grey) return nullptr;
    Sdl().SDL_SetTextureBlendMode(entry.grey, SDL_BLENDMODE_BLEND);
    Sdl().SDL_SetTextureScaleMode(entry.grey, ScaleMode());
  }
  std::vector<Color32> grey(texture->GetPixels32().size());
  ImageEffects::Greyscale(texture->GetPixels32(), grey);
  UploadTopFirst(entry.grey, grey, entry.width, entry.height);
  entry.greyVersion = entry.version;
  return entry.grey;
}

void SdlDrawer::Sweep() {
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (!it->second.source) {  // destroyed
      if (it->second.texture) Sdl().SDL_DestroyTexture(it->second.texture);
      if (it->second.grey) Sdl().SDL_DestroyTexture(it->second.grey);
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlDrawer::SameCommand(const DrawList& list, size_t i) const {
  const DrawList& d = _drawn;
  const DrawCommand& a = list.commands[i];
  const DrawCommand& b = d.commands[i];
  if (a.kind != b.kind || a.texture.Get() != b.texture.Get() || a.material.Get() != b.material.Get() ||
      IsGrey(a) != IsGrey(b) || a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
      a.firstIndex != b.firstIndex || a.indexCount != b.indexCount || a.clipped != b.clipped)
    return false;
  if (a.clipped && !(a.clipRect == b.clipRect)) return false;
  // A picture repainted in place keeps its object: its version tells.
  if (a.texture && a.texture->Version() != _drawnTextureVersions[i]) return false;
  if (!a.texture.IsPlainNull() && !a.texture) return false;  // destroyed since: drawn without it
  if (!SameText(a.text, b.text)) return false;
  if (size_t{a.firstVertex} + a.vertexCount > list.vertices.size() ||
      size_t{b.firstVertex} + b.vertexCount > d.vertices.size())
    return false;
  for (uint32_t v = 0; v < a.vertexCount; ++v)
    if (!SameVertex(list.vertices[a.firstVertex + v], d.vertices[b.firstVertex + v])) return false;
  if (a.kind == DrawKind::Triangles) {
    if (size_t{a.firstIndex} + a.indexCount > list.indices.size() ||
        size_t{b.firstIndex} + b.indexCount > d.indices.size())
      return false;
    for (uint32_t k = 0; k < a.indexCount; ++k)
      if (list.indices[a.firstIndex + k] != d.indices[b.firstIndex + k]) return false;
  }
  return true;
}

size_t SdlDrawer::SamePrefix(const DrawList& list, const GameArea& area) const {
  if (!_anyDrawn || area.x != _area.x || area.y != _area.y || area.width != _area.width ||
      area.height != _area.height)
    return 0;
  const size_t n = std::min(list.commands.size(), _drawn.commands.size());
  size_t i = 0;
  while (i < n && SameCommand(list, i)) ++i;
  return i;
}

bool SdlDrawer::SameAsDrawn(const DrawList& list, const GameArea& area) const {
  if (!_anyDrawn || list.commands.size() != _drawn.commands.size() ||
      list.vertices.size() != _drawn.vertices.size() || list.indices.size() != _drawn.indices.size())
    return false;
  return SamePrefix(list, area) == list.commands.size();
}

void SdlDrawer::Draw(const DrawList& list, const GameArea& area) {
  ++_frame;
  const size_t prefix = _keepLayers ? SamePrefix(list, area) : 0;
  // The layer holds its commands as every Draw since it was made had them, or it is of no use.
  if (prefix < _layerCommands) _layerCommands = 0;
  _stablePrefix = prefix == _lastPrefix ? prefix : 0;
  _lastPrefix = prefix;
  _area = area;
  _drawn = list;
  _drawnTextureVersions.resize(list.commands.size());
  for (size_t i = 0; i < list.commands.size(); ++i)
    _drawnTextureVersions[i] = list.commands[i].texture ? list.commands[i].texture->Version() : 0;
  _anyDrawn = true;
  Prepare(list);
  Sweep();
  if (_deferred) {
    _kept = list;  // reuses the kept list's storage
    _waiting = true;
    return;
  }
  _waiting = false;
  Replay(list);
}

void SdlDrawer::Flush() {
  if (!_waiting) return;
  _waiting = false;
  Replay(_kept);
}

void SdlDrawer::Prepare(const DrawList& list) {
  const SDL_Rect whole{_area.x, _area.y, _area.width, _area.height};
  _prepared.assign(list.commands.size(), Prepared{});
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    Prepared& p = _prepared[i];
    if (c.kind == DrawKind::Renderer) continue;
    if (c.kind == DrawKind::Graphic && c.vertexCount < 4) continue;
    if (c.kind == DrawKind::Triangles && c.indexCount < 3) continue;
    // Nothing draws over the bars: every command is clipped to the area at least.
    p.clip = whole;
    if (c.clipped) {
      const int x0 = static_cast<int>(std::floor(OutX(c.clipRect.xMin())));
      const int x1 = static_cast<int>(std::ceil(OutX(c.clipRect.xMax())));
      const int y0 = static_cast<int>(std::floor(OutY(c.clipRect.yMax())));
      const int y1 = static_cast<int>(std::ceil(OutY(c.clipRect.yMin())));
      const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
      if (r.w <= 0 || r.h <= 0 || !Sdl().SDL_IntersectRect(&r, &whole, &p.clip)) continue;  // clipped away
    }
    p.draw = true;
    p.grey = IsGrey(c);
    if (c.kind == DrawKind::Triangles) continue;
    if (c.text) {
      // Found now: the font may be gone by the time a deferred frame is drawn.
      if (_text)
        for (const TextDrawGlyph& g : c.text->glyphs) {
          const size_t style = static_cast<size_t>(g.style) & 3;
          if (!g.sprite && !g.placeholder && !p.faces[style])
            p.faces[style] = _text->FaceFileOf(c.text->font.Get(), g.style);
        }
      continue;
    }
    p.texture = p.grey ? GreyTextureOf(c.texture) : TextureOf(c.texture);
  }
}

bool SdlDrawer::Bounds(const DrawList& list, const DrawCommand& c, const SDL_Rect& clip,
                       SDL_FRect& reach) const {
  // A graphic scaled to nothing (a widget waiting at scale 0) would still leave a speck.
  if (c.vertexCount == 0) return false;
  float x0 = 0.f, x1 = 0.f, y0 = 0.f, y1 = 0.f;
  for (uint32_t i = 0; i < c.vertexCount; ++i) {
    const DrawVertex& v = list.vertices[c.firstVertex + i];
    const float x = OutX(v.position.x), y = OutY(v.position.y);
    if (i == 0) {
      x0 = x1 = x;
      y0 = y1 = y;
      continue;
    }
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return false;
  // Wholly outside its clip (a list's cells scrolled away) it draws nothing. A label's rendered
  // lines may stand a little past its glyph boxes: it is given its height around them.
  const float margin = c.text ? y1 - y0 : 0.f;
  if (x1 + margin <= static_cast<float>(clip.x) || x0 - margin >= static_cast<float>(clip.x + clip.w) ||
      y1 + margin <= static_cast<float>(clip.y) || y0 - margin >= static_cast<float>(clip.y + clip.h))
    return false;
  reach = Reach(x0, y0, x1, y1, clip);
  return true;
}

void SdlDrawer::DrawBase() {
  const SDL_Rect whole{_area.x, _area.y, _area.width, _area.height};
  Sdl().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  Sdl().SDL_RenderSetClipRect(_renderer, nullptr);
  Sdl().SDL_SetRenderDrawColor(_renderer, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
  Sdl().SDL_RenderClear(_renderer);
  Sdl().SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  Sdl().SDL_RenderFillRect(_renderer, &whole);
}

void SdlDrawer::DrawRange(const DrawList& list, size_t from, size_t to) {
  for (size_t i = from; i < to && i < list.commands.size() && i < _prepared.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    const Prepared& p = _prepared[i];
    if (!p.draw) continue;
    SDL_FRect bounds{};
    if (!Bounds(list, c, p.clip, bounds)) continue;
    ++_commandsDrawn;
    if (c.text) {
      DrawText(list, c, p);
      continue;
    }
    if (c.kind == DrawKind::Triangles)
      DrawTriangles(list, c, p, bounds);
    else
      DrawQuads(list, c, p, bounds);
  }
  SubmitBatches();
  Sdl().SDL_RenderSetClipRect(_renderer, nullptr);
}

namespace {

bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool SameClip(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// Where a command or a piece of it may touch the output: its box inside its clip, a pixel wider
// each way (a triangle's edge covers the pixels whose centres it holds).
SDL_FRect SdlDrawer::Reach(float x0, float y0, float x1, float y1, const SDL_Rect& clip) {
  x0 = std::max(x0, static_cast<float>(clip.x));
  y0 = std::max(y0, static_cast<float>(clip.y));
  x1 = std::min(x1, static_cast<float>(clip.x + clip.w));
  y1 = std::min(y1, static_cast<float>(clip.y + clip.h));
  return {x0 - 1.f, y0 - 1.f, std::max(0.f, x1 - x0) + 2.f, std::max(0.f, y1 - y0) + 2.f};
}

SdlDrawer::Batch& SdlDrawer::Place(SDL_Texture* texture, const SDL_Rect& clip, const SDL_FRect& reach,
                                   bool copy) {
  // Drawn before what came since, it must touch nothing of it: the batches after the one it joins
  // are looked through from the newest, and the first that it overlaps ends the search.
  size_t join = _open;
  if (!copy) {
    const size_t oldest =
        _joinBatches ? (_open > kLookBack ? _open - kLookBack : 0) : (_open ? _open - 1 : 0);
    for (size_t b = _open; b-- > oldest;) {
      const Batch& batch = _batches[b];
      if (!batch.copy && batch.texture == texture && SameClip(batch.clip, clip)) {
        join = b;
        break;
      }
      if (!_joinBatches || !Overlap(reach, batch.reach)) continue;
      bool overlaps = false;
      for (uint32_t piece = batch.firstPiece; piece != kNoPiece && !overlaps; piece = _pieces[piece].next)
        overlaps = Overlap(reach, _pieces[piece].reach);
      if (overlaps) break;
    }
  }
  if (join == _open && _open == kMaxOpenBatches) {
    SubmitBatches();
    join = 0;
  }
  const uint32_t piece = static_cast<uint32_t>(_pieces.size());
  _pieces.push_back({reach, kNoPiece, static_cast<uint32_t>(_pending.colors.size()),
                     static_cast<uint32_t>(_pending.indices.size())});
  if (join == _open) {
    if (_open == _batches.size()) _batches.emplace_back();
    Batch& fresh = _batches[_open++];
    fresh = Batch{texture, clip, copy, {}, {}, reach, piece, piece};
    return fresh;
  }
  Batch& batch = _batches[join];
  const float x0 = std::min(batch.reach.x, reach.x), y0 = std::min(batch.reach.y, reach.y);
  const float x1 = std::max(batch.reach.x + batch.reach.w, reach.x + reach.w);
  const float y1 = std::max(batch.reach.y + batch.reach.h, reach.y + reach.h);
  batch.reach = {x0, y0, x1 - x0, y1 - y0};
  _pieces[batch.lastPiece].next = piece;
  batch.lastPiece = piece;
  return batch;
}

void SdlDrawer::SubmitBatches() {
  for (size_t b = 0; b < _open; ++b) {
    const Batch& batch = _batches[b];
    Sdl().SDL_RenderSetClipRect(_renderer, &batch.clip);
    ++_batchesDrawn;
    if (batch.copy) {
      CopyRect(batch.rect, batch.texture, batch.tint);
      continue;
    }
    _gathered.Clear();
    for (uint32_t p = batch.firstPiece; p != kNoPiece; p = _pieces[p].next) {
      const Piece& piece = _pieces[p];
      const bool last = p + 1 == _pieces.size();
      const size_t vertexEnd = last ? _pending.colors.size() : _pieces[p + 1].firstVertex;
      const size_t indexEnd = last ? _pending.indices.size() : _pieces[p + 1].firstIndex;
      const int shift = static_cast<int>(_gathered.colors.size()) - static_cast<int>(piece.firstVertex);
      _gathered.xy.insert(_gathered.xy.end(), _pending.xy.begin() + 2 * piece.firstVertex,
                          _pending.xy.begin() + static_cast<ptrdiff_t>(2 * vertexEnd));
      _gathered.uv.insert(_gathered.uv.end(), _pending.uv.begin() + 2 * piece.firstVertex,
                          _pending.uv.begin() + static_cast<ptrdiff_t>(2 * vertexEnd));
      _gathered.colors.insert(_gathered.colors.end(), _pending.colors.begin() + piece.firstVertex,
                              _pending.colors.begin() + static_cast<ptrdiff_t>(vertexEnd));
      for (size_t i = piece.firstIndex; i < indexEnd; ++i)
        _gathered.indices.push_back(_pending.indices[i] + shift);
    }
    if (!_gathered.indices.empty()) Submit(batch.texture, _gathered);
  }
  _open = 0;
  _pieces.clear();
  _pending.Clear();
}

void SdlDrawer::DropLayer() {
  if (_layer) Sdl().SDL_DestroyTexture(_layer);
  _layer = nullptr;
  _layerCommands = 0;
}

bool SdlDrawer::DrawLayer(const DrawList& list, size_t count) {
  int w = 0, h = 0;
  if (Sdl().SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (_layer && (w != _layerWidth || h != _layerHeight)) DropLayer();
  if (!_layer) {
    // In the output's own format, so copying it back changes no pixel.
    SDL_Window* window = Sdl().SDL_RenderGetWindow(_renderer);
    const Uint32 format = window ? Sdl().SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    _layer = Sdl().SDL_CreateTexture(
        _renderer, format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_RGB888} : format,
        SDL_TEXTUREACCESS_TARGET, w, h);
    if (!_layer) return false;
    Sdl().SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
    _layerWidth = w;
    _layerHeight = h;
  }
  _layerCommands = 0;
  if (Sdl().SDL_SetRenderTarget(_renderer, _layer) != 0) {
    Sdl().SDL_SetRenderTarget(_renderer, nullptr);
    DropLayer();
    return false;
  }
  DrawBase();
  DrawRange(list, 0, count);
  Sdl().SDL_SetRenderTarget(_renderer, nullptr);
  _layerCommands = count;
  return true;
}

void SdlDrawer::CopyLayer() {
  Sdl().SDL_RenderSetClipRect(_renderer, nullptr);
  Sdl().SDL_RenderCopy(_renderer, _layer, nullptr, nullptr);
}

void SdlDrawer::Replay(const DrawList& list) {
  if (_textCache) _textCache->NextFrame();
  size_t from = 0;
  if (_keepLayers) {
    // A longer run shared twice in a row than the layer holds: the layer is drawn again up to it.
    // The output grew or shrank under the same area (the bars): the layer is of the old size.
    int w = 0, h = 0;
    if (_layer &&
        (Sdl().SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w != _layerWidth || h != _layerHeight))
      _layerCommands = 0;
    if (_stablePrefix > _layerCommands) DrawLayer(list, _stablePrefix);
    if (_layer && _layerCommands > 0) {
      CopyLayer();
      from = _layerCommands;
    }
  }
  if (from == 0) DrawBase();
  DrawRange(list, from, list.commands.size());
}

void SdlDrawer::DrawQuads(const DrawList& list, const DrawCommand& c, const Prepared& p,
                          const SDL_FRect& bounds) {
  SDL_Texture* texture = p.texture;
  const uint32_t quads = c.vertexCount / 4;
  int tw = 0, th = 0;
  const bool copies =
      _softwareRaster && (!texture || Sdl().SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0);
  // The whole command in one batch; on the software renderer each quad finds its own, since some
  // are copied as rectangles.
  if (!copies) Place(texture, p.clip, bounds, false);
  Geometry& g = _pending;
  for (uint32_t q = 0; q < quads; ++q) {
    const DrawVertex* v = &list.vertices[c.firstVertex + q * 4];
    if (copies) {
      float x0 = OutX(v[0].position.x), x1 = x0, y0 = OutY(v[0].position.y), y1 = y0;
      for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, OutX(v[i].position.x)), x1 = std::max(x1, OutX(v[i].position.x));
        y0 = std::min(y0, OutY(v[i].position.y)), y1 = std::max(y1, OutY(v[i].position.y));
      }
      const SDL_FRect reach = Reach(x0, y0, x1, y1, p.clip);
      if (auto rect = AsRect(v, tw, th)) {
        Batch& copy = Place(texture, p.clip, reach, true);
        copy.rect = *rect;
        copy.tint = p.grey ? ImageEffects::Grey(v[0].color) : v[0].color;
        continue;
      }
      Place(texture, p.clip, reach, false);
    }
    const int b = static_cast<int>(g.colors.size());
    for (int i = 0; i < 4; ++i) {
      g.xy.push_back(OutX(v[i].position.x));
      g.xy.push_back(OutY(v[i].position.y));
      g.uv.push_back(v[i].uv.x);
      g.uv.push_back(1.f - v[i].uv.y);
      g.colors.push_back(Pack(p.grey ? ImageEffects::Grey(v[i].color) : v[i].color));
    }
    for (int i : {0, 1, 2, 0, 2, 3}) g.indices.push_back(b + i);
  }
}

// The software rasteriser spends most of a frame on textured triangles. An upright, unmirrored quad
// of one colour whose texture rectangle falls on whole texels is that rectangle scaled onto the
// screen, which its blitters draw several times faster. Its edges are put on whole pixels as the
// triangles' pixel-centre rule puts them.
std::optional<SdlDrawer::RectCopy> SdlDrawer::AsRect(const DrawVertex* v, int tw, int th) const {
  constexpr float kEps = 1e-3f;
  float x0 = OutX(v[0].position.x), x1 = x0, y0 = OutY(v[0].position.y), y1 = y0;
  for (int i = 1; i < 4; ++i) {
    if (!(v[i].color == v[0].color)) return std::nullopt;
    x0 = std::min(x0, OutX(v[i].position.x));
    x1 = std::max(x1, OutX(v[i].position.x));
    y0 = std::min(y0, OutY(v[i].position.y));
    y1 = std::max(y1, OutY(v[i].position.y));
  }
  // Each vertex on its own corner (0 left top, 1 right top, 2 left bottom, 3 right bottom), the
  // texture coordinates following the sides.
  float cu[4] = {}, cv[4] = {};
  unsigned corners = 0;
  for (int i = 0; i < 4; ++i) {
    const float x = OutX(v[i].position.x), y = OutY(v[i].position.y);
    const bool left = std::fabs(x - x0) < kEps, top = std::fabs(y - y0) < kEps;
    if (!left && std::fabs(x - x1) >= kEps) return std::nullopt;
    if (!top && std::fabs(y - y1) >= kEps) return std::nullopt;
    const int k = (left ? 0 : 1) + (top ? 0 : 2);
    if (corners & (1u << k)) return std::nullopt;
    corners |= 1u << k;
    cu[k] = v[i].uv.x;
    cv[k] = v[i].uv.y;
  }
  if (std::fabs(cu[0] - cu[2]) > kEps || std::fabs(cu[1] - cu[3]) > kEps || std::fabs(cv[0] - cv[1]) > kEps ||
      std::fabs(cv[2] - cv[3]) > kEps)
    return std::nullopt;
  const float uLeft = cu[0], uRight = cu[1], vTop = cv[0], vBottom = cv[2];
  RectCopy r;
  r.to = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
  r.to.w = static_cast<int>(std::lround(x1)) - r.to.x;
  r.to.h = static_cast<int>(std::lround(y1)) - r.to.y;
  if (tw > 0 && th > 0) {
    // Engine v runs up; the texture is held top first.
    const float sx = uLeft * static_cast<float>(tw), sw = (uRight - uLeft) * static_cast<float>(tw);
    const float sy = (1.f - vTop) * static_cast<float>(th), sh = (vTop - vBottom) * static_cast<float>(th);
    auto whole = [](float f) { return std::fabs(f - std::round(f)) < 0.01f; };
    if (sw <= 0.f || sh <= 0.f || !whole(sx) || !whole(sw) || !whole(sy) || !whole(sh)) return std::nullopt;
    r.from = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
              static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    if (r.from.x < 0 || r.from.y < 0 || r.from.x + r.from.w > tw || r.from.y + r.from.h > th)
      return std::nullopt;
  }
  return r;
}

void SdlDrawer::CopyRect(const RectCopy& r, SDL_Texture* texture, Color32 tint) {
  if (r.to.w <= 0 || r.to.h <= 0) return;  // covers no pixel centre
  if (!texture) {
    Sdl().SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
    Sdl().SDL_RenderFillRect(_renderer, &r.to);
    return;
  }
  Sdl().SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  Sdl().SDL_SetTextureAlphaMod(texture, tint.a);
  Sdl().SDL_RenderCopy(_renderer, texture, &r.from, &r.to);
  Sdl().SDL_SetTextureColorMod(texture, 255, 255, 255);  // the geometry path tints by vertex
  Sdl().SDL_SetTextureAlphaMod(texture, 255);
}

// Untextured: it joins a batch of plain-colour quads (their texture coordinates unused), and
// blends by the renderer's draw mode, so vertex alpha holds.
void SdlDrawer::DrawTriangles(const DrawList& list, const DrawCommand& c, const Prepared& p,
                              const SDL_FRect& bounds) {
  Place(nullptr, p.clip, bounds, false);
  Geometry& g = _pending;
  const int base = static_cast<int>(g.colors.size());
  for (uint32_t i = 0; i < c.vertexCount; ++i) {
    const DrawVertex& v = list.vertices[c.firstVertex + i];
    g.xy.push_back(OutX(v.position.x));
    g.xy.push_back(OutY(v.position.y));
    g.uv.push_back(0.f);
    g.uv.push_back(0.f);
    g.colors.push_back(Pack(p.grey ? ImageEffects::Grey(v.color) : v.color));
  }
  for (uint32_t i = 0; i < c.indexCount; ++i)
    g.indices.push_back(base + static_cast<int>(list.indices[c.firstIndex + i]));
}

void SdlDrawer::Submit(SDL_Texture* texture, Geometry& g) {
  if (texture && _softwareRaster) SplitLargeTriangles(texture, g);
  Sdl().SDL_RenderGeometryRaw(
      _renderer, texture, g.xy.data(), 2 * sizeof(float), reinterpret_cast<const SDL_Color*>(g.colors.data()),
      sizeof(int), texture ? g.uv.data() : nullptr, 2 * sizeof(float), static_cast<int>(g.colors.size()),
      g.indices.data(), static_cast<int>(g.indices.size()), sizeof(int));
}

// SDL's software rasteriser finds a texel from the triangle's doubled area times the texture's
// side in 32-bit arithmetic: past about 2^29 it reads outside the texture (a picture stretched over
// a 1080 x 1920 window drew as one broken triangle, then crashed). Such triangles are drawn as a
// grid of smaller ones with the same corners, texture coordinates and colours.
void SdlDrawer::SplitLargeTriangles(SDL_Texture* texture, Geometry& g) {
  int tw = 0, th = 0;
  if (Sdl().SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return;
  std::vector<float>& xy = g.xy;
  std::vector<float>& uv = g.uv;
  std::vector<int>& colors = g.colors;
  std::vector<int>& indices = g.indices;
  constexpr double kSafeProduct = double(1 << 27);  // a quarter of where the overflow starts
  const double side = std::max(1, std::max(tw, th));
  const size_t triangles = indices.size() / 3;
  for (size_t t = 0; t < triangles; ++t) {
    const int a = indices[t * 3], b = indices[t * 3 + 1], c = indices[t * 3 + 2];
    const double doubledArea = std::abs((xy[b * 2] - xy[a * 2]) * (xy[c * 2 + 1] - xy[a * 2 + 1]) -
                                        (xy[c * 2] - xy[a * 2]) * (xy[b * 2 + 1] - xy[a * 2 + 1]));
    const double product = doubledArea * side;
    if (product <= kSafeProduct) continue;
    // Each of the k * k pieces has 1 / k^2 of the area.
    const int k = static_cast<int>(std::ceil(std::sqrt(product / kSafeProduct)));
    // Grid point (i, j) is a + (b - a) i / k + (c - a) j / k, for i + j <= k.
    std::vector<int>& grid = _gridScratch;
    grid.assign(static_cast<size_t>((k + 1) * (k + 1)), -1);
    auto point = [&](int i, int j) {
      int& at = grid[static_cast<size_t>(i * (k + 1) + j)];
      if (at >= 0) return at;
      const float u = static_cast<float>(i) / static_cast<float>(k);
      const float v = static_cast<float>(j) / static_cast<float>(k);
      const float w = 1.f - u - v;
      at = static_cast<int>(colors.size());
      for (int e = 0; e < 2; ++e) {
        xy.push_back(w * xy[a * 2 + e] + u * xy[b * 2 + e] + v * xy[c * 2 + e]);
        uv.push_back(w * uv[a * 2 + e] + u * uv[b * 2 + e] + v * uv[c * 2 + e]);
      }
      SDL_Color ca, cb, cc, out;
      std::memcpy(&ca, &colors[a], 4);
      std::memcpy(&cb, &colors[b], 4);
      std::memcpy(&cc, &colors[c], 4);
      auto mix = [&](Uint8 x, Uint8 y, Uint8 z) {
        return static_cast<Uint8>(
            std::lround(w * static_cast<float>(x) + u * static_cast<float>(y) + v * static_cast<float>(z)));
      };
      out = {mix(ca.r, cb.r, cc.r), mix(ca.g, cb.g, cc.g), mix(ca.b, cb.b, cc.b), mix(ca.a, cb.a, cc.a)};
      int packed = 0;
      std::memcpy(&packed, &out, 4);
      colors.push_back(packed);
      return at;
    };
    bool first = true;
    auto emit = [&](int p, int q, int r) {
      if (first) {  // the first piece takes the big triangle's place
        indices[t * 3] = p;
        indices[t * 3 + 1] = q;
        indices[t * 3 + 2] = r;
        first = false;
        return;
      }
      indices.push_back(p);
      indices.push_back(q);
      indices.push_back(r);
    };
    for (int i = 0; i < k; ++i) {
      for (int j = 0; i + j < k; ++j) {
        emit(point(i, j), point(i + 1, j), point(i, j + 1));
        if (i + j + 1 < k) emit(point(i + 1, j), point(i + 1, j + 1), point(i, j + 1));
      }
    }
  }
}

void SdlDrawer::DrawText(const DrawList& list, const DrawCommand& c, const Prepared& p) {
  if (!_textCache) return;
  const TextDrawData& text = *c.text;
  const uint32_t quads = c.vertexCount / 4;
  auto vertex = [&](uint32_t glyph, int corner) -> const DrawVertex& {
    return list.vertices[c.firstVertex + glyph * 4 + static_cast<uint32_t>(corner)];
  };
  for (const TextDrawLine& line : text.lines) {
    // Runs of glyphs of one size, style and colour, each drawn as one rendered line.
    uint32_t g = line.firstGlyph;
    const uint32_t end = std::min(line.firstGlyph + line.glyphCount, quads);
    size_t textAt = 0;  // the line's text, walked beside the glyphs (spaces are no glyphs)
    while (g < end) {
      const TextDrawGlyph& first = text.glyphs[g];
      uint32_t last = g;
      std::string& run = _run;
      run.clear();
      auto take = [&](const TextDrawGlyph& glyph) {
        // Copy the code point's bytes, and the spaces before it inside the run.
        while (textAt < line.text.size()) {
          unsigned char ch = static_cast<unsigned char>(line.text[textAt]);
          size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
          const std::string_view cp = std::string_view(line.text).substr(textAt, n);
          textAt += n;
          if (cp == " " || cp == "\t") {
            if (!run.empty()) run += cp;
            continue;
          }
          run += cp;
          break;
        }
        (void)glyph;
      };
      if (first.sprite || first.placeholder) {
        ++g;
        continue;  // inline sprites: drawn by nobody yet
      }
      take(first);
      while (last + 1 < end) {
        const TextDrawGlyph& next = text.glyphs[last + 1];
        if (next.sprite || next.placeholder || next.size != first.size || next.style != first.style ||
            !(next.color == first.color))
          break;
        take(next);
        ++last;
      }
      const uint32_t runFirst = g;
      const DrawVertex& bl = vertex(g, 0);
      const DrawVertex& tl = vertex(g, 1);
      const DrawVertex& tr = vertex(last, 2);
      const float boxHeight = first.box.height;
      const float screenHeight = std::hypot(tl.position.x - bl.position.x, tl.position.y - bl.position.y);
      const float scale = boxHeight > 0.f ? screenHeight / boxHeight : 1.f;
      const int pixelSize = std::max(1, static_cast<int>(std::lround(first.size * scale)));
      SdlTextCache::Line rendered =
          _textCache->GetFromFace(p.faces[static_cast<size_t>(first.style) & 3], first.style, pixelSize, run);
      g = last + 1;
      if (!rendered.texture) continue;
      // The line image is drawn texel for pixel: stretched to the glyph boxes' span (which the
      // layout measured at another size, without hinting), the sampler doubled or dropped columns
      // of the glyphs' soft edges, which showed as grey marks inside words. It is centred on the
      // span and, when upright, put on whole pixels.
      const Vector2 across = tr.position - tl.position;
      const Vector2 downwards = bl.position - tl.position;
      const float span = across.Magnitude();
      const Vector2 ux = span > 0.f ? across * (1.f / span) : Vector2(1.f, 0.f);
      const Vector2 uy = screenHeight > 0.f ? downwards * (1.f / screenHeight) : Vector2(0.f, -1.f);
      const float width = static_cast<float>(rendered.width);
      const float height = static_cast<float>(rendered.height);
      Vector2 origin = tl.position + ux * ((span - width) * 0.5f);
      const bool upright = std::fabs(ux.y) < 1e-3f && std::fabs(uy.x) < 1e-3f && ux.x > 0.f && uy.y < 0.f;
      const Color32 tint = vertex(runFirst, 0).color;
      bool oneTint = true;
      for (int i = 0; i < 4; ++i) oneTint = oneTint && vertex(i < 2 ? runFirst : last, i).color == tint;
      int tw = 0, th = 0;
      if (Sdl().SDL_QueryTexture(rendered.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
        continue;
      if (upright && oneTint) {
        // On whole pixels, texel for pixel.
        const SDL_Rect to{static_cast<int>(std::lround(OutX(origin.x))),
                          static_cast<int>(std::lround(OutY(origin.y))), rendered.width, rendered.height};
        const SDL_FRect reach =
            Reach(static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.x + to.w),
                  static_cast<float>(to.y + to.h), p.clip);
        if (_softwareRaster) {
          // Copied as a rectangle: the software rasteriser's triangles resample even at one texel a
          // pixel (a row doubled here and there).
          Batch& copy = Place(rendered.texture, p.clip, reach, true);
          copy.rect = {{rendered.x, rendered.y, rendered.width, rendered.height}, to};
          copy.tint = tint;
          continue;
        }
        const float u0 = static_cast<float>(rendered.x) / static_cast<float>(tw);
        const float v0 = static_cast<float>(rendered.y) / static_cast<float>(th);
        const float u1 = static_cast<float>(rendered.x + rendered.width) / static_cast<float>(tw);
        const float v1 = static_cast<float>(rendered.y + rendered.height) / static_cast<float>(th);
        const float x0 = static_cast<float>(to.x), y0 = static_cast<float>(to.y);
        const float x1 = static_cast<float>(to.x + to.w), y1 = static_cast<float>(to.y + to.h);
        Place(rendered.texture, p.clip, reach, false);
        Geometry& g = _pending;
        const int b = static_cast<int>(g.colors.size());
        const float xy[8] = {x0, y1, x0, y0, x1, y0, x1, y1};
        const float uv[8] = {u0, v1, u0, v0, u1, v0, u1, v1};
        g.xy.insert(g.xy.end(), std::begin(xy), std::end(xy));
        g.uv.insert(g.uv.end(), std::begin(uv), std::end(uv));
        for (int i = 0; i < 4; ++i) g.colors.push_back(Pack(tint));
        for (int i : {0, 1, 2, 0, 2, 3}) g.indices.push_back(b + i);
        continue;
      }
      const Vector2 corners[4] = {origin + uy * height, origin, origin + ux * width,
                                  origin + ux * width + uy * height};
      float x0 = OutX(corners[0].x), x1 = x0, y0 = OutY(corners[0].y), y1 = y0;
      for (const Vector2& corner : corners) {
        x0 = std::min(x0, OutX(corner.x)), x1 = std::max(x1, OutX(corner.x));
        y0 = std::min(y0, OutY(corner.y)), y1 = std::max(y1, OutY(corner.y));
      }
      Place(rendered.texture, p.clip, Reach(x0, y0, x1, y1, p.clip), false);
      Geometry& g = _pending;
      const int b = static_cast<int>(g.colors.size());
      const float u0 = static_cast<float>(rendered.x) / static_cast<float>(tw);
      const float v0 = static_cast<float>(rendered.y) / static_cast<float>(th);
      const float u1 = static_cast<float>(rendered.x + rendered.width) / static_cast<float>(tw);
      const float v1 = static_cast<float>(rendered.y + rendered.height) / static_cast<float>(th);
      const float uv[8] = {u0, v1, u0, v0, u1, v0, u1, v1};
      g.uv.insert(g.uv.end(), std::begin(uv), std::end(uv));
      for (int i = 0; i < 4; ++i) {
        g.xy.push_back(OutX(corners[i].x));
        g.xy.push_back(OutY(corners[i].y));
        g.colors.push_back(Pack(vertex(i < 2 ? runFirst : last, i).color));
      }
      for (int i : {0, 1, 2, 0, 2, 3}) g.indices.push_back(b + i);
    }
  }
}

Ref<Texture2D> SdlDrawer::Capture() {
  Flush();
  int ow = 0, oh = 0;
  if (Sdl().SDL_GetRendererOutputSize(_renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return {};
  SDL_Rect area{_area.x, _area.y, _area.width, _area.height};
  // Before the first frame, or after a shrink the area has not followed yet: what is there.
  SDL_Rect output{0, 0, ow, oh};
  if (!Sdl().SDL_IntersectRect(&area, &output, &area)) return {};
  const int w = area.w, h = area.h;
  std::vector<Color32> top(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (Sdl().SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) != 0) return {};
  std::vector<Color32> bottomUp(top.size());
  for (int y = 0; y < h; ++y)
    std::copy_n(top.begin() + static_cast<ptrdiff_t>(y) * w, w,
                bottomUp.begin() + static_cast<ptrdiff_t>(h - 1 - y) * w);
  Ref<Texture2D> shot = Texture2D::Create(w, h, "Screen shot");
  shot->SetPixels32(bottomUp);
  return shot;
}

}  // namespace Engyn
