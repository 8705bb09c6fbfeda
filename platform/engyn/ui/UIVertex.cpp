/*
 * Appends four vertices going round the rectangle, so the first and third are opposite corners; no
 * indices are written.
 */
#include "platform/engyn/ui/UIVertex.hpp"

namespace Engyn {

void AddQuad(std::vector<UIVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
             float v1, const Color& color) {
  out.push_back({{x0, y0}, {u0, v0}, color});
  out.push_back({{x0, y1}, {u0, v1}, color});
  out.push_back({{x1, y1}, {u1, v1}, color});
  out.push_back({{x1, y0}, {u1, v0}, color});
}

}  // namespace Engyn
