#include "platform/engyn/scene/Screen.hpp"

#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

namespace {
struct ScreenState {
  explicit ScreenState(Engine&) {}
  int width = Screen::DefaultWidth;
  int height = Screen::DefaultHeight;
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
  s.width = width < 1 ? 1 : width;
  s.height = height < 1 ? 1 : height;
}

}  // namespace Engyn
