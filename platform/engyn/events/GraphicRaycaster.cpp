#include "platform/engyn/events/GraphicRaycaster.hpp"

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/engyn/core/Matrix4x4.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

namespace {
GraphicRaycaster::ClipTest g_clipTest = nullptr;
// Looked up once: the walk compares every component's class against them.
const TypeInfo* const _transformType = &TypeOf<Transform>();
const TypeInfo* const _rectTransformType = &TypeOf<RectTransform>();
const TypeInfo* const _canvasType = &TypeOf<Canvas>();
const TypeInfo* const _groupType = &TypeOf<CanvasGroup>();

// The renumbering of a plan's steps; its room is kept between plans.
std::vector<int>& Scratch() {
  static std::vector<int> renumbered;
  return renumbered;
}

float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point lies inside (or on an edge of) the convex quad a b c d.
bool QuadContains(const Vector2 (&q)[4], Vector2 p) {
  bool neg = false, pos = false;
  for (int i = 0; i < 4; ++i) {
    float c = Cross(q[i], q[(i + 1) % 4], p);
    if (!(c == c)) return false;  // NaN corners hit nothing
    neg |= c < 0;
    pos |= c > 0;
  }
  return !(neg && pos);
}

}  // namespace

// World points to screen pixels as Camera::WorldToScreenPoint gives them, with the camera's place
// read once a raycast instead of walking its hierarchy for every corner of every graphic.
struct GraphicRaycaster::Projection {
  explicit Projection(const Camera& c) {
    const Transform& t = c.GetTransform();
    position = t.Position();
    inverse = Quaternion::Inverse(t.Rotation());
    // The UI camera looks straight ahead: the rotation would give back each point as it is.
    unrotated = inverse.x == 0.f && inverse.y == 0.f && inverse.z == 0.f && inverse.w == 1.f;
    orthographic = c.Orthographic();
    size = c.OrthographicSize();
    tanHalf = c.TanHalfFieldOfView();
    width = static_cast<float>(c.PixelWidth());
    height = static_cast<float>(c.PixelHeight());
    aspect = c.Aspect();
  }
  Vector3 operator()(const Vector3& world) const {
    Vector3 v = unrotated ? world - position : inverse * (world - position);
    float halfH = orthographic ? size : v.z * tanHalf;
    float halfW = halfH * aspect;
    float nx = halfW != 0.f ? v.x / halfW : 0.f;
    float ny = halfH != 0.f ? v.y / halfH : 0.f;
    return {(nx + 1.f) * 0.5f * width, (ny + 1.f) * 0.5f * height, v.z};
  }
  Vector3 position;
  Quaternion inverse;
  bool unrotated = false, orthographic = false;
  float size = 0.f, tanHalf = 0.f, width = 0.f, height = 0.f, aspect = 1.f;
};

namespace {
// The rectangle, placed by `m` and seen through the camera, holds the point.
bool Hits(const Matrix4x4& m, const Rect& rect, Vector2 point, const GraphicRaycaster::Projection* camera) {
  const Vector3 corners[4] = {{rect.xMin(), rect.yMin(), 0},
                              {rect.xMin(), rect.yMax(), 0},
                              {rect.xMax(), rect.yMax(), 0},
                              {rect.xMax(), rect.yMin(), 0}};
  Vector2 q[4];
  if (camera) {
    for (int i = 0; i < 4; ++i) {
      Vector3 s = (*camera)(m.MultiplyPoint3x4(corners[i]));
      if (!(s.z > 0)) return false;
      q[i] = Vector2(s);
    }
  } else {
    for (int i = 0; i < 4; ++i) q[i] = Vector2(m.MultiplyPoint3x4(corners[i]));
  }
  // Most graphics are nowhere near the point: their corners all lie on one side of it.
  if ((point.x < q[0].x && point.x < q[1].x && point.x < q[2].x && point.x < q[3].x) ||
      (point.x > q[0].x && point.x > q[1].x && point.x > q[2].x && point.x > q[3].x) ||
      (point.y < q[0].y && point.y < q[1].y && point.y < q[2].y && point.y < q[3].y) ||
      (point.y > q[0].y && point.y > q[1].y && point.y > q[2].y && point.y > q[3].y))
    return false;
  return QuadContains(q, point);
}
}  // namespace

void GraphicRaycaster::SetClipTest(ClipTest test) {
  g_clipTest = test;
}

GraphicRaycaster::ClipTest GraphicRaycaster::GetClipTest() {
  return g_clipTest;
}

Canvas* GraphicRaycaster::OwnCanvas() const {
  for (const auto& c : GetSceneObject().Components())
    if (auto* canvas = ComponentAs<Canvas>(*c)) return canvas;
  return nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
  Canvas* canvas = OwnCanvas();
  return canvas ? canvas->RenderingCamera().Get() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
  Canvas* canvas = OwnCanvas();
  if (!canvas) return INT_MIN;
  Ref<Canvas> root = canvas->RootCanvas();
  if (!root || root->GetRenderMode() != RenderMode::ScreenSpaceOverlay || canvas->RenderingCamera())
    return INT_MIN;
  return canvas->OverrideSorting() || canvas->IsRootCanvas() ? canvas->SortingOrder() : root->SortingOrder();
}

int GraphicRaycaster::RenderOrderPriority() const {
  // Overlays with equal sorting orders fall to the draw-list depth, which holds their order.
  return SortOrderPriority() == INT_MIN ? INT_MIN : 0;
}

