#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

struct TextDrawData;

// One corner of a quad on screen: pixels from the bottom-left corner, texture coordinates
// (0, 0 at the texture's bottom left) and the colour it is tinted with.
struct DrawVertex {
  Vector2 position;
  Vector2 uv;
  Color32 color;
};

enum class DrawKind : uint8_t {
  Graphic,    // quads of a UI graphic
  Renderer,   // a renderer under a canvas (particles, trails): the backend draws it its own way
  Triangles,  // a triangle list of a UI graphic (lines): indexCount indices from firstIndex
};

// One entry of the draw list, in draw order (later entries are drawn over earlier ones).
struct DrawCommand {
  DrawKind kind = DrawKind::Graphic;
  Ref<Component> source;     // the Graphic or Renderer
  Ref<Camera> camera;        // the camera it is drawn by; none: over every camera (an overlay)
  Ref<Texture2D> texture;    // none: plain colour
  Ref<Material> material;    // none: the default
  uint32_t firstVertex = 0;  // quads of four vertices each: bottom-left, top-left, top-right,
  uint32_t vertexCount = 0;  // bottom-right of the quad's own rectangle
  uint32_t firstIndex = 0;   // Triangles: into DrawList::indices; each index counts from
  uint32_t indexCount = 0;   // firstVertex
  bool clipped = false;      // drawn only inside clipRect (screen pixels)
  Rect clipRect;
  int sortingLayerID = 0;
  int sortingOrder = 0;
  Vector2 screenPosition;                    // a renderer's object on screen
  std::shared_ptr<const TextDrawData> text;  // a label's glyphs, one per quad
};

// What a frame draws, independent of any drawing backend.
struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<DrawCommand> commands;
  std::vector<uint32_t> indices;  // of Triangles commands
  uint64_t version = 0;           // grows with every rebuild
};

}  // namespace Engyn
