#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/DrawList.hpp"

namespace Engyn {

class Canvas;
class Engine;
class Transform;

// The canvas pass of every frame (FrameHook::Canvas), one per engine: drives the root
// canvases' rectangles, sorts the canvases and builds the draw list. Only canvases with
// changes are walked again, and only graphics whose quads or rectangle changed make new quads;
// a frame without changes keeps the list as it is.
class CanvasPass {
 public:
  explicit CanvasPass(Engine& engine);
  CanvasPass(const CanvasPass&) = delete;
  CanvasPass& operator=(const CanvasPass&) = delete;

  // The running engine's pass (made on first use).
  static CanvasPass& Current();

  // Runs the pass now (the frame does it after LateUpdate).
  void Update();
  const DrawList& GetDrawList() const { return _list; }

  // Counters for tests and benchmarks: canvases walked and graphics that made new quads.
  uint64_t CanvasRebuilds() const { return _canvasRebuilds; }
  uint64_t MeshRebuilds() const { return _meshRebuilds; }

  // The canvases registered by OnEnable and not yet by OnDisable, in enable order.
  const std::vector<Ref<Canvas>>& Registered() const { return _canvases; }

  // Change sources (the UI components call these).
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void StructureChanged() { _structureDirty = true; }
  void SortChanged() { _sortDirty = true; }
  // The canvas that draws `t` must walk again.
  void MarkDirtyFrom(const Transform& t);
  // ... and every sorting canvas below `t` too (group alpha, moves).
  void MarkDirtyAround(const Transform& t);

 private:
  struct Item;
  void RefreshStructure();
  void DriveRoot(Canvas& canvas);
  void ReadTransformChanges();
  void Rebuild(Canvas& canvas);
  void Assemble();

  Engine& _engine;
  std::vector<Ref<Canvas>> _canvases;  // enabled, in enable order
  std::vector<Canvas*> _units;         // sorting canvases, valid after RefreshStructure
  DrawList _list;
  bool _structureDirty = true;
  bool _sortDirty = true;
  bool _anyDirty = true;
  uint32_t _screenVersion = 0;
  uint64_t _canvasRebuilds = 0;
  uint64_t _meshRebuilds = 0;
  bool _updating = false;
};

}  // namespace Engyn
