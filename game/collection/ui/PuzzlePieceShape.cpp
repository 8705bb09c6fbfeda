#include "game/collection/ui/PuzzlePieceShape.hpp"

#include <cmath>
#include <numbers>

#include "platform/engyn/ui/UIVertex.hpp"

namespace {

// How far a side's point at t (0 to 1 along it) leaves the straight line, outwards.
float Profile(int32_t mask, float t) {
  if (mask == 2) return 0.f;
  const float d = t - 0.5f;
  const float half = PuzzlePieceShape::kKnobWidth / 2.f;
  if (std::fabs(d) >= half) return 0.f;
  const float bump =
      PuzzlePieceShape::kKnobHeight * 0.5f * (1.f + std::cos(std::numbers::pi_v<float> * d / half));
  return mask == 1 ? bump : -bump;
}

}  // namespace

std::vector<Engyn::Vector2> PuzzlePieceShape::Outline(const PieceMasks& masks) {
  // Sides in counter-clockwise order: bottom (left to right), right (upwards), top (right to
  // left), left (downwards), each with its outward normal.
  struct Side {
    Engyn::Vector2 from, dir, normal;
    int32_t mask;
  };
  const Side sides[] = {{{-0.5f, -0.5f}, {1.f, 0.f}, {0.f, -1.f}, masks.Bottom},
                        {{0.5f, -0.5f}, {0.f, 1.f}, {1.f, 0.f}, masks.Right},
                        {{0.5f, 0.5f}, {-1.f, 0.f}, {0.f, 1.f}, masks.Top},
                        {{-0.5f, 0.5f}, {0.f, -1.f}, {-1.f, 0.f}, masks.Left}};
  std::vector<Engyn::Vector2> points;
  for (const Side& side : sides) {
    const int steps = side.mask == 2 ? 1 : kSideSteps;
    for (int i = 0; i < steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const float h = Profile(side.mask, t);
      points.push_back({side.from.x + side.dir.x * t + side.normal.x * h,
                        side.from.y + side.dir.y * t + side.normal.y * h});
    }
  }
  return points;
}

void PuzzlePieceShape::SetMasks(const PieceMasks& masks) {
  _masks = masks;
  SetVerticesDirty();
}

void PuzzlePieceShape::SetWindow(int32_t row, int32_t column, float uvWidth, float uvHeight) {
  _row = row;
  _column = column;
  _uvWidth = uvWidth;
  _uvHeight = uvHeight;
  SetVerticesDirty();
}

void PuzzlePieceShape::SetTexture(const Engyn::Ref<Engyn::Texture2D>& texture) {
  _texture = texture;
  SetVerticesDirty();
}

void PuzzlePieceShape::SetRingWidth(float width) {
  _ringWidth = width;
  SetVerticesDirty();
}

void PuzzlePieceShape::OnPopulateMesh(const Engyn::Rect& rect, std::vector<Engyn::UIVertex>& out) {
  // The rectangle spans three cells; the piece sits in the middle one.
  const float cellW = rect.width / 3.f;
  const float cellH = rect.height / 3.f;
  const float cx = rect.x + rect.width / 2.f;
  const float cy = rect.y + rect.height / 2.f;
  const Engyn::Color color = GetColor();
  const auto vertex = [&](Engyn::Vector2 p) {
    Engyn::UIVertex v;
    v.position = {cx + p.x * cellW, cy + p.y * cellH};
    v.uv = {(static_cast<float>(_row) + 0.5f + p.x) * _uvWidth,
            (static_cast<float>(_column) + 0.5f + p.y) * _uvHeight};
    v.color = color;
    out.push_back(v);
  };
  const std::vector<Engyn::Vector2> outline = Outline(_masks);
  const size_t n = outline.size();
  // Quads, so the picture draws on every backend: a fan of triangles from the centre (the cut is
  // star-shaped around it), each a quad with its last corner repeated, or the ring's strips.
  if (_ringWidth <= 0.f) {
    for (size_t i = 0; i < n; ++i) {
      const Engyn::Vector2 next = outline[(i + 1) % n];
      vertex({0.f, 0.f});
      vertex(outline[i]);
      vertex(next);
      vertex(next);
    }
    return;
  }
  const auto inner = [this](Engyn::Vector2 p) {
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    const float k = length > _ringWidth ? (length - _ringWidth) / length : 0.f;
    return Engyn::Vector2{p.x * k, p.y * k};
  };
  for (size_t i = 0; i < n; ++i) {
    const Engyn::Vector2 next = outline[(i + 1) % n];
    vertex(inner(outline[i]));
    vertex(outline[i]);
    vertex(next);
    vertex(inner(next));
  }
}
