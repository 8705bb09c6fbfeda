/*
 * Measures text for layout and keeps rendered lines as textures for drawing. SdlTextLayout turns a
 * font and style into a face file record, remembers hits and misses, and measures at one reference
 * size scaled to the size asked for, with fixed metrics when no face can be opened. SdlTextCache
 * takes its faces from the layout, so the layout has to stay alive while the cache is in use; it
 * packs white line images into shared pages or gives them textures of their own. Entries are kept
 * newest first, and _frame marks what is in use, so that nothing fetched in the current frame is
 * evicted.
 */
#include "platform/engyn/sdl/SdlTextLayout.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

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
  // Misses are remembered as null too, so a folder and file pair is looked for on disk only once.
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
    // Keyed by the file name alone: the same name missing from two folders is logged once.
    if (_reported.insert(file).second)
      Debug::LogError("The font face '" + file + "' was not found; text is measured with fixed metrics.");
  } else {
    // Keyed by the full path, so fonts that name the same file share one record with its mapping
    // and open sizes. The record lives on the heap because other tables and the text cache hold
    // its address.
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
  // The id takes the upper bits and the style the lower two: id 5 with index 1 gives 21. Going
  // through uint32_t first keeps a negative id from spreading its sign over the upper half.
  const uint64_t key = (uint64_t{static_cast<uint32_t>(font->GetInstanceID())} << 2) | index;
  if (auto it = _byFont.find(key); it != _byFont.end()) return it->second;
  const std::string& file = font->FaceFile(FaceOf(style));
  // A refused name is stored as null like a missing file, and its text gets the fixed metrics.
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
  // Tried once per file, whatever the result, so the sizes share one mapping. It must stay in
  // place while a face is open, as SDL_ttf reads glyphs from it later.
  if (!file.mapTried) {
    file.mapTried = true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // SDL_RWFromConstMem takes its length as an int, hence the upper limit; mmap refuses a length
    // of zero.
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
  // A null face is stored as well, so a failing size is not opened again.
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
  // Advances are cached per file at the reference size and scaled on return: one of half
  // MetricSize gives 9 at glyph size 18. Widths therefore grow in step with the size, free of the
  // rounding of each pixel size.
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

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const SdlTextLayout& layout, size_t byteBound,
                           int pageSide)
    : _renderer(renderer), _layout(layout), _bound(byteBound), _pageSide(std::max(0, pageSide)) {
  // Four bytes a texel, and pages may fill half the bound: with side 1024 a page is 4 MiB, so a
  // bound of 32 MiB allows 4. A side of 0 allows none, and each line gets its own texture.
  const size_t pageBytes = static_cast<size_t>(_pageSide) * static_cast<size_t>(_pageSide) * 4;
  _maxPages = pageBytes > 0 ? _bound / 2 / pageBytes : 0;
}

SdlTextCache::~SdlTextCache() {
  // A line in a page only borrows the page's texture; destroying it here would free it twice.
  for (auto& e : _entries)
    if (e.line.texture && e.page == NoPage) Sdl().SDL_DestroyTexture(e.line.texture);
  for (Page& page : _pages)
    if (page.texture) Sdl().SDL_DestroyTexture(page.texture);
}

// SDL frees a renderer's textures along with it, so they are forgotten here without being
// destroyed.
void SdlTextCache::RendererDestroyed() {
  _index.clear();
  _entries.clear();
  _pages.clear();
  _bytes = 0;
}

bool SdlTextCache::InPage(const Line& line) const {
  return line.texture && std::any_of(_pages.begin(), _pages.end(),
                                     [&line](const Page& page) { return page.texture == line.texture; });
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
    // Moves the entry to the front without copying it, so the iterator kept in _index stays valid.
    _entries.splice(_entries.begin(), _entries, it->second);
    it->second->lastFrame = _frame;
    // Marks the page as in use too, or Place could empty it while this line still waits to be
    // drawn.
    if (it->second->page != NoPage) _pages[static_cast<size_t>(it->second->page)].lastFrame = _frame;
    return it->second->line;
  }
  Key key{file, pixelSize, style, text};
  Line line;
  int pageIndex = NoPage;
  if (TTF_Font* face = _layout.FaceAt(*file, pixelSize)) {
    SDL_Surface* surface = Sdl().TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface) {
      line.width = surface->w;
      line.height = surface->h;
      // One clear texel on each side: a 50x20 line takes a 52x22 block, and the line itself starts
      // one in from its corner.
      auto [page, x, y] = Place(surface->w + 2, surface->h + 2);
      if (page != NoPage && Upload(_pages[static_cast<size_t>(page)].texture, x, y, surface)) {
        pageIndex = page;
        _pages[static_cast<size_t>(page)].lastFrame = _frame;
        line.texture = _pages[static_cast<size_t>(page)].texture;
        line.x = x + 1;
        line.y = y + 1;
      } else {
        line.texture = Sdl().SDL_CreateTextureFromSurface(_renderer, surface);
        if (line.texture) {
          Sdl().SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
          Sdl().SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
        }
      }
      Sdl().SDL_FreeSurface(surface);
    }
  }
  // A page is counted whole when it is made, so its lines add nothing. A 100x20 line with its own
  // texture counts 8000 plus the length of its text.
  const size_t bytes =
      pageIndex != NoPage
          ? 0
          : static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4 + text.size();
  // A line that could not be rendered is kept too, with no texture, so it is not tried again on
  // each call.
  _entries.push_front({key, line, bytes, pageIndex, _frame});
  _index.emplace(std::move(key), _entries.begin());
  _bytes += bytes;
  Evict();
  return line;
}

