#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engyn/ui/TextLayout.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engyn {

// Text measured with the font files through SDL_ttf. A face file a font names is looked up
// beside its .font.json, then in the system folders; a face that cannot be opened is logged
// once and measured with the fixed metrics, so missing fonts degrade but never fail.
class SdlTextLayout final : public ITextLayout {
 public:
  static constexpr int MetricSize = 64;  // faces are measured at this size and scaled
  static std::vector<std::filesystem::path> DefaultFolders();

  explicit SdlTextLayout(std::vector<std::filesystem::path> folders = DefaultFolders());
  ~SdlTextLayout() override;
  SdlTextLayout(const SdlTextLayout&) = delete;
  SdlTextLayout& operator=(const SdlTextLayout&) = delete;

  float Advance(const Font* font, const TextGlyph& glyph) const override;
  TextLineMetrics LineMetrics(const Font* font, float size, FontStyle style) const override;

  // A face file the layout found (it lives as long as the layout).
  struct FaceFile;
  // The face file of a font's style; none when no file is found (reported once).
  const FaceFile* FaceFileOf(const Font* font, FontStyle style) const;

  // The face for drawing at a pixel size; none when it cannot be opened.
  TTF_Font* FaceAt(const Font* font, FontStyle style, int pixelSize) const;
  TTF_Font* FaceAt(const FaceFile& face, int pixelSize) const;
  // The file the face comes from; empty when none is found.
  std::filesystem::path FacePath(const Font* font, FontStyle style) const;

 private:
  // One face file: found once, its bytes mapped once (the face reads them as memory, not through
  // a seek and a read per table or glyph), opened once per size.
 public:
  struct FaceFile {
    std::filesystem::path path;
    const unsigned char* bytes = nullptr;  // mapped; none: not mapped (opened by path then)
    size_t size = 0;
    bool mapTried = false;
    std::map<int, TTF_Font*> sizes;  // none: failed
    TTF_Font* metric = nullptr;      // the MetricSize face, once opened
    bool metricTried = false;
    std::unordered_map<char32_t, float> advances;
  };

 private:
  FaceFile* Resolve(const Font* font, FontStyle style) const;
  FaceFile* Find(const std::filesystem::path& folder, const std::string& file) const;
  TTF_Font* Open(FaceFile& face, int size) const;
  TTF_Font* MetricFace(FaceFile& face) const;

  std::vector<std::filesystem::path> _folders;
  FixedMetricTextLayout _fallback;
  mutable std::map<std::string, std::unique_ptr<FaceFile>> _files;          // by path
  mutable std::map<std::pair<std::string, std::string>, FaceFile*> _found;  // (folder, file); none: missing
  // By (font instance id, style); a font's faces never change once it is read.
  mutable std::unordered_map<uint64_t, FaceFile*> _byFont;
  mutable FaceFile* _defaults[4] = {};
  mutable bool _defaultsResolved[4] = {};
  mutable std::set<std::string> _reported;
};

// Rendered lines of text as white textures (tinted by the vertex colours when drawn), keyed
// by (face file, pixel size, style, text) and bounded by their total bytes. A line lies in one of a
// few shared pages (so a frame's lines can be drawn from one texture, in one geometry call); a line
// too large for a page, or one that finds every page full and each used this frame, is a texture of
// its own, and those go least recently used first (never one drawn this frame). A full page is emptied whole
// (its lines rendered again when next asked for), the one used longest ago first, never one used this frame.
class SdlTextCache {
 public:
  static constexpr size_t DefaultByteBound = size_t{32} << 20;
  static constexpr int DefaultPageSide = 1024;

  // `pageSide` 0: no pages, every line a texture of its own. Pages take at most half the bound.
  SdlTextCache(SDL_Renderer* renderer, const SdlTextLayout& layout, size_t byteBound = DefaultByteBound,
               int pageSide = DefaultPageSide);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  struct Line {
    SDL_Texture* texture = nullptr;  // none: nothing to draw
    int x = 0, y = 0;                // where the line lies in the texture
    int width = 0;
    int height = 0;
  };
  Line Get(const Font* font, FontStyle style, int pixelSize, const std::string& text);
  // The same with the face already found (`face` none: nothing to draw).
  Line GetFromFace(const SdlTextLayout::FaceFile* face, FontStyle style, int pixelSize,
                   const std::string& text);
  // A new frame begins: the lines drawn in the last one may now go to make room.
  void NextFrame() { ++_frame; }

  // The renderer went and took its textures with it: the lines are forgotten, not destroyed.
  void RendererDestroyed();

  size_t Bytes() const { return _bytes; }
  size_t Count() const { return _entries.size(); }
  size_t ByteBound() const { return _bound; }
  size_t Pages() const { return _pages.size(); }
  // Whether `line` lies in a shared page.
  bool InPage(const Line& line) const;

 private:
  using Key = std::tuple<const SdlTextLayout::FaceFile*, int, FontStyle, std::string>;
  static constexpr int NoPage = -1;
  struct Entry {
    Key key;
    Line line;
    size_t bytes = 0;  // its own texture's; a page's line counts in its page
    int page = NoPage;
    uint64_t lastFrame = 0;  // a line drawn this frame may still be waiting to reach the screen
  };
  // A page is filled shelf by shelf, each line with a clear texel around it.
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int top = 0;  // below the last shelf
    uint64_t lastFrame = 0;
  };
  // Room for a w x h block: (page, x, y), page NoPage when none.
  std::tuple<int, int, int> Place(int w, int h);
  bool PlaceIn(Page& page, int w, int h, int& x, int& y);
  void EmptyPage(int page);
  bool Upload(SDL_Texture* page, int x, int y, SDL_Surface* surface);
  void Evict();

  SDL_Renderer* _renderer;
  const SdlTextLayout& _layout;
  size_t _bound;
  int _pageSide;
  size_t _maxPages;
  size_t _bytes = 0;
  uint64_t _frame = 1;
  std::vector<Page> _pages;
  std::vector<uint32_t> _uploadScratch;
  std::list<Entry> _entries;  // most recent first
  // Found by a key that views the text, so a line drawn again copies nothing.
  std::map<Key, std::list<Entry>::iterator, std::less<>> _index;
};

}  // namespace Engyn
