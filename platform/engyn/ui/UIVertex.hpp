#pragma once
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {

// A corner of a graphic's quad in its rectangle's local space.
struct UIVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

// Appends a quad: corners bottom-left, top-left, top-right, bottom-right of `rect`, with the
// matching corners of `uv`.
void AddQuad(std::vector<UIVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
             float v1, const Color& color);

}  // namespace Engyn
