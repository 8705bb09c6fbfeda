#include "platform/engyn/ui/CanvasPass.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Matrix4x4.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"
#include "platform/engyn/ui/Mask.hpp"

namespace Engyn {

namespace {

// What a camera's view depends on: a change of any of it moves every quad it draws.
struct CameraState {
  const Camera* camera = nullptr;
  Vector3 position;
  Quaternion rotation;
  bool orthographic = false;
  float size = 0.f, tanHalf = 0.f;
  int width = 0, height = 0;

  static CameraState Of(const Camera* c) {
    CameraState s;
    s.camera = c;
    s.width = Screen::width();
    s.height = Screen::height();
    if (!c) return s;
    const Transform& t = c->GetTransform();
    s.position = t.Position();
    s.rotation = t.Rotation();
    s.orthographic = c->Orthographic();
    s.size = c->OrthographicSize();
    s.tanHalf = c->TanHalfFieldOfView();
    return s;
  }
  bool operator==(const CameraState& o) const {
    return camera == o.camera && position.x == o.position.x && position.y == o.position.y &&
           position.z == o.position.z && rotation.x == o.rotation.x && rotation.y == o.rotation.y &&
           rotation.z == o.rotation.z && rotation.w == o.rotation.w && orthographic == o.orthographic &&
           size == o.size && tanHalf == o.tanHalf && width == o.width && height == o.height;
  }
};

// World points to screen pixels, as Camera::WorldToScreenPoint does, without walking the
// camera's hierarchy for every vertex. Without a camera world x and y are pixels.
struct Projector {
  explicit Projector(const CameraState& s) : state(s), inverse(Quaternion::Inverse(s.rotation)) {
    aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    // The UI camera looks straight ahead: the rotation would give back each point as it is.
    unrotated = inverse.x == 0.f && inverse.y == 0.f && inverse.z == 0.f && inverse.w == 1.f;
  }
  Vector2 operator()(const Vector3& world) const {
    if (!state.camera) return {world.x, world.y};
    Vector3 v = unrotated ? world - state.position : inverse * (world - state.position);
    float halfH = state.orthographic ? state.size : v.z * state.tanHalf;
    float halfW = halfH * aspect;
    float nx = halfW != 0.f ? v.x / halfW : 0.f;
    float ny = halfH != 0.f ? v.y / halfH : 0.f;
    return {(nx + 1.f) * 0.5f * static_cast<float>(state.width),
            (ny + 1.f) * 0.5f * static_cast<float>(state.height)};
  }
  CameraState state;
  Quaternion inverse;
  float aspect = 1.f;
  bool unrotated = false;
};

// What the pass cares about in a component, by its class: a failed dynamic_cast walks the
// class's whole base list, and the walk visits a few of them per object.
enum KindBits : uint8_t { IsCanvas = 1, IsGroup = 2, IsGraphic = 4, IsRenderer = 8, IsMask = 16 };
[[gnu::noinline]] uint8_t FindKindOf(const Component& c, int64_t& memo) {
  uint8_t bits = 0;
  if (dynamic_cast<const Canvas*>(&c)) bits |= IsCanvas;
  if (dynamic_cast<const CanvasGroup*>(&c)) bits |= IsGroup;
  if (dynamic_cast<const Graphic*>(&c)) bits |= IsGraphic;
  if (dynamic_cast<const Renderer*>(&c)) bits |= IsRenderer;
  if (dynamic_cast<const RectMask*>(&c) || dynamic_cast<const Mask*>(&c)) bits |= IsMask;
  memo = bits;
  return bits;
}
// Known after the first look at a class: the walks ask for every component they pass.
inline uint8_t KindOf(const Component& c) {
  int64_t& memo = c.Class().memo[ComponentClass::CanvasKinds];
  return memo != ComponentClass::Unknown ? static_cast<uint8_t>(memo) : FindKindOf(c, memo);
}

template <class T>
T* FirstEnabled(const SceneObject& o) {
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->Enabled()) return t;
  return nullptr;
}

bool LessPath(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

struct Canvas::Cache {
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;       // of its Triangles commands
  std::vector<DrawCommand> commands;   // its graphics, in hierarchy order
  std::vector<DrawCommand> renderers;  // renderers under it; sorted by their own keys
  std::vector<std::vector<uint32_t>>
      rendererPaths;  // the first renderers.size() are theirs; the rest keep room
  CameraState camera;
  Ref<Camera> cameraRef;  // keeps the camera's state readable
  bool drawn = false;     // false: a world canvas nobody looks at
};

// One walk of a sorting canvas's subtree.
class CanvasBuilder {
 public:
  CanvasBuilder(Canvas& unit, Canvas::Cache& cache, const Projector& project, const Ref<Camera>& camera,
                uint64_t& meshRebuilds)
      : _unit(unit), _cache(cache), _project(project), _camera(camera), _meshRebuilds(meshRebuilds) {}

  void Run(const std::vector<uint32_t>& path) {
    Transform& t = _unit.GetTransform();
    const Transform* parent = t.Parent();
    float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->GetSceneObject()) : 1.f;
    auto* rt = dynamic_cast<RectTransform*>(&t);
    _path.assign(path.begin(), path.end());
    // Masks above a canvas that sorts on its own clip it too.
    Clip clip;
    std::vector<const Transform*>& above = Scratch().above;
    above.clear();
    for (const Transform* p = parent; p; p = p->Parent()) above.push_back(p);
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
      const Transform& at = **it;
      auto* art = dynamic_cast<const RectTransform*>(&at);
      if (art) clip = ClipOf(at.GetSceneObject().Components(), at.LocalToWorldMatrix(), art->GetRect(), clip);
    }
    Visit(t, t.LocalToWorldMatrix(), rt ? rt->GetRect() : Rect(), alpha, true, clip);
  }