void GraphicRaycaster::Visit(Transform& t, int parent, bool top) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  Graphic* graphic = nullptr;
  const auto groupsBegin = static_cast<uint32_t>(_groups.size());
  for (const auto& c : o.Components()) {
    Component* comp = c.get();
    const TypeInfo* type = comp->Class().type;
    if (type == _transformType || type == _rectTransformType) continue;
    if (type == _canvasType) {
      // A nested canvas's graphics are its own raycaster's.
      if (!top && static_cast<Canvas*>(comp)->IsActiveAndEnabled()) {
        _groups.resize(groupsBegin);
        return;
      }
      continue;
    }
    if (type == _groupType) {
      _groups.push_back(static_cast<CanvasGroup*>(comp));
      continue;
    }
    if (!graphic) graphic = ComponentAs<Graphic>(*comp);
  }
  const int self = static_cast<int>(_plan.size());
  _plan.push_back({&t, ComponentAs<RectTransform>(t), graphic, parent, _walkOrder++, groupsBegin,
                   static_cast<uint32_t>(_groups.size())});
  _leads.push_back(graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled());
  for (const auto& child : t.Children())
    if (child->ActiveInHierarchy()) Visit(child->GetTransform(), self, false);
  // Children come after their parent: a step that leads somewhere makes its parent lead too.
  if (_leads[self] && parent >= 0) _leads[parent] = true;
}

void GraphicRaycaster::MakePlan(Canvas& canvas) {
  _plan.clear();
  _groups.clear();
  _leads.clear();
  _walkOrder = 0;
  Visit(canvas.GetTransform(), -1, true);
  // Only the steps that lead to an enabled raycast target stay (their order kept): whatever would
  // change that (an object switched, added, moved elsewhere or destroyed, a graphic made a target
  // or no longer one) moves the stamp.
  std::vector<int>& renumbered = Scratch();
  renumbered.assign(_plan.size(), -1);
  size_t kept = 0;
  for (size_t i = 0; i < _plan.size(); ++i) {
    if (!_leads[i] && i != 0) continue;
    Step step = _plan[i];
    if (step.parent >= 0) step.parent = renumbered[static_cast<size_t>(step.parent)];
    renumbered[i] = static_cast<int>(kept);
    _plan[kept++] = step;
  }
  _plan.resize(kept);
  _planCanvas = &canvas;
  _planStamp = HierarchyStamp::Value();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& resultAppendList) {
  Canvas* canvas = OwnCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  Ref<Camera> cameraRef = canvas->RenderingCamera();
  const Camera* camera = cameraRef.Get();
  Transform& t = canvas->GetTransform();
  auto* rt = ComponentAs<RectTransform>(t);
  const Transform* parent = t.Parent();
  bool blocks = parent ? CanvasGroup::EffectiveBlocksRaycasts(parent->GetSceneObject()) : true;

  if (_planCanvas != canvas || _planStamp != HierarchyStamp::Value()) MakePlan(*canvas);
  _candidates.clear();
  const std::optional<Projection> projection = camera ? std::optional<Projection>(*camera) : std::nullopt;
  const Vector2 point = eventData.position;
  _placed.resize(_plan.size());
  for (size_t i = 0; i < _plan.size(); ++i) {
    const Step& step = _plan[i];
    StepPlace& at = _placed[i];
    if (step.parent < 0) {
      at = {t.LocalToWorldMatrix(), rt ? rt->GetRect() : Rect(), blocks};
    } else {
      const StepPlace& above = _placed[static_cast<size_t>(step.parent)];
      const Transform& st = *step.transform;
      at.matrix = above.matrix.ThenTRS(st.LocalPosition(), st.LocalRotation(), st.LocalScale());
      at.rect = step.rect ? step.rect->RectIn(above.rect) : Rect();
      at.blocks = above.blocks;
    }
    for (uint32_t g = step.groupsBegin; g < step.groupsEnd; ++g) {
      const CanvasGroup* group = _groups[g];
      if (group->IsActiveAndEnabled())
        at.blocks = (group->IgnoreParentGroups() ? true : at.blocks) && group->BlocksRaycasts();
    }
    Graphic* graphic = step.graphic;
    if (graphic && at.blocks && graphic->RaycastTarget() && graphic->IsActiveAndEnabled() &&
        Hits(at.matrix, at.rect, point, projection ? &*projection : nullptr) &&
        !(g_clipTest && g_clipTest(*graphic, point, camera)))
      _candidates.push_back({graphic, graphic->Depth(), step.order});
  }
  // Drawn last first; not yet drawn (-1) after, in reverse hierarchy order.
  std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order > b.order;
  });

  Ref<Canvas> root = canvas->RootCanvas();
  const Canvas& sorting = canvas->OverrideSorting() || !root ? *canvas : *root;
  Ray ray = RectUtil::ScreenPointToRay(camera, eventData.position);
  for (const Candidate& c : _candidates) {
    Transform& gt = c.graphic->GetTransform();
    Vector3 forward = gt.Forward();
    float distance = 0.f;
    Vector3 world{eventData.position.x, eventData.position.y, 0.f};
    if (camera) {
      float denom = Vector3::Dot(forward, ray.direction);
      if (denom == 0.f) continue;
      distance = Vector3::Dot(forward, gt.Position() - ray.origin) / denom;
      if (!(distance >= 0.f)) continue;  // behind the camera (or NaN)
      world = ray.GetPoint(distance);
    }
    RaycastResult r;
    r.gameObject = Ref<SceneObject>(&gt.GetSceneObject());
    r.module = Ref<BaseRaycaster>(this);
    r.distance = distance;
    r.screenPosition = eventData.position;
    r.index = static_cast<float>(resultAppendList.size());
    r.depth = c.depth;
    r.sortingLayer = sorting.SortingLayerID();
    r.sortingOrder = sorting.SortingOrder();
    r.worldPosition = world;
    r.worldNormal = -forward;
    resultAppendList.push_back(std::move(r));
  }
}

}  // namespace Engyn
