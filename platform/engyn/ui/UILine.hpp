#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

// A polyline on a canvas, drawn as one triangle strip (a triangle-list draw item). Points are
// positions in the line's own rectangle space; a segment is a cubic Bezier when either end has
// a handle towards the other (the missing handle is its own end point), otherwise straight.
// Widths are interpolated along the line, joints mitred up to twice the width and bevelled
// beyond. Points with a position that is not finite are skipped, coincident samples merged,
// and pieces whose both ends have no width make no triangles, so bad points never give NaN
// vertices and the rest of the line still draws.
class UILine final : public Graphic {
  ENGYN_TYPE(UILine, (Graphic))
 public:
  static constexpr int DefaultSegmentSteps = 16;
  static constexpr int MaxSegmentSteps = 64;

  struct Point {
    Vector2 position;
    bool hasPrevCurve = false;
    Vector2 prevCurvePosition;
    bool hasNextCurve = false;
    Vector2 nextCurvePosition;
    float width = 1.f;
    float angle = 0.f;

    template <class V>
    void Fields(V& v) {
      v("position", position);
      v("hasPrevCurve", hasPrevCurve);
      v("prevCurvePosition", prevCurvePosition);
      v("hasNextCurve", hasNextCurve);
      v("nextCurvePosition", nextCurvePosition);
      v("width", width);
      v("angle", angle);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("points", _points);
    v("lineWidth", _lineWidth);
    v("visibleRatio", _visibleRatio);
    v("segmentSteps", _segmentSteps);
  }

  const std::vector<Point>& Points() const { return _points; }
  void SetPoints(std::vector<Point> points);
  void AddPoint(const Point& p);
  // `index` is clamped to 0..count.
  void InsertPoint(int index, const Point& p);
  void ClearPoints();

  const Engyn::Color& LineColor() const { return GetColor(); }
  void SetLineColor(const Engyn::Color& c) { SetColor(c); }
  // Multiplies every point's width.
  float LineWidth() const { return _lineWidth; }
  void SetLineWidth(float width);
  // The share of the arc length drawn from the first point, clamped to 0..1.
  float VisibleRatio() const { return _visibleRatio; }
  void SetVisibleRatio(float ratio);
  // Samples per curved segment, clamped to 1..MaxSegmentSteps.
  int SegmentSteps() const { return _segmentSteps; }
  void SetSegmentSteps(int steps);

  // Builds the strip for the current points into `vertices` (line space) and `indices` (a
  // triangle list into them); what the canvas pass draws. Public for tests and benchmarks.
  void BuildGeometry(std::vector<UIVertex>& vertices, std::vector<uint32_t>& indices) const;

  std::span<const uint32_t> MeshIndices() const override { return _indices; }

 protected:
  void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) override;

 private:
  std::vector<Point> _points;
  float _lineWidth = 1.f;
  float _visibleRatio = 1.f;
  int _segmentSteps = DefaultSegmentSteps;
  std::vector<uint32_t> _indices;
  // What the last strip was built from, and the strip: a path set again point by point to the
  // same points (a list cell bound again) keeps it instead of sampling the curves anew.
  struct Built {
    std::vector<Point> points;
    float lineWidth = 0.f, visibleRatio = 0.f;
    int segmentSteps = 0;
    Engyn::Color color;
    std::vector<UIVertex> vertices;
    bool valid = false;
  } _built;
};

}  // namespace Engyn