 private:
  struct Clip {
    bool on = false;
    Rect rect;
  };

  // The clip below an object: its enabled masks' screen rectangles intersected with `outer`.
  Clip ClipOf(const PartList<std::shared_ptr<Component>>& components, const Matrix4x4& m, const Rect& rect,
              Clip outer) const {
    bool masks = false;
    for (const auto& c : components) {
      if (!(KindOf(*c) & IsMask)) continue;
      if (auto* rm = dynamic_cast<RectMask*>(c.get()); rm && rm->IsActiveAndEnabled()) masks = true;
      if (auto* mk = dynamic_cast<Mask*>(c.get()); mk && mk->MaskEnabled()) masks = true;
    }
    if (!masks) return outer;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    for (const Vector2& c : corners) {
      Vector2 s = _project(m.MultiplyPoint3x4({c.x, c.y, 0.f}));
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    if (outer.on) {
      x0 = std::max(x0, outer.rect.xMin()), y0 = std::max(y0, outer.rect.yMin());
      x1 = std::min(x1, outer.rect.xMax()), y1 = std::min(y1, outer.rect.yMax());
    }
    return {true, Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0))};
  }

  void Visit(Transform& t, const Matrix4x4& m, const Rect& rect, float alpha, bool top, Clip clip) {
    SceneObject& o = t.GetSceneObject();
    if (!o.ActiveInHierarchy()) return;
    const auto& components = o.Components();
    uint8_t kinds = 0;
    for (size_t i = 1; i < components.size(); ++i) kinds |= KindOf(*components[i]);
    if (!top && (kinds & IsCanvas))
      for (const auto& c : components)
        if (KindOf(*c) & IsCanvas) {
          auto* canvas = static_cast<Canvas*>(c.get());
          if (canvas->Enabled() && canvas->OverrideSorting()) return;  // it sorts and draws on its own
        }
    if (kinds & IsGroup)
      for (const auto& c : components)
        if (KindOf(*c) & IsGroup) {
          auto* g = static_cast<CanvasGroup*>(c.get());
          if (g->IsActiveAndEnabled()) alpha = (g->IgnoreParentGroups() ? 1.f : alpha) * g->Alpha();
        }
    // At alpha 0 nothing here draws, but a group below may ignore this one.
    if (alpha > 0.f && (kinds & (IsGraphic | IsRenderer)))
      EmitComponents(components, m, rect, alpha, clip, kinds);
    const auto& children = t.Children();
    if (kinds & IsMask) clip = ClipOf(components, m, rect, clip);

    for (size_t i = 0; i < children.size(); ++i) {
      Transform& ct = children[i]->GetTransform();
      Matrix4x4 cm = m.ThenTRS(ct.LocalPosition(), ct.LocalRotation(), ct.LocalScale());
      auto* crt = ct.Class().type == &TypeOf<RectTransform>() ? static_cast<RectTransform*>(&ct) : nullptr;
      _path.push_back(static_cast<uint32_t>(i));
      Visit(ct, cm, crt ? crt->RectIn(rect) : Rect(), alpha, false, clip);
      _path.pop_back();
    }
  }

  void EmitComponents(const PartList<std::shared_ptr<Component>>& components, const Matrix4x4& m,
                      const Rect& rect, float alpha, const Clip& clip, uint8_t kinds) {
    // A mask that hides its graphic still clips with it.
    bool hideGraphics = false;
    if (kinds & IsMask)
      for (const auto& c : components)
        if (auto* mk = dynamic_cast<Mask*>(c.get()); mk && mk->MaskEnabled() && !mk->ShowMaskGraphic())
          hideGraphics = true;
    for (const auto& c : components) {
      const uint8_t kind = KindOf(*c);
      if (kind & IsGraphic) {
        auto* g = static_cast<Graphic*>(c.get());
        if (g->IsActiveAndEnabled() && !hideGraphics) Emit(*g, m, rect, alpha, clip);
      } else if (kind & IsRenderer) {
        auto* r = static_cast<Renderer*>(c.get());
        if (r->IsActiveAndEnabled()) AddRenderer(*r, m);
      }
    }
  }

  void Emit(Graphic& g, const Matrix4x4& m, const Rect& rect, float alpha, const Clip& clip) {
    if (g._meshDirty || g._meshRect != rect) {
      g.PopulateMesh(rect, g._mesh);
      g._meshRect = rect;
      g._meshDirty = false;
      ++_meshRebuilds;
    }
    g._drawnBy = Ref<Canvas>(&_unit);
    g._clipped = clip.on;
    g._clipRect = clip.rect;
    if (g._mesh.empty()) return;
    const auto first = static_cast<uint32_t>(_cache.vertices.size());
    _cache.vertices.resize(first + g._mesh.size());
    DrawVertex* out = _cache.vertices.data() + first;
    // A mesh is mostly of one colour: its byte form is worked out once per run of it.
    Color lastColor = g._mesh.front().color;
    Color32 lastBytes = Bytes(lastColor, alpha);
    for (const UIVertex& v : g._mesh) {
      if (!(v.color == lastColor)) {
        lastColor = v.color;
        lastBytes = Bytes(lastColor, alpha);
      }
      *out++ = {_project(m.MultiplyPoint3x4({v.position.x, v.position.y, 0.f})), v.uv, lastBytes};
    }
    DrawCommand cmd;
    cmd.kind = DrawKind::Graphic;
    if (std::span<const uint32_t> indices = g.MeshIndices(); !indices.empty()) {
      cmd.kind = DrawKind::Triangles;
      cmd.firstIndex = static_cast<uint32_t>(_cache.indices.size());
      cmd.indexCount = static_cast<uint32_t>(indices.size());
      _cache.indices.insert(_cache.indices.end(), indices.begin(), indices.end());
    }
    cmd.source = Ref<Component>(&g);
    cmd.camera = _camera;
    cmd.texture = g.MainTexture();
    cmd.material = g.GetMaterial();
    cmd.firstVertex = first;
    cmd.vertexCount = static_cast<uint32_t>(g._mesh.size());
    cmd.clipped = clip.on;
    cmd.clipRect = clip.rect;
    cmd.text = g.TextData();
    cmd.sortingLayerID = _unit.SortingLayerID();
    cmd.sortingOrder = _unit.SortingOrder();
    _cache.commands.push_back(std::move(cmd));
  }

  static Color32 Bytes(Color color, float alpha) {
    color.a *= alpha;
    return Color32(color);
  }

  void AddRenderer(Renderer& r, const Matrix4x4& m) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Renderer;
    cmd.source = Ref<Component>(&r);
    cmd.camera = _camera;
    cmd.sortingLayerID = r.SortingLayerID();
    cmd.sortingOrder = r.SortingOrder();
    cmd.screenPosition = _project(m.MultiplyPoint3x4(Vector3::zero()));
    _cache.renderers.push_back(std::move(cmd));
    // The paths keep their room between rebuilds: entries past the renderers are left over.
    if (const size_t k = _cache.renderers.size() - 1; k < _cache.rendererPaths.size())
      _cache.rendererPaths[k].assign(_path.begin(), _path.end());
    else
      _cache.rendererPaths.push_back(_path);
  }

  Canvas& _unit;
  Canvas::Cache& _cache;
  const Projector& _project;
  Ref<Camera> _camera;
  uint64_t& _meshRebuilds;
  // Room kept from one rebuild to the next (canvases are rebuilt one at a time, on the main thread).
  struct Room {
    std::vector<uint32_t> path;
    std::vector<const Transform*> above;
  };
  static Room& Scratch() {
    static Room room;
    return room;
  }
  std::vector<uint32_t>& _path = Scratch().path;
};

