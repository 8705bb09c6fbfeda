/*
 * Supplies a picture of the screen, from the registered source if it delivers one and otherwise as
 * a plain filled texture. The source is a single process-wide value.
 */
#include "platform/engyn/assets/ScreenCapture.hpp"

#include <utility>
#include <vector>

#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Engyn {

namespace {
ScreenCapture::Source& CurrentSource() {
  static ScreenCapture::Source source;
  return source;
}
}  // namespace

Ref<Texture2D> ScreenCapture::FrameAsTexture() {
  // A source may also return none, for which the filled frame below stands in.
  if (const Source& source = CurrentSource())
    if (Ref<Texture2D> frame = source()) return frame;
  const int w = Screen::width(), h = Screen::height();
  Color32 fill(0, 0, 0, 255);
  std::vector<Ref<Camera>> cameras = Camera::AllCameras();
  if (!cameras.empty()) {
    // A frame has no transparency: the clear colour as the screen shows it.
    Color c = cameras.front()->BackgroundColor();
    c.a = 1.f;
    fill = Color32(c);
  }
  Ref<Texture2D> frame = Texture2D::Create(w, h, "Screen shot");
  // Counted from the texture rather than from w and h, so the pixels fit the size it really has.
  frame->SetPixels32(
      std::vector<Color32>(static_cast<size_t>(frame->Width()) * static_cast<size_t>(frame->Height()), fill));
  return frame;
}

ScreenCapture::Source ScreenCapture::SetSource(Source source) {
  return std::exchange(CurrentSource(), std::move(source));
}

bool ScreenCapture::HasSource() {
  return static_cast<bool>(CurrentSource());
}

}  // namespace Engyn
