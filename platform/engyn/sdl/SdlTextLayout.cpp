#include "platform/engyn/sdl/SdlTextLayout.hpp"

#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/sdl/SdlApi.hpp"

namespace Engyn {
namespace {

Font::Face FaceOf(FontStyle style) {
  switch (style) {
    case FontStyle::Bold:
      return Font::Bold;
    case FontStyle::Italic:
      return Font::Italic;
    case FontStyle::BoldAndItalic:
      return Font::BoldItalic;
    default:
      return Font::Regular;
  }
}

const char* DefaultFaceFile(FontStyle style) {
  switch (style) {
    case FontStyle::Bold:
      return "DejaVuSans-Bold.ttf";
    case FontStyle::Italic:
      return "DejaVuSans-Oblique.ttf";
    case FontStyle::BoldAndItalic:
      return "DejaVuSans-BoldOblique.ttf";
    default:
      return "DejaVuSans.ttf";
  }
}

}  // namespace

std::vector<std::filesystem::path> SdlTextLayout::DefaultFolders() {
  return {"/usr/share/fonts/truetype/dejavu"};
}

SdlTextLayout::SdlTextLayout(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {
  Sdl().TTF_Init();  // counted: every layout quits its own
}

SdlTextLayout::~SdlTextLayout() {
  for (auto& [key, face] : _faces)
    if (face) Sdl().TTF_CloseFont(face);
  Sdl().TTF_Quit();
}

std::filesystem::path SdlTextLayout::FacePath(const Font* font, FontStyle style) const {
  std::string file = font ? font->FaceFile(FaceOf(style)) : DefaultFaceFile(style);
  if (!Font::IsSafeFaceName(file)) return {};
  std::error_code ec;
  if (font && !font->Folder().empty() && std::filesystem::is_regular_file(font->Folder() / file, ec))
    return font->Folder() / file;
  for (const auto& folder : _folders)
    if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
  if (_reported.insert(file).second)
    Debug::LogError("The font face '" + file + "' was not found; text is measured with fixed metrics.");
  return {};
}

TTF_Font* SdlTextLayout::Open(const std::filesystem::path& path, int size) const {
  auto key = std::make_pair(path.string(), size);
  auto it = _faces.find(key);
  if (it != _faces.end()) return it->second;
  TTF_Font* face = Sdl().TTF_OpenFont(key.first.c_str(), size);
  if (!face && _reported.insert(key.first).second)
    Debug::LogError("The font face '" + key.first + "' could not be opened: " + Sdl().TTF_GetError());
  if (face) Sdl().TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  _faces.emplace(key, face);
  return face;
}

TTF_Font* SdlTextLayout::FaceAt(const Font* font, FontStyle style, int pixelSize) const {
  std::filesystem::path path = FacePath(font, style);
  if (path.empty()) return nullptr;
  return Open(path, std::max(1, pixelSize));
}

float SdlTextLayout::Advance(const Font* font, const TextGlyph& glyph) const {
  std::filesystem::path path = FacePath(font, glyph.style);
  TTF_Font* face = path.empty() ? nullptr : Open(path, MetricSize);
  if (!face) return _fallback.Advance(font, glyph);
  auto& advances = _advances[path.string()];
  auto it = advances.find(glyph.codePoint);
  if (it == advances.end()) {
    int advance = 0;
    if (Sdl().TTF_GlyphMetrics32(face, static_cast<Uint32>(glyph.codePoint), nullptr, nullptr, nullptr,
                                 nullptr, &advance) != 0)
      advance = static_cast<int>(MetricSize * FixedMetricTextLayout::AdvanceFactor);
    it = advances.emplace(glyph.codePoint, static_cast<float>(advance)).first;
  }
  return it->second * glyph.size / MetricSize;
}

TextLineMetrics SdlTextLayout::LineMetrics(const Font* font, float size, FontStyle style) const {
  std::filesystem::path path = FacePath(font, style);
  TTF_Font* face = path.empty() ? nullptr : Open(path, MetricSize);
  if (!face) return _fallback.LineMetrics(font, size, style);
  const float scale = size / MetricSize;
  return {static_cast<float>(Sdl().TTF_FontHeight(face)) * scale,
          static_cast<float>(Sdl().TTF_FontAscent(face)) * scale};
}

SdlTextCache::~SdlTextCache() {
  for (auto& e : _entries)
    if (e.line.texture) Sdl().SDL_DestroyTexture(e.line.texture);
}

SdlTextCache::Line SdlTextCache::Get(const Font* font, FontStyle style, int pixelSize,
                                     const std::string& text) {
  std::filesystem::path path = _layout.FacePath(font, style);
  if (path.empty() || text.empty()) return {};
  Key key{path.string(), pixelSize, style, text};
  auto it = _index.find(key);
  if (it != _index.end()) {
    _entries.splice(_entries.begin(), _entries, it->second);
    return it->second->line;
  }
  Line line;
  if (TTF_Font* face = _layout.FaceAt(font, style, pixelSize)) {
    SDL_Surface* surface = Sdl().TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface) {
      line.texture = Sdl().SDL_CreateTextureFromSurface(_renderer, surface);
      line.width = surface->w;
      line.height = surface->h;
      Sdl().SDL_FreeSurface(surface);
      if (line.texture) {
        Sdl().SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        Sdl().SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
      }
    }
  }
  const size_t bytes = static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4 + text.size();
  _entries.push_front({key, line, bytes});
  _index.emplace(std::move(key), _entries.begin());
  _bytes += bytes;
  Evict();
  return line;
}

void SdlTextCache::Evict() {
  // The newest entry stays even when it alone is over the bound: it is drawn this frame.
  while (_bytes > _bound && _entries.size() > 1) {
    Entry& last = _entries.back();
    if (last.line.texture) Sdl().SDL_DestroyTexture(last.line.texture);
    _bytes -= last.bytes;
    _index.erase(last.key);
    _entries.pop_back();
  }
}

}  // namespace Engyn