CanvasPass::CanvasPass(Engine& engine) : _engine(engine) {
  engine.Hook(FrameHook::Canvas) += Action<>::Keyed(this, "canvas pass", [this] { Update(); });
}

CanvasPass& CanvasPass::Current() {
  return Engine::Current().Module<CanvasPass>();
}

void CanvasPass::Register(Canvas& canvas) {
  if (!canvas._cache) canvas._cache = std::make_shared<Canvas::Cache>();
  _canvases.emplace_back(&canvas);
  _structureDirty = true;
}

void CanvasPass::Unregister(Canvas& canvas) {
  std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Get() == &canvas; });
  std::erase(_units, &canvas);
  // The cache keeps its room for the canvas's next enable (a list's cells come and go); what it
  // held is let go.
  if (canvas._cache) {
    Canvas::Cache& cache = *canvas._cache;
    cache.vertices.clear();
    cache.indices.clear();
    cache.commands.clear();
    cache.renderers.clear();
    cache.camera = {};
    cache.cameraRef = {};
    cache.drawn = false;
  }
  canvas._isUnit = false;
  _structureDirty = true;
}

void CanvasPass::MarkDirtyFrom(const Transform& from) {
  for (const Transform* t = &from; t; t = t->Parent()) {
    for (const auto& c : t->GetSceneObject().Components()) {
      if (!(KindOf(*c) & IsCanvas)) continue;
      auto* canvas = static_cast<Canvas*>(c.get());
      if (canvas->_isUnit && canvas->IsActiveAndEnabled()) {
        canvas->_dirty = true;
        _anyDirty = true;
        return;
      }
    }
  }
}

