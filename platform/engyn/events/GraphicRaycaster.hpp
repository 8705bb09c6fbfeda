#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/core/Matrix4x4.hpp"
#include "platform/engyn/core/Rect.hpp"

#include "platform/engyn/events/BaseRaycaster.hpp"

namespace Engyn {

class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Hits the graphics of the canvas on its object: raycast targets that are active and enabled,
// contain the point (seen through the canvas's camera), are not clipped, and are not under a
// canvas group that blocks no raycasts. A nested canvas needs a raycaster of its own. Results
// go from the graphic drawn last to the one drawn first. The walk of the canvas is kept as a plan
// (the objects that lead to an enabled raycast target, in hierarchy order) until the hierarchy's
// stamp moves; each cast places them anew, so a scroll costs no walk.
class GraphicRaycaster final : public BaseRaycaster {
  ENGYN_TYPE(GraphicRaycaster, (BaseRaycaster))
 public:
  // True when the graphic is clipped away at the screen point (masks plug in here).
  using ClipTest = bool (*)(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera);
  static void SetClipTest(ClipTest test);
  static ClipTest GetClipTest();

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  Camera* EventCamera() const override;
  // Screen overlays: the canvas's sorting order; others: the lowest.
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;

  // The canvas's camera as the walk projects with it.
  struct Projection;

 private:
  struct Candidate {
    Graphic* graphic;
    int depth;
    int order;  // hierarchy order within this canvas
  };
  // One object of the plan: an enabled raycast target's, or an object above one.
  struct Step {
    Transform* transform;
    RectTransform* rect;              // the transform as a RectTransform, or null
    Graphic* graphic;                 // the object's first graphic, or null
    int parent;                       // the step of its parent, -1 for the canvas's own object
    int order;                        // hierarchy order within this canvas
    uint32_t groupsBegin, groupsEnd;  // its canvas groups in _groups, in component order
  };
  // Where a step's object is this cast.
  struct StepPlace {
    Matrix4x4 matrix;
    Rect rect;
    bool blocks;
  };
  void MakePlan(Canvas& canvas);
  void Visit(Transform& t, int parent, bool top);
  Canvas* OwnCanvas() const;

  std::vector<Candidate> _candidates;
  std::vector<Step> _plan;
  std::vector<CanvasGroup*> _groups;
  std::vector<StepPlace> _placed;
  std::vector<bool> _leads;  // while planning: the step leads to an enabled raycast target
  const Canvas* _planCanvas = nullptr;
  uint64_t _planStamp = 0;
  int _walkOrder = 0;
};

}  // namespace Engyn
