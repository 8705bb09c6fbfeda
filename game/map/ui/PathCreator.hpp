#pragma once
#include <functional>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class PathPointData;
namespace Engyn {
class UILine;
}

// The path of a map cell, drawn as one curved line through its points; the cells' lines meet
// half-way between cells through the connection points.
class PathCreator : public Engyn::Behaviour {
  ENGYN_TYPE(PathCreator, (Engyn::Behaviour))
 public:
  using Transform = std::function<Engyn::Vector3(const Engyn::Vector3&)>;
  static constexpr float kLineWidth = 3.f;
  static constexpr float kGrowthSeconds = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_spline", _spline);
  }

  void SetColors(const Engyn::Color& pathColor);
  void Clear();
  // The point (and its handles) through `transform`; its type rides in the line point's angle.
  void AddPoint(const PathPointData& data, const Transform& transform);
  void AddPrevConnectionPoint(const Engyn::Vector3& position);
  void AddNextConnectionPoint(const Engyn::Vector3& position);
  // Draws the line from nothing to whole over a second of unscaled time, restarting a running one.
  void PlayGrowthAnim();

  const Engyn::Ref<Engyn::UILine>& Spline() const { return _spline; }

 private:
  static Engyn::Routine Grow(Engyn::Ref<PathCreator> self);

  Engyn::Ref<Engyn::UILine> _spline;
  Engyn::Routine _growth;
  bool _growing = false;
};
