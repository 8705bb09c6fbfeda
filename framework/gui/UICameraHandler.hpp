#pragma once
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Hands out the one UI camera (made by UICameraInstaller) to the layers controller.
class UICameraHandler : public Engyn::Object {
 public:
  UICameraHandler() = default;
  explicit UICameraHandler(Engyn::Ref<Engyn::Camera> camera) : CameraComponent(std::move(camera)) {}

  Engyn::Ref<Engyn::Camera> CameraComponent;
};

}  // namespace Lanternfold::GUIControl
