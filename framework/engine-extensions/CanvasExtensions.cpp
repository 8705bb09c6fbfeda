#include "framework/engine-extensions/CanvasExtensions.hpp"

namespace Lanternfold::Base {

Engyn::Ref<Engyn::Camera> CanvasExtensions::GetCamera(const Engyn::Canvas& canvas) {
  switch (canvas.GetRenderMode()) {
    case Engyn::RenderMode::ScreenSpaceOverlay:
      return {};
    case Engyn::RenderMode::ScreenSpaceCamera:
      if (canvas.WorldCamera()) return canvas.WorldCamera();
      return Engyn::Camera::Main();
    case Engyn::RenderMode::WorldSpace:
      return Engyn::Camera::Main();
  }
  return {};
}

}  // namespace Lanternfold::Base
