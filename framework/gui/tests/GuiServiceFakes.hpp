/*
 * Supplies fake services for GUI tests and the means to install them. A test fills in the fields
 * of a GuiFakesInstaller and passes it to InstallServices, after which code that resolves from the
 * global services gets those same objects.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UICameraHandler.hpp"
#include "framework/input/IGestureDetector.hpp"
#include "framework/network/FakeConnectivityWatcher.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GUIControl::Tests {

class FakeGestureDetector : public Engyn::Object, public GestureDetector::IGestureDetector {
 public:
  // Hands out the member by reference, so a test can raise the event that the code under test
  // subscribed to.
  Engyn::Event<Engyn::Vector2, Engyn::Vector2>& OnPinchStart() override { return _start; }
  Engyn::Event<Engyn::Vector2, Engyn::Vector2>& OnPinch() override { return _pinch; }
  Engyn::Event<>& OnPinchEnd() override { return _end; }

 private:
  Engyn::Event<Engyn::Vector2, Engyn::Vector2> _start, _pinch;
  Engyn::Event<> _end;
};

// Binds whichever of the fakes a test sets; the rest stay unbound.
class GuiFakesInstaller final : public Dependency::Installer {
  ENGYN_TYPE(GuiFakesInstaller, (Dependency::Installer))
 public:
  // Null means not bound. The fields must be set before installation, since InstallBindings reads
  // them once per run.
  std::shared_ptr<UICameraHandler> CameraHandler;
  std::shared_ptr<FakeGestureDetector> Gestures;
  std::shared_ptr<Connectivity::FakeConnectivityWatcher> Watcher;

  void InstallBindings(Dependency::IBindingContainer& c) override {
    if (CameraHandler) c.Bind<UICameraHandler>().ToInstance(CameraHandler);
    // Converted to the interface pointer explicitly, so the instance has the type of its binding;
    // ownership stays shared with the test.
    if (Gestures)
      c.Bind<GestureDetector::IGestureDetector>().ToInstance(
          std::shared_ptr<GestureDetector::IGestureDetector>(Gestures));
    if (Watcher)
      c.Bind<Connectivity::IConnectivityWatcher>().ToInstance(
          std::shared_ptr<Connectivity::IConnectivityWatcher>(Watcher));
  }
};

// Installs the installers on the services root of the running engine.
inline void InstallServices(const std::vector<Engyn::Ref<Dependency::Installer>>& installers) {
  // Needs a running engine. All bindings go in before Initialize, so installers can rely on each
  // other whatever their order in the list.
  auto services = Dependency::Services::Instance();
  services->Install(std::span<const Engyn::Ref<Dependency::Installer>>(installers));
  services->Initialize();
}

inline Engyn::Ref<GuiFakesInstaller> MakeFakesInstaller() {
  return Engyn::ScriptableObject::Create<GuiFakesInstaller>();
}

}  // namespace Lanternfold::GUIControl::Tests
