#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/sdl/GameArea.hpp"
#include "platform/engyn/ui/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engyn {

class SdlTextCache;
class SdlTextLayout;

// Draws the engine's draw list with SDL_RenderGeometry: every quad as two triangles with its
// vertex colours (canvas-group alpha included), blended; clip rectangles as the renderer's
// clip; label glyphs as rendered text lines. Textures upload on first use and are kept per
// Texture2D until it is destroyed or its pixels change. Triangle items (lines) go through
// their index lists. Graphics under the "UI/Greyscale" shader draw from a grey copy of their
// texture (made once per upload), or in the luma of their colours without one.
class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, const SdlTextLayout* text);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // The colour of the bars around the game area.
  static constexpr Color32 BarColor{18, 20, 24, 255};

  // Clears the output to the bars and the game area to black, and draws `list` inside the area
  // (the engine's screen), clipped to it.
  void Draw(const DrawList& list, const GameArea& area);
  // The game area's pixels of the frame drawn last, as a texture (bottom row first); none when
  // they cannot be read.
  Ref<Texture2D> Capture();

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
  SDL_Texture* TextureOf(const Ref<Texture2D>& texture);
  SDL_Texture* GreyTextureOf(const Ref<Texture2D>& texture);
  void DrawQuads(const DrawList& list, const DrawCommand& c, SDL_Texture* texture, bool grey);
  void DrawTriangles(const DrawList& list, const DrawCommand& c, bool grey);
  void DrawText(const DrawList& list, const DrawCommand& c);
  // Draws the scratch geometry (_xy, _uv, _colors, _indices).
  void Submit(SDL_Texture* texture);
  void SplitLargeTriangles(SDL_Texture* texture);
  // From the engine's screen (y up) to output pixels.
  float OutX(float x) const { return static_cast<float>(_area.x) + x; }
  float OutY(float y) const { return static_cast<float>(_area.y + _area.height) - y; }
  void Sweep();

  SDL_Renderer* _renderer;
  const SdlTextLayout* _text;
  std::unique_ptr<SdlTextCache> _textCache;
  std::unordered_map<int32_t, CachedTexture> _textures;  // by instance id
  std::vector<float> _xy;                                // scratch for one command's geometry
  std::vector<int> _colors;
  std::vector<float> _uv;
  std::vector<int> _indices;
  std::vector<int> _gridScratch;
  bool _softwareRaster = false;
  uint64_t _frame = 0;
  GameArea _area;
};

}  // namespace Engyn
