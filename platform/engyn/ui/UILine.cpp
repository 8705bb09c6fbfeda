/*
 * Turns points with optional curve handles into a strip of triangles: it samples the centre line,
 * cuts it by arc length at the visible ratio and offsets each remaining sample to both sides. The
 * setters store values and mark the vertices dirty; the work happens in OnPopulateMesh, which
 * reuses the last vertices while the inputs are unchanged. The kept vertices and `_indices` come
 * from the same build and must stay a pair.
 */
#include "platform/engyn/ui/UILine.hpp"

#include <algorithm>
#include <cmath>

namespace Engyn {

namespace {

// A point of the centre line with the full width there, line width already multiplied in.
struct Sample {
  Vector2 p;
  float w;
};

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Negative, infinite and NaN widths become 0, which tapers the line to nothing at that point.
float UsableWidth(float w) {
  return std::isfinite(w) && w > 0.f ? w : 0.f;
}

// Cubic curve from a (t = 0) to b (t = 1); at t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
Vector2 Bezier(Vector2 a, Vector2 c1, Vector2 c2, Vector2 b, float t) {
  const float u = 1.f - t;
  return a * (u * u * u) + c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + b * (t * t * t);
}

// Samples closer than this are one sample: a zero-length piece has no direction.
constexpr float MergeDistance = 1e-4f;

// Exactly equal (Vector2's == forgives small differences, and a moved point must build anew).
bool Same(Vector2 a, Vector2 b) {
  return a.x == b.x && a.y == b.y;
}
// A NaN differs from itself, so a list holding one never matches and is built anew.
bool SamePoints(const std::vector<UILine::Point>& a, const std::vector<UILine::Point>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(), [](const UILine::Point& x, const UILine::Point& y) {
        return Same(x.position, y.position) && x.hasPrevCurve == y.hasPrevCurve &&
               Same(x.prevCurvePosition, y.prevCurvePosition) && x.hasNextCurve == y.hasNextCurve &&
               Same(x.nextCurvePosition, y.nextCurvePosition) && x.width == y.width && x.angle == y.angle;
      });
}

// Compares with the last sample kept, so a run of tiny steps still yields a sample once it has
// moved far enough. A dropped sample's width is lost with it.
void Append(std::vector<Sample>& out, Sample s) {
  if (!Finite(s.p)) return;
  if (!out.empty() && Vector2::Distance(out.back().p, s.p) <= MergeDistance) return;
  out.push_back(s);
}

}  // namespace

void UILine::SetPoints(std::vector<Point> points) {
  _points = std::move(points);
  SetVerticesDirty();
}

void UILine::AddPoint(const Point& p) {
  _points.push_back(p);
  SetVerticesDirty();
}

void UILine::InsertPoint(int index, const Point& p) {
  // Out-of-range indices go to the nearest end: with three points, -2 inserts at the front and 7
  // appends.
  const auto at = static_cast<ptrdiff_t>(std::clamp(index, 0, static_cast<int>(_points.size())));
  _points.insert(_points.begin() + at, p);
  SetVerticesDirty();
}

void UILine::ClearPoints() {
  if (_points.empty()) return;
  _points.clear();
  SetVerticesDirty();
}

void UILine::SetLineWidth(float width) {
  if (width == _lineWidth) return;
  _lineWidth = width;
  SetVerticesDirty();
}

void UILine::SetVisibleRatio(float ratio) {
  // NaN is tested first because clamp would let it through; it shows the whole line.
  const float r = std::isnan(ratio) ? 1.f : std::clamp(ratio, 0.f, 1.f);
  if (r == _visibleRatio) return;
  _visibleRatio = r;
  SetVerticesDirty();
}

void UILine::SetSegmentSteps(int steps) {
  // At least 1, as the curve parameter is divided by it.
  const int s = std::clamp(steps, 1, MaxSegmentSteps);
  if (s == _segmentSteps) return;
  _segmentSteps = s;
  SetVerticesDirty();
}

