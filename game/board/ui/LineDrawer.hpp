#pragma once
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The line through the wheel's selected letters: one straight segment per letter, the last
// one following the pointer.
class LineDrawer : public Engyn::Behaviour {
  ENGYN_TYPE(LineDrawer, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_lineTemplate", _lineTemplate);
    v("BaseColor", BaseColor);
    v("LineWidth", LineWidth);
  }

  // Ends the current segment at the world point and starts a new one there.
  void AddPoint(const Engyn::Vector3& point);
  void RemoveLastPoint();
  // Moves the loose end to the world point.
  void UpdateInput(const Engyn::Vector3& point);
  void Clear();
  // Places the segment from a to b (world points): at a, turned towards b, as tall as the gap.
  void SetupSegment(Engyn::RectTransform& segment, const Engyn::Vector3& a, const Engyn::Vector3& b) const;

  const std::vector<Engyn::Ref<Engyn::RectTransform>>& Lines() const { return _lines; }

  // Tint of new segments.
  Engyn::Color BaseColor = Engyn::Color::white();
  // The line's width in pixels of the reference canvas (1080 wide).
  float LineWidth = 18.f;
  // That width in this drawer's own units.
  float LocalWidth() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Segment {
    Engyn::Ref<Engyn::RectTransform> rect;
    Engyn::Vector3 start;
  };

  Engyn::Ref<Engyn::RectTransform> _lineTemplate;
  // The stack of segments, the current one last; `_lines` mirrors the rectangles.
  std::vector<Segment> _segments;
  std::vector<Engyn::Ref<Engyn::RectTransform>> _lines;
};
