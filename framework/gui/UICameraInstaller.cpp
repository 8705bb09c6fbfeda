/*
 * Creates the UI camera object on first use and wraps its Camera component in a UICameraHandler on
 * request. Initialize resolves that handler and discards it, so the camera is made, or a missing
 * template shows, at start-up.
 */
#include "framework/gui/UICameraInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/gui/UICameraHandler.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::UIComponents {

void UICameraInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // The binding's function holds this pointer, so the installer lives at least as long as the
  // function that needs its settings and camera object.
  std::shared_ptr<UICameraInstaller> self = AsService<UICameraInstaller>();
  container.Bind<GUIControl::UICameraHandler>().ToMethod([self](Dependency::IResolutionContainer&) {
    return std::make_shared<GUIControl::UICameraHandler>(
        self->CameraGameObject()->GetComponent<Engyn::Camera>());
  });
}

void UICameraInstaller::Initialize(Dependency::IResolutionContainer& container) {
  container.Resolve<GUIControl::UICameraHandler>();
}

Engyn::Ref<Engyn::SceneObject> UICameraInstaller::CameraGameObject() {
  // Later calls return the same object, so even several handlers would share one camera.
  if (_cameraGameObject) return _cameraGameObject;
  if (!Settings.UICameraPrefab) throw Engyn::MissingReferenceError(MissingPrefabText);
  _cameraGameObject = Engyn::Instantiate(Settings.UICameraPrefab);
  Engyn::KeepAcrossSceneLoads(_cameraGameObject);
  return _cameraGameObject;
}

}  // namespace Lanternfold::UIComponents