void CanvasPass::MarkDirtyAround(const Transform& t) {
  MarkDirtyFrom(t);
  if (t.ChildCount() == 0) return;
  for (Canvas* unit : _units)
    if (!unit->_dirty && unit->GetTransform().IsChildOf(t)) {
      unit->_dirty = true;
      _anyDirty = true;
    }
}

void CanvasPass::RefreshStructure() {
  _structureDirty = false;
  _sortDirty = true;
  std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c || !c->IsActiveAndEnabled(); });
  // A handful of scenes: a list kept between refreshes (cells enabled while scrolling refresh it).
  static std::vector<Scene*> loaded;
  static std::vector<const Scene*> sceneOrder;
  _engine.LoadedScenes(loaded);
  sceneOrder.assign(loaded.begin(), loaded.end());
  const auto orderOf = [](const Scene* scene) {
    const auto it = std::find(sceneOrder.begin(), sceneOrder.end(), scene);
    if (it != sceneOrder.end()) return static_cast<uint32_t>(it - sceneOrder.begin());
    sceneOrder.push_back(scene);  // as the map's lookup did: an unlisted scene takes the next number
    return static_cast<uint32_t>(sceneOrder.size() - 1);
  };
  _units.clear();
  for (const Ref<Canvas>& ref : _canvases) {
    Canvas& c = *ref;
    c._isUnit = c.OverrideSorting() || c.IsRootCanvas();
    c._dirty = true;
    if (!c._isUnit) continue;
    c._path.clear();
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
      c._path.push_back(static_cast<uint32_t>(t->GetSiblingIndex()));
    c._path.push_back(orderOf(c.GetSceneObject().GetScene()));
    std::reverse(c._path.begin(), c._path.end());
    _units.push_back(&c);
  }
  _anyDirty = true;
}

