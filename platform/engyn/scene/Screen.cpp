/*
 * Keeps the screen's values in one ScreenState per engine, fetched through State() on each call.
 * Safe area and orientation are optional overrides: while unset, the getters derive them from the
 * current size.
 */
#include "platform/engyn/scene/Screen.hpp"

#include <optional>

#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

namespace {
struct ScreenState {
  explicit ScreenState(Engine&) {}
  int width = Screen::DefaultWidth;
  int height = Screen::DefaultHeight;
  float dpi = Screen::DefaultDpi;
  std::optional<Rect> safeArea;
  std::optional<ScreenOrientation> orientation;
  uint32_t version = 1;
};
ScreenState& State() {
  return Engine::Current().Module<ScreenState>();
}
}  // namespace

int Screen::width() {
  return State().width;
}

int Screen::height() {
  return State().height;
}

void Screen::SetResolution(int width, int height) {
  ScreenState& s = State();
  width = width < 1 ? 1 : width;
  height = height < 1 ? 1 : height;
  // Compared after clamping, so asking for 0 x 0 twice moves the version once at most.
  if (s.width == width && s.height == height) return;
  s.width = width;
  s.height = height;
  ++s.version;
}

float Screen::dpi() {
  return State().dpi;
}

void Screen::SetDpi(float dpi) {
  // Leaves the version alone: a cache keyed on Version() does not notice a new dpi.
  State().dpi = dpi;
}

Rect Screen::safeArea() {
  ScreenState& s = State();
  if (s.safeArea) return *s.safeArea;
  return {0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(const Rect& area) {
  ScreenState& s = State();
  s.safeArea = area;
  ++s.version;
}

void Screen::ClearSafeArea() {
  ScreenState& s = State();
  s.safeArea.reset();
  // Moves the version even when no safe area was set.
  ++s.version;
}

ScreenOrientation Screen::orientation() {
  ScreenState& s = State();
  if (s.orientation) return *s.orientation;
  // A square screen counts as portrait; 1920 x 1080 gives LandscapeLeft.
  return s.height >= s.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  ScreenState& s = State();
  s.orientation = orientation;
  ++s.version;
}

void Screen::ClearOrientation() {
  ScreenState& s = State();
  s.orientation.reset();
  ++s.version;
}

uint32_t Screen::Version() {
  return State().version;
}

}  // namespace Engyn