// Emits vertices in pairs, left then right, with u running from 0 to 1 along the visible part and
// v from 0 to 1 across. Both outputs are cleared first, so an early return leaves an empty mesh.
void UILine::BuildGeometry(std::vector<UIVertex>& vertices, std::vector<uint32_t>& indices) const {
  vertices.clear();
  indices.clear();
  const float scale = UsableWidth(_lineWidth);
  const float ratio = std::isnan(_visibleRatio) ? 1.f : std::clamp(_visibleRatio, 0.f, 1.f);
  if (scale <= 0.f || ratio <= 0.f) return;
  const int steps = std::clamp(_segmentSteps, 1, MaxSegmentSteps);

  // Scratch of the build, kept between builds: a line rebuilt every frame (a trail) allocates
  // nothing once its buffers have grown.
  thread_local std::vector<const Point*> points;
  thread_local std::vector<Sample> samples;
  thread_local std::vector<float> along;
  thread_local std::vector<Vector2> normals;
  thread_local std::vector<float> pairWidth;
  // These pointers lead into `_points` and hold only for this build, so the list must be emptied
  // before reuse.
  points.clear();
  samples.clear();
  pairWidth.clear();

  // The centre line as samples.
  points.reserve(_points.size());
  // A point without a finite position is skipped and its neighbours are joined directly.
  for (const Point& p : _points)
    if (Finite(p.position)) points.push_back(&p);
  samples.reserve(points.size() * static_cast<size_t>(steps));
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& b = *points[i];
    const float wb = UsableWidth(b.width) * scale;
    if (i == 0) {
      Append(samples, {b.position, wb});
      continue;
    }
    const Point& a = *points[i - 1];
    const float wa = UsableWidth(a.width) * scale;
    const bool next = a.hasNextCurve && Finite(a.nextCurvePosition);
    const bool prev = b.hasPrevCurve && Finite(b.prevCurvePosition);
    // Without a handle on either side the piece is straight and needs only its end point.
    if (!next && !prev) {
      Append(samples, {b.position, wb});
      continue;
    }
    // A missing handle falls back to the end point on its own side.
    const Vector2 c1 = next ? a.nextCurvePosition : a.position;
    const Vector2 c2 = prev ? b.prevCurvePosition : b.position;
    // Starts at 1 because the previous piece already added point a.
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      Append(samples, {Bezier(a.position, c1, c2, b.position, t), wa + (wb - wa) * t});
    }
  }
  if (samples.size() < 2) return;

  // Cut by arc length, the last sample interpolated.
  along.assign(samples.size(), 0.f);
  for (size_t i = 1; i < samples.size(); ++i)
    along[i] = along[i - 1] + Vector2::Distance(samples[i - 1].p, samples[i].p);
  const float visible = along.back() * ratio;
  if (!(visible > 0.f) || !std::isfinite(visible)) return;
  if (ratio < 1.f) {
    size_t i = 1;
    while (i < samples.size() && along[i] < visible) ++i;
    if (i < samples.size()) {
      // Here along[i - 1] < visible <= along[i], so the divisor is not zero. For lengths 0, 10, 30
      // and ratio 0.5, visible is 15, i is 2 and t is 5 / 20 = 0.25.
      const float t = (visible - along[i - 1]) / (along[i] - along[i - 1]);
      const Sample end{Vector2::LerpUnclamped(samples[i - 1].p, samples[i].p, t),
                       samples[i - 1].w + (samples[i].w - samples[i - 1].w) * t};
      samples.resize(i);
      along.resize(i);
      // An end this close to the last sample would make a piece without direction, so that sample
      // only takes over the width.
      if (Vector2::Distance(samples.back().p, end.p) > MergeDistance) {
        samples.push_back(end);
        along.push_back(visible);
      } else {
        samples.back().w = end.w;
      }
    }
    if (samples.size() < 2) return;
  }

  // Left normals of the pieces between samples.
  normals.resize(samples.size() - 1);
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const Vector2 d = (samples[i + 1].p - samples[i].p).Normalized();
    normals[i] = {-d.y, d.x};
  }
  const Engyn::Color color = GetColor();
  const float length = along.back();
  auto pair = [&](Vector2 p, Vector2 offset, float width, float u) {
    vertices.push_back({p + offset, {u, 0.f}, color});
    vertices.push_back({p - offset, {u, 1.f}, color});
    pairWidth.push_back(width);
  };
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    const float half = s.w * 0.5f;
    const float u = along[i] / length;
    // An end has one neighbouring piece and uses that piece's normal.
    if (i == 0 || i + 1 == samples.size()) {
      pair(s.p, normals[i == 0 ? 0 : i - 1] * half, s.w, u);
      continue;
    }
    const Vector2 n0 = normals[i - 1], n1 = normals[i];
    const Vector2 sum = n0 + n1;
    const float m = sum.Magnitude();
    // The cosine of half the turn. When the line doubles back the normals cancel, and 0 selects
    // the split joint below.
    const float cosHalf = m > 1e-6f ? Vector2::Dot(sum / m, n0) : 0.f;
    if (cosHalf >= 0.5f) {  // a mitre at most twice as long as the width
      // Dividing by the cosine keeps both edges parallel to their pieces: a right-angle turn at
      // width 10 offsets by 5 / 0.707, about 7.07.
      pair(s.p, sum / m * (half / cosHalf), s.w, u);
    } else {
      // Sharper turns, beyond 120 degrees, get one pair per piece at the same point. Pairs then
      // outnumber samples, which is why widths are recorded per pair.
      pair(s.p, n0 * half, s.w, u);
      pair(s.p, n1 * half, s.w, u);
    }
  }
  for (uint32_t k = 0; k + 1 < pairWidth.size(); ++k) {
    // A stretch with no width at both ends gets no triangles.
    if (pairWidth[k] <= 0.f && pairWidth[k + 1] <= 0.f) continue;
    const uint32_t l0 = 2 * k, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    indices.insert(indices.end(), {l0, r0, l1, r0, r1, l1});
  }
  if (indices.empty()) vertices.clear();
}

void UILine::OnPopulateMesh(const Rect&, std::vector<UIVertex>& out) {
  const Engyn::Color color = GetColor();
  // Every input of BuildGeometry must be compared here, or a change to it would keep showing the
  // old mesh.
  if (_built.valid && _built.lineWidth == _lineWidth && _built.visibleRatio == _visibleRatio &&
      _built.segmentSteps == _segmentSteps && _built.color == color && SamePoints(_built.points, _points)) {
    out = _built.vertices;  // the indices are still the strip's
    return;
  }
  BuildGeometry(out, _indices);
  _built.points = _points;
  _built.lineWidth = _lineWidth;
  _built.visibleRatio = _visibleRatio;
  _built.segmentSteps = _segmentSteps;
  _built.color = color;
  _built.vertices = out;
  _built.valid = true;
}

}  // namespace Engyn
