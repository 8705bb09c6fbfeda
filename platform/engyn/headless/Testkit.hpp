#pragma once
#include <string>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {
class RectTransform;
}

namespace Engyn::testkit {

// The loaded scenes as text, one object per line, indented by depth: name, "[inactive]",
// the screen rectangle of RectTransforms under a canvas (or the local one elsewhere), the
// components, "#n" for a graphic drawn at place n and a label's laid-out lines in quotes; then the draw list in order.
std::string Dump();

// The parsed texts (tags removed) of the labels in the draw list, in draw order.
std::vector<std::string> VisibleTexts();

// The screen point of the rectangle's centre, through the camera of its canvas (world x, y
// for an overlay or without a canvas).
Vector2 ScreenPointOf(const RectTransform& rect);

}  // namespace Engyn::testkit
