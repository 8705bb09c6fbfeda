#pragma once
#include <vector>

#include "platform/engyn/events/BaseRaycaster.hpp"

namespace Engyn {

class Canvas;
class Graphic;
class Transform;
struct Matrix4x4;
struct Rect;

// Hits the graphics of the canvas on its object: raycast targets that are active and enabled,
// contain the point (seen through the canvas's camera), are not clipped, and are not under a
// canvas group that blocks no raycasts. A nested canvas needs a raycaster of its own. Results
// go from the graphic drawn last to the one drawn first.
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
  void Walk(Transform& t, const Matrix4x4& m, const Rect& rect, bool blocks, bool top, Vector2 point,
            const Camera* camera, const Projection* projection);
  Canvas* OwnCanvas() const;

  std::vector<Candidate> _candidates;
  int _walkOrder = 0;
};

}  // namespace Engyn
