#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {
class HeadlessHost;
class RectTransform;
class SceneObject;
}  // namespace Engyn

namespace Engyn::testkit {

// The loaded scenes as text, one object per line, indented by depth: name, "[inactive]",
// the screen rectangle of RectTransforms under a canvas (or the local one elsewhere), the
// components, "#n" for a graphic drawn at place n and a label's laid-out lines in quotes; then the draw list
// in order.
std::string Dump();

// The parsed texts (tags removed) of the labels in the draw list, in draw order.
std::vector<std::string> VisibleTexts();

// The screen point of the rectangle's centre, through the camera of its canvas (world x, y
// for an overlay or without a canvas).
Vector2 ScreenPointOf(const RectTransform& rect);

// Finger 0 pressed and released (over two frames) at the centre of the active object at the
// global path; throws ArgumentError when there is none or it has no rectangle.
void Tap(HeadlessHost& host, std::string_view path);
// Finger 0 pressed at the object's centre, moved to the screen point over `frames` frames, then
// released.
void Drag(HeadlessHost& host, std::string_view path, Vector2 to, int frames);

// Active, not faded out, its centre on screen and inside every mask above it, and the topmost
// raycast target there is the object or one of its children.
bool IsVisible(const SceneObject& object);

}  // namespace Engyn::testkit
