#include "platform/engyn/sdl/SdlTextLayout.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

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
  // The faces read the mapped bytes: closed before the bytes go.
  for (auto& [path, file] : _files) {
    for (auto& [size, face] : file->sizes)
      if (face) Sdl().TTF_CloseFont(face);
    if (file->bytes) ::munmap(const_cast<unsigned char*>(file->bytes), file->size);
  }
  Sdl().TTF_Quit();
}

SdlTextLayout::FaceFile* SdlTextLayout::Find(const std::filesystem::path& folder,
                                             const std::string& file) const {
  auto key = std::make_pair(folder.string(), file);
  if (auto it = _found.find(key); it != _found.end()) return it->second;
  std::filesystem::path path;
  std::error_code ec;
  if (!folder.empty() && std::filesystem::is_regular_file(folder / file, ec)) {
    path = folder / file;
  } else {
    for (const auto& f : _folders) {
      if (std::filesystem::is_regular_file(f / file, ec)) {
        path = f / file;
        break;
      }
    }
  }
  FaceFile* found = nullptr;
  if (path.empty()) {
    if (_reported.insert(file).second)
      Debug::LogError("The font face '" + file + "' was not found; text is measured with fixed metrics.");
  } else {
    std::unique_ptr<FaceFile>& entry = _files[path.string()];
    if (!entry) {
      entry = std::make_unique<FaceFile>();
      entry->path = path;
    }
    found = entry.get();
  }
  _found.emplace(std::move(key), found);
  return found;
}

SdlTextLayout::FaceFile* SdlTextLayout::Resolve(const Font* font, FontStyle style) const {
  const auto index = static_cast<size_t>(style) & 3;
  if (!font) {
    if (!_defaultsResolved[index]) {
      _defaults[index] = Find({}, DefaultFaceFile(style));
      _defaultsResolved[index] = true;
    }
    return _defaults[index];
  }
  const uint64_t key = (uint64_t{static_cast<uint32_t>(font->GetInstanceID())} << 2) | index;
  if (auto it = _byFont.find(key); it != _byFont.end()) return it->second;
  const std::string& file = font->FaceFile(FaceOf(style));
  FaceFile* found = Font::IsSafeFaceName(file) ? Find(font->Folder(), file) : nullptr;
  _byFont.emplace(key, found);
  return found;
}

const SdlTextLayout::FaceFile* SdlTextLayout::FaceFileOf(const Font* font, FontStyle style) const {
  return Resolve(font, style);
}

std::filesystem::path SdlTextLayout::FacePath(const Font* font, FontStyle style) const {
  const FaceFile* file = Resolve(font, style);
  return file ? file->path : std::filesystem::path();
}

TTF_Font* SdlTextLayout::Open(FaceFile& file, int size) const {
  auto it = file.sizes.find(size);
  if (it != file.sizes.end()) return it->second;
  const std::string path = file.path.string();
  if (!file.mapTried) {
    file.mapTried = true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
      void* bytes = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (bytes != MAP_FAILED) {
        file.bytes = static_cast<const unsigned char*>(bytes);
        file.size = static_cast<size_t>(st.st_size);
      }
    }
    if (fd >= 0) ::close(fd);
  }
  // Not mapped: SDL_ttf opens the file itself (and says why it cannot).
  TTF_Font* face =
      file.bytes
          ? Sdl().TTF_OpenFontRW(Sdl().SDL_RWFromConstMem(file.bytes, static_cast<int>(file.size)), 1, size)
          : Sdl().TTF_OpenFont(path.c_str(), size);
  if (!face && _reported.insert(path).second)
    Debug::LogError("The font face '" + path + "' could not be opened: " + Sdl().TTF_GetError());
  if (face) Sdl().TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  file.sizes.emplace(size, face);
  return face;
}

TTF_Font* SdlTextLayout::MetricFace(FaceFile& file) const {
  if (!file.metricTried) {
    file.metric = Open(file, MetricSize);
    file.metricTried = true;
  }
  return file.metric;
}

TTF_Font* SdlTextLayout::FaceAt(const Font* font, FontStyle style, int pixelSize) const {
  FaceFile* file = Resolve(font, style);
  return file ? Open(*file, std::max(1, pixelSize)) : nullptr;
}

TTF_Font* SdlTextLayout::FaceAt(const FaceFile& face, int pixelSize) const {
  // The layout's own record: found by it, kept by it, only its caches change.
  return Open(const_cast<FaceFile&>(face), std::max(1, pixelSize));
}

float SdlTextLayout::Advance(const Font* font, const TextGlyph& glyph) const {
  FaceFile* file = Resolve(font, glyph.style);
  TTF_Font* face = file ? MetricFace(*file) : nullptr;
  if (!face) return _fallback.Advance(font, glyph);
  auto it = file->advances.find(glyph.codePoint);
  if (it == file->advances.end()) {
    int advance = 0;
    if (Sdl().TTF_GlyphMetrics32(face, static_cast<Uint32>(glyph.codePoint), nullptr, nullptr, nullptr,
                                 nullptr, &advance) != 0)
      advance = static_cast<int>(MetricSize * FixedMetricTextLayout::AdvanceFactor);
    it = file->advances.emplace(glyph.codePoint, static_cast<float>(advance)).first;
  }
  return it->second * glyph.size / MetricSize;
}

TextLineMetrics SdlTextLayout::LineMetrics(const Font* font, float size, FontStyle style) const {
  FaceFile* file = Resolve(font, style);
  TTF_Font* face = file ? MetricFace(*file) : nullptr;
  if (!face) return _fallback.LineMetrics(font, size, style);
  const float scale = size / MetricSize;
  return {static_cast<float>(Sdl().TTF_FontHeight(face)) * scale,
          static_cast<float>(Sdl().TTF_FontAscent(face)) * scale};
}

SdlTextCache::~SdlTextCache() {
  for (auto& e : _entries)
    if (e.line.texture) Sdl().SDL_DestroyTexture(e.line.texture);
}

void SdlTextCache::RendererDestroyed() {
  _index.clear();
  _entries.clear();
  _bytes = 0;
}

SdlTextCache::Line SdlTextCache::Get(const Font* font, FontStyle style, int pixelSize,
                                     const std::string& text) {
  return GetFromFace(_layout.FaceFileOf(font, style), style, pixelSize, text);
}

SdlTextCache::Line SdlTextCache::GetFromFace(const SdlTextLayout::FaceFile* file, FontStyle style,
                                             int pixelSize, const std::string& text) {
  if (!file || text.empty()) return {};
  auto it = _index.find(std::tuple<const SdlTextLayout::FaceFile*, int, FontStyle, std::string_view>{
      file, pixelSize, style, text});
  if (it != _index.end()) {
    _entries.splice(_entries.begin(), _entries, it->second);
    return it->second->line;
  }
  Key key{file, pixelSize, style, text};
  Line line;
  if (TTF_Font* face = _layout.FaceAt(*file, pixelSize)) {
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
