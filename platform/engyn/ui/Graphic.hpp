#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/UIVertex.hpp"

namespace Engyn {

class Canvas;
class CanvasPass;
class CanvasBuilder;
class RectTransform;
struct TextDrawData;

// The base of everything a canvas draws: a colour, a material, whether raycasts may hit it,
// and the quads it makes in its rectangle. It draws while its object is active, it is enabled
// and it has an enabled canvas above it.
class Graphic : public Behaviour {
  ENGYN_TYPE(Graphic, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("color", _color);
    v("raycastTarget", _raycastTarget);
    v("material", _material);
  }

  const Engyn::Color& GetColor() const { return _color; }
  void SetColor(const Engyn::Color& c);
  bool RaycastTarget() const { return _raycastTarget; }
  // A change moves the hierarchy's stamp: the raycasters keep walks of their targets only.
  void SetRaycastTarget(bool v);
  // What it draws with; none: the default. A label answers its font's shared material then.
  virtual Ref<Material> GetMaterial() const { return _material; }
  void SetMaterial(const Ref<Material>& m);
  // The texture it draws with; none draws plain colour.
  virtual Ref<Texture2D> MainTexture() const { return {}; }

  // Its nearest enabled canvas upward (its own object included), or none.
  Ref<Canvas> GetCanvas() const;
  // Its place in the last draw list (0 is drawn first); -1 when it drew nothing.
  int Depth() const { return _depth; }
  // Null when its object has no RectTransform.
  RectTransform* GetRectTransform() const;

  // The text a label lays out in its quads (one glyph per quad); none for other graphics.
  virtual std::shared_ptr<const TextDrawData> TextData() const { return {}; }
  // The clip of the last draw list (screen pixels), from the masks above it.
  bool Clipped() const { return _clipped; }
  const Rect& ClipRect() const { return _clipRect; }

  // Its quads change: rebuilt at the next canvas pass.
  void SetVerticesDirty();

  // The quads for `rect` (its rectangle in its local space): four vertices per quad, in
  // UIVertex corner order, tinted with the graphic's colour.
  void PopulateMesh(const Rect& rect, std::vector<UIVertex>& out) { OnPopulateMesh(rect, out); }
  // For a graphic that draws a triangle list: indices into the mesh its last PopulateMesh
  // made. Empty: the mesh is quads.
  virtual std::span<const uint32_t> MeshIndices() const { return {}; }

 protected:
  Graphic() = default;
  virtual void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasPass;
  friend class CanvasBuilder;
  Engyn::Color _color = Engyn::Color::white();
  bool _raycastTarget = true;
  Ref<Material> _material;

  // Runtime state of the canvas pass: the quads for the last rectangle.
  std::vector<UIVertex> _mesh;
  Rect _meshRect;
  bool _meshDirty = true;
  int _depth = -1;
  bool _clipped = false;
  Rect _clipRect;
  WeakRef<Canvas> _drawnBy;  // the sorting canvas whose quads hold this graphic's
};

}  // namespace Engyn