void CanvasPass::DriveRoot(Canvas& canvas) {
  SceneObject& o = canvas.GetSceneObject();
  if (CanvasScaler* scaler = FirstEnabled<CanvasScaler>(o))
    canvas.SetScaleFactor(scaler->ComputeScaleFactor());
  auto* rt = dynamic_cast<RectTransform*>(&o.GetTransform());
  if (!rt || canvas.GetRenderMode() == RenderMode::WorldSpace) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float scale = canvas._scaleFactor;
  const Vector2 size{w / scale, h / scale};
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  Vector3 position{w * 0.5f, h * 0.5f, 0.f};
  Quaternion rotation = Quaternion::identity();
  float worldScale = scale;
  if (Ref<Camera> cam = canvas.RenderingCamera()) {
    const Transform& ct = cam->GetTransform();
    const float d = canvas.PlaneDistance();
    position = ct.Position() + ct.Forward() * d;
    rotation = ct.Rotation();
    float viewHeight =
        cam->Orthographic() ? 2.f * cam->OrthographicSize() : 2.f * d * cam->TanHalfFieldOfView();
    worldScale = viewHeight / size.y;
    if (!std::isfinite(worldScale) || !(worldScale > 0.f)) worldScale = 1.f;  // a camera that sees nothing
  }
  rt->SetPosition(position);
  rt->SetRotation(rotation);
  Vector3 parentScale = rt->Parent() ? rt->Parent()->LossyScale() : Vector3::one();
  auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
  rt->SetLocalScale(
      {div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)});
}

void CanvasPass::ReadTransformChanges() {
  for (const auto& entry : _engine.ChangedTransforms()) {
    std::shared_ptr<EngineObject> alive = entry.owner.lock();
    if (!alive || alive->IsDestroyed()) continue;
    Transform& t = *entry.transform;
    const uint8_t bits = t.Changes();
    if (bits & static_cast<uint8_t>(TransformChange::SiblingOrder))
      _structureDirty = true;  // hierarchy order keys
    if (bits & static_cast<uint8_t>(TransformChange::Parent)) {
      // The subtree left the canvas that drew it, and may carry canvases along.
      static std::vector<const Transform*> stack;  // room kept between frames
      stack.assign(1, &t);
      while (!stack.empty()) {
        const Transform* cur = stack.back();
        stack.pop_back();
        // By the class's kinds: a cell of a list enabled for the first time brings a few hundred
        // components, and a failed cast walks each one's whole base list.
        for (const auto& c : cur->GetSceneObject().Components()) {
          const uint8_t kinds = KindOf(*c);
          if (kinds & IsGraphic) {
            if (Ref<Canvas> old = ComponentAs<Graphic>(*c)->_drawnBy.Lock()) {
              old->_dirty = true;
              _anyDirty = true;
            }
          } else if (kinds & IsCanvas) {
            _structureDirty = true;
          }
        }
        for (const auto& child : cur->Children()) stack.push_back(&child->GetTransform());
      }
    }
    MarkDirtyAround(t);
    constexpr uint8_t moved =
        static_cast<uint8_t>(TransformChange::SiblingOrder) | static_cast<uint8_t>(TransformChange::Parent);
    if (bits & moved)
      if (const Transform* p = t.Parent()) MarkDirtyFrom(*p);
  }
}

