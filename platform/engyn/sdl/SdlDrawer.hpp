#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/sdl/GameArea.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/ui/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engyn {

// Draws the engine's draw list with SDL_RenderGeometry: every quad as two triangles with its
// vertex colours (canvas-group alpha included), blended (on the software renderer an upright quad
// of one colour on whole texels as a rectangle copy, much cheaper there); clip rectangles as the
// renderer's clip; label glyphs as rendered text lines. Textures upload on first use and are kept per
// Texture2D until it is destroyed or its pixels change. Triangle items (lines) go through
// their index lists. Graphics under the "UI/Greyscale" shader draw from a grey copy of their
// texture (made once per upload), or in the luma of their colours without one.
// On a renderer that draws into textures (the software one, and GL on a software rasteriser) the
// commands a frame shares with the frames before it, from the first on (the canvases under the one
// that moves), are drawn once into a layer kept from frame to frame, which later frames copy before
// drawing the rest: an unmoved canvas below is not drawn again.
class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, const SdlTextLayout* text);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // The colour of the bars around the game area: the deep moss behind the board.
  static constexpr Color32 BarColor{0x1B, 0x2A, 0x23, 255};

  // Clears the output to the bars and the game area to black, and draws `list` inside the area
  // (the engine's screen), clipped to it. Deferred, the textures are uploaded and the faces found
  // now, and the drawing waits for Flush.
  void Draw(const DrawList& list, const GameArea& area);
  // With nothing presented (off-screen) a frame is seen only when it is read, and the next one
  // covers it whole: each Draw then keeps its list, and Flush (or Capture) draws the one kept
  // last, so frames nobody reads cost no drawing.
  void SetDeferred(bool deferred) { _deferred = deferred; }
  // Draws the frame Draw kept, if one waits.
  void Flush();
  // Whether `list` in `area` would draw what the last Draw drew: the same geometry, textures (at
  // the same version), materials, clips and texts. A frame of a screen where nothing moves
  // need not be drawn again.
  bool SameAsDrawn(const DrawList& list, const GameArea& area) const;
  // How many frames Draw was asked to draw.
  uint64_t FramesDrawn() const { return _frame; }
  // How many commands were drawn in all; those kept in the layer are copied, not counted again.
  uint64_t CommandsDrawn() const { return _commandsDrawn; }
  // How many geometry calls and rectangle copies the drawn commands took.
  uint64_t BatchesDrawn() const { return _batchesDrawn; }
  // Off, a command joins only the batch just before it (the comparison of tests and benchmarks);
  // on by default.
  void JoinBatches(bool join) { _joinBatches = join; }
  // Off, every frame draws every command (the benchmarks' comparison); on by default.
  void KeepLayers(bool keep) {
    _keepLayers = keep;
    if (!keep) DropLayer();
  }
  // The game area's pixels of the frame drawn last, as a texture (bottom row first); none when
  // they cannot be read.
  Ref<Texture2D> Capture();

  // The renderer went and took its textures with it (SDL frees a renderer's textures): they are
  // forgotten, not destroyed; nothing may be drawn after this.
  void RendererDestroyed();

  // The side of the text cache's shared pages; 0, every line a texture of its own (the comparison
  // of tests and benchmarks). The lines drawn so far are dropped.
  void SetTextPageSide(int side, size_t byteBound = SdlTextCache::DefaultByteBound);

  size_t CachedTextures() const { return _textures.size(); }
  SdlTextCache* TextCache() { return _textCache.get(); }

 private:
  struct CachedTexture {
    Ref<Texture2D> source;
    uint32_t version = 0;
    int width = 0, height = 0;
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
    SDL_Texture* grey = nullptr;  // its "UI/Greyscale" copy, made on first use per version
    uint32_t greyVersion = 0;
  };
  // What a command needs that may change or go before a deferred frame is drawn.
  struct Prepared {
    bool draw = false;
    bool grey = false;
    SDL_Rect clip{};
    SDL_Texture* texture = nullptr;
    const SdlTextLayout::FaceFile* faces[4] = {};  // a label's, by style
  };
  void Prepare(const DrawList& list);
  void Replay(const DrawList& list);
  // How many commands from the first `list` shares with the list of the last Draw, as drawn.
  size_t SamePrefix(const DrawList& list, const GameArea& area) const;
  bool SameCommand(const DrawList& list, size_t i) const;
  // The bars and the game area's black.
  void DrawBase();
  // Draws commands [from, to) of `list`.
  void DrawRange(const DrawList& list, size_t from, size_t to);
  // Draws the base and the first `count` commands into the layer (made or resized to the output);
  // false when the renderer cannot.
  bool DrawLayer(const DrawList& list, size_t count);
  void CopyLayer();
  void DropLayer();
  SDL_Texture* TextureOf(const Ref<Texture2D>& texture);
  SDL_Texture* GreyTextureOf(const Ref<Texture2D>& texture);
  struct RectCopy {
    SDL_Rect from{};  // texels; unused without a texture
    SDL_Rect to{};    // output pixels
  };
  // The software rasteriser's triangles sample the nearest texel whatever the texture's mode;
  // its rectangle copies follow the mode, so they are told the same and both look alike.
  SDL_ScaleMode ScaleMode() const { return _softwareRaster ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }
  void UploadTopFirst(SDL_Texture* to, std::span<const Color32> bottomUp, int width, int height);
  // A batch: geometry of one texture and clip drawn in one call, or one rectangle copy. A command
  // joins the latest open batch of its texture and clip when nothing placed in a later batch
  // overlaps it (drawn earlier, it changes no pixel they touch), so the batches of a map's cells
  // and their labels hold many commands each; the open batches are drawn in order at the end.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    bool copy = false;
    RectCopy rect{};  // a copy's
    Color32 tint{};
    SDL_FRect reach{};  // the union of its pieces'
    uint32_t firstPiece = 0, lastPiece = 0;
  };
  // Geometry to draw: positions and texture coordinates in pairs, packed colours, indices.
  struct Geometry {
    std::vector<float> xy, uv;
    std::vector<int> colors, indices;
    void Clear() {
      xy.clear();
      uv.clear();
      colors.clear();
      indices.clear();
    }
  };
  // What one command (or one quad) added to a batch: where it reaches, and its geometry, which runs
  // in _pending from its first vertex and index to the next piece's.
  struct Piece {
    SDL_FRect reach{};
    uint32_t next = 0;  // the batch's next piece; kNoPiece after its last
    uint32_t firstVertex = 0, firstIndex = 0;
  };
  static constexpr uint32_t kNoPiece = UINT32_MAX;
  static constexpr size_t kLookBack = 64;          // batches looked through for one to join
  static constexpr size_t kMaxOpenBatches = 1024;  // then they are drawn and the next start afresh
  static SDL_FRect Reach(float x0, float y0, float x1, float y1, const SDL_Rect& clip);
  // The batch a command (or a piece of it) reaching `reach` goes in, with a new piece whose
  // geometry the caller adds to _pending (indices counting from _pending's first vertex); a copy
  // always opens its own.
  Batch& Place(SDL_Texture* texture, const SDL_Rect& clip, const SDL_FRect& reach, bool copy);
  void SubmitBatches();
  // Adds a command's quads (or triangles) to their batch; on the software renderer a quad copied
  // as a rectangle is a batch of its own.
  void DrawQuads(const DrawList& list, const DrawCommand& c, const Prepared& p, const SDL_FRect& bounds);
  std::optional<RectCopy> AsRect(const DrawVertex* v, int tw, int th) const;
  void CopyRect(const RectCopy& r, SDL_Texture* texture, Color32 tint);
  // Where the command may touch the output, when its vertices span at least half a pixel each way
  // and it is not wholly outside its clip.
  bool Bounds(const DrawList& list, const DrawCommand& c, const SDL_Rect& clip, SDL_FRect& reach) const;
  void DrawTriangles(const DrawList& list, const DrawCommand& c, const Prepared& p, const SDL_FRect& bounds);
  void DrawText(const DrawList& list, const DrawCommand& c, const Prepared& p);
  void Submit(SDL_Texture* texture, Geometry& g);
  void SplitLargeTriangles(SDL_Texture* texture, Geometry& g);
  // From the engine's screen (y up) to output pixels.
  float OutX(float x) const { return static_cast<float>(_area.x) + x; }
  float OutY(float y) const { return static_cast<float>(_area.y + _area.height) - y; }
  void Sweep();

  SDL_Renderer* _renderer;
  const SdlTextLayout* _text;
  std::unique_ptr<SdlTextCache> _textCache;
  std::unordered_map<int32_t, CachedTexture> _textures;  // by instance id
  // Each geometry call costs the renderer its state checks and a vertex pass (a GL driver's most,
  // per frame, on a map). Kept between frames for their storage; the first _open are in use.
  // Every frame's storage is kept for the next, so a steady frame allocates nothing.
  std::vector<Batch> _batches;
  size_t _open = 0;
  std::vector<Piece> _pieces;
  Geometry _pending;   // the open batches' pieces, in the order placed
  Geometry _gathered;  // one batch's, as drawn
  bool _joinBatches = true;
  uint64_t _batchesDrawn = 0;
  std::string _run;  // a text run's bytes, kept between frames
  std::vector<int> _gridScratch;
  std::vector<Color32> _rowScratch;
  bool _softwareRaster = false;
  bool _keepLayers = false;  // the renderer draws into textures, and layers are not turned off
  bool _deferred = false;
  bool _waiting = false;                        // _kept is not drawn yet
  DrawList _kept;                               // deferred: the list of the last Draw
  DrawList _drawn;                              // the list of the last Draw, to tell an unchanged frame
  std::vector<uint32_t> _drawnTextureVersions;  // per command of _drawn (0: no texture)
  bool _anyDrawn = false;
  std::vector<Prepared> _prepared;  // per command of the last Draw
  uint64_t _frame = 0;
  uint64_t _commandsDrawn = 0;
  // The layer: the frame as it was after its first _layerCommands commands, which every Draw since
  // shared; none held when 0. A split seen in two Draws in a row (_stablePrefix) is worth one.
  SDL_Texture* _layer = nullptr;
  int _layerWidth = 0, _layerHeight = 0;
  size_t _layerCommands = 0;
  size_t _lastPrefix = 0;
  size_t _stablePrefix = 0;
  GameArea _area;
};

}  // namespace Engyn
