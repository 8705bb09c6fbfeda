#pragma once
#include <functional>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// The frame drawn last as a texture, for game code that must not know the drawing host. A host
// that draws registers its capture; without one (headless) the frame is the screen's size in
// the clear colour of the first camera (opaque black with none). Called before this frame's
// drawing it gives the previous frame, so callers wait for the end of the frame.
class ScreenCapture {
 public:
  using Source = std::function<Ref<Texture2D>()>;

  // A new texture each call; never none.
  static Ref<Texture2D> FrameAsTexture();
  // Returns the previous source; an empty one goes back to the headless frame.
  static Source SetSource(Source source);
  static bool HasSource();
};

}  // namespace Engyn