void CanvasPass::Rebuild(Canvas& unit) {
  ++_canvasRebuilds;
  unit._dirty = false;
  Canvas::Cache& cache = *unit._cache;
  cache.vertices.clear();
  cache.indices.clear();
  cache.commands.clear();
  cache.renderers.clear();
  Ref<Camera> camera = unit.RenderingCamera();
  cache.camera = CameraState::Of(camera.Get());
  cache.cameraRef = camera;
  Ref<Canvas> root = unit.RootCanvas();
  cache.drawn = camera || root->GetRenderMode() != RenderMode::WorldSpace;
  if (!cache.drawn) return;
  Projector project(cache.camera);
  CanvasBuilder(unit, cache, project, camera, _meshRebuilds).Run(unit._path);
}

struct CanvasPass::Item {
  int rank, layer, order;
  const std::vector<uint32_t>* path;
  Canvas* unit;
  int renderer;  // -1: the canvas's own quads
  size_t seq;    // the listing order, the last key: a plain sort then keeps ties as listed
};

void CanvasPass::Assemble() {
  // Cameras by depth, ties in enable order; overlays after all of them.
  // Kept between passes for their room, as the items below.
  static std::vector<Ref<Camera>> cameras;
  Camera::AllCameras(cameras);
  const auto byDepth = [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->Depth() < b->Depth(); };
  if (!std::is_sorted(cameras.begin(), cameras.end(), byDepth))
    std::stable_sort(cameras.begin(), cameras.end(), byDepth);
  auto rankOf = [&](const Camera* c) {
    if (!c) return INT_MAX;
    for (size_t i = 0; i < cameras.size(); ++i)
      if (cameras[i].Get() == c) return static_cast<int>(i);
    return INT_MAX - 1;
  };
  // Kept between passes for its room (the pass runs on the main thread only, never inside itself).
  static std::vector<Item> items;
  items.clear();
  for (Canvas* unit : _units) {
    Canvas::Cache& cache = *unit->_cache;
    if (!cache.drawn) continue;
    const int rank = rankOf(cache.camera.camera);
    items.push_back(
        {rank, unit->SortingLayerID(), unit->SortingOrder(), &unit->_path, unit, -1, items.size()});
    for (size_t i = 0; i < cache.renderers.size(); ++i) {
      DrawCommand& r = cache.renderers[i];
      if (auto* renderer = dynamic_cast<Renderer*>(r.source.Get()); renderer && r.source) {
        r.sortingLayerID = renderer->SortingLayerID();
        r.sortingOrder = renderer->SortingOrder();
      }
      items.push_back({rank, r.sortingLayerID, r.sortingOrder, &cache.rendererPaths[i], unit,
                       static_cast<int>(i), items.size()});
    }
  }
  const auto drawnBefore = [](const Item& a, const Item& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (LessPath(*a.path, *b.path)) return true;
    if (LessPath(*b.path, *a.path)) return false;
    return a.seq < b.seq;
  };
  // The order a stable sort would give, without the buffer it takes every frame.
  if (!std::is_sorted(items.begin(), items.end(), drawnBefore))
    std::sort(items.begin(), items.end(), drawnBefore);

  for (const DrawCommand& c : _list.commands)
    if (c.kind != DrawKind::Renderer && !c.source.IsPlainNull())
      static_cast<Graphic*>(c.source.Get())->_depth = -1;
  _list.vertices.clear();
  _list.indices.clear();
  _list.commands.clear();
  for (const Item& item : items) {
    Canvas::Cache& cache = *item.unit->_cache;
    if (item.renderer >= 0) {
      _list.commands.push_back(cache.renderers[static_cast<size_t>(item.renderer)]);
      continue;
    }
    const auto base = static_cast<uint32_t>(_list.vertices.size());
    const auto indexBase = static_cast<uint32_t>(_list.indices.size());
    _list.vertices.insert(_list.vertices.end(), cache.vertices.begin(), cache.vertices.end());
    _list.indices.insert(_list.indices.end(), cache.indices.begin(), cache.indices.end());
    for (const DrawCommand& c : cache.commands) {
      static_cast<Graphic*>(c.source.Get())->_depth = static_cast<int>(_list.commands.size());
      _list.commands.push_back(c);
      _list.commands.back().firstVertex += base;
      _list.commands.back().firstIndex += indexBase;
    }
  }
  ++_list.version;
  cameras.clear();  // its room is kept; its handles would keep the cameras after their engine
}