bool SdlTextCache::PlaceIn(Page& page, int w, int h, int& x, int& y) {
  // The lowest shelf that takes the block without wasting more than a quarter of its height.
  Shelf* best = nullptr;
  // For a height of 20 a shelf from 20 to 27 high will do (20 + 5 + 2). Higher ones are passed
  // over, which leaves them to taller lines.
  for (Shelf& shelf : page.shelves)
    if (shelf.height >= h && shelf.height <= h + h / 4 + 2 && shelf.x + w <= _pageSide &&
        (!best || shelf.height < best->height))
      best = &shelf;
  if (!best) {
    if (page.top + h > _pageSide || w > _pageSide) return false;
    // A new shelf is exactly as high as its first block. Shelves fill left to right and give room
    // back only when EmptyPage clears the page.
    page.shelves.push_back({page.top, h, 0});
    page.top += h;
    best = &page.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

std::tuple<int, int, int> SdlTextCache::Place(int w, int h) {
  if (w > _pageSide || h > _pageSide) return {NoPage, 0, 0};
  int x = 0, y = 0;
  for (size_t i = 0; i < _pages.size(); ++i)
    if (PlaceIn(_pages[i], w, h, x, y)) return {static_cast<int>(i), x, y};
  if (_pages.size() < _maxPages) {
    SDL_Texture* texture = Sdl().SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STATIC, _pageSide, _pageSide);
    if (texture) {
      Sdl().SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      Sdl().SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      _pages.push_back({texture, {}, 0, _frame});
      _bytes += static_cast<size_t>(_pageSide) * static_cast<size_t>(_pageSide) * 4;
      if (PlaceIn(_pages.back(), w, h, x, y)) return {static_cast<int>(_pages.size() - 1), x, y};
    }
  }
  // Every page full: the one used longest ago is emptied, unless each was used this frame (what
  // was drawn from it may not be on screen yet).
  int oldest = NoPage;
  for (size_t i = 0; i < _pages.size(); ++i)
    if (_pages[i].lastFrame < _frame &&
        (oldest == NoPage || _pages[i].lastFrame < _pages[static_cast<size_t>(oldest)].lastFrame))
      oldest = static_cast<int>(i);
  if (oldest == NoPage) return {NoPage, 0, 0};
  EmptyPage(oldest);
  if (PlaceIn(_pages[static_cast<size_t>(oldest)], w, h, x, y)) return {oldest, x, y};
  return {NoPage, 0, 0};
}

// The entries must go together with the shelves, or a later Get would return a place that another
// line has since overwritten. The texture stays, so _bytes does not change.
void SdlTextCache::EmptyPage(int page) {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->page == page) {
      _index.erase(it->key);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
  Page& p = _pages[static_cast<size_t>(page)];
  p.shelves.clear();
  p.top = 0;
}

// The line with a clear texel on each side, so a neighbour never bleeds into its edge.
bool SdlTextCache::Upload(SDL_Texture* page, int x, int y, SDL_Surface* surface) {
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : Sdl().SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  const int w = argb->w + 2, h = argb->h + 2;
  // Zeroing gives the clear border and, since the whole block is uploaded, also wipes what an
  // emptied page had there. For a 3x1 line the buffer is 5x3 and its row starts at index 6.
  _uploadScratch.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(&_uploadScratch[static_cast<size_t>(row + 1) * static_cast<size_t>(w) + 1],
                static_cast<const unsigned char*>(argb->pixels) + static_cast<ptrdiff_t>(row) * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  if (argb != surface) Sdl().SDL_FreeSurface(argb);
  const SDL_Rect to{x, y, w, h};
  return Sdl().SDL_UpdateTexture(page, &to, _uploadScratch.data(), w * 4) == 0;
}

void SdlTextCache::Evict() {
  // Lines drawn this frame stay even when they are over the bound: their draws may not have reached
  // the renderer yet. Lines in a page free nothing on their own.
  auto it = _entries.end();
  while (_bytes > _bound && it != _entries.begin()) {
    --it;
    if (it->lastFrame == _frame) break;  // and so are all before it
    if (it->page != NoPage) continue;
    if (it->line.texture) Sdl().SDL_DestroyTexture(it->line.texture);
    _bytes -= it->bytes;
    _index.erase(it->key);
    // erase gives the entry after the removed one, so the next step back lands on the one before
    // it.
    it = _entries.erase(it);
  }
}

}  // namespace Engyn