void CanvasPass::Update() {
  ENGYN_ASSERT(!_updating, "the canvas pass is not re-entered (no canvas update from inside it)");
  _updating = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{_updating};

  if (uint32_t v = Screen::Version(); v != _screenVersion) {
    _screenVersion = v;
    for (Canvas* unit : _units) unit->_dirty = true;
    _anyDirty = true;
  }
  if (_structureDirty) RefreshStructure();
  for (Canvas* unit : _units)
    if (unit->IsRootCanvas()) DriveRoot(*unit);
  // Layouts first: what they place is drawn in this pass.
  _engine.Module<LayoutRebuilder>().Run(_engine.ChangedTransforms().size());
  ReadTransformChanges();
  if (_structureDirty) RefreshStructure();

  // Views that moved, and renderers switched or destroyed since they were listed.
  static std::vector<std::pair<const Camera*, CameraState>> states;  // room kept between frames
  states.clear();
  for (Canvas* unit : _units) {
    Canvas::Cache& cache = *unit->_cache;
    if (unit->_dirty) continue;
    const Camera* cam = cache.camera.camera;
    if (cam && !cache.cameraRef) {
      unit->_dirty = _anyDirty = true;
    } else if (cam) {
      auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.first == cam; });
      if (it == states.end()) {
        states.emplace_back(cam, CameraState::Of(cam));
        it = states.end() - 1;
      }
      if (!(it->second == cache.camera)) unit->_dirty = _anyDirty = true;
    } else if (cache.camera.width != Screen::width() || cache.camera.height != Screen::height()) {
      unit->_dirty = _anyDirty = true;
    }
    for (const DrawCommand& r : cache.renderers) {
      auto* renderer = static_cast<Renderer*>(r.source.Get());
      if (!r.source || !renderer->IsActiveAndEnabled()) {
        unit->_dirty = _anyDirty = true;
        break;
      }
      if (renderer->SortingOrder() != r.sortingOrder || renderer->SortingLayerID() != r.sortingLayerID)
        _sortDirty = true;
    }
  }
  // A rendering camera switched off or on changes which canvases draw as overlays.
  for (Canvas* unit : _units)
    if (!unit->_dirty && unit->RenderingCamera().Get() != unit->_cache->camera.camera)
      unit->_dirty = _anyDirty = true;

  bool rebuilt = false;
  if (_anyDirty) {
    for (Canvas* unit : _units)
      if (unit->_dirty) {
        Rebuild(*unit);
        rebuilt = true;
      }
    _anyDirty = false;
  }
  if (rebuilt || _sortDirty) {
    Assemble();
    _sortDirty = false;
  }
}

}  // namespace Engyn
