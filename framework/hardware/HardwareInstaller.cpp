/*
 * Chooses which implementation answers for each hardware interface and passes the installer's
 * settings to those that need them. InstallBindings binds the storage analyzer first, the same on
 * every platform, then takes one of three branches by the engine's runtime platform. Some bindings
 * call back into the Create and Setup methods here, through a shared pointer to the installer that
 * the lambdas hold. RegisterHardwareTypes is a separate step that makes the types known by name
 * and binds nothing.
 */
#include "framework/hardware/HardwareInstaller.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/AndroidAppInfo.hpp"
#include "framework/hardware/AndroidDeviceInfo.hpp"
#include "framework/hardware/AndroidMemoryInfo.hpp"
#include "framework/hardware/AndroidNativeUtils.hpp"
#include "framework/hardware/AndroidNetworkInfo.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/EngynDeviceInfo.hpp"
#include "framework/hardware/EngynMemoryInfo.hpp"
#include "framework/hardware/EngynNativeUtils.hpp"
#include "framework/hardware/EngynNetworkInfo.hpp"
#include "framework/hardware/EngynStorageInfo.hpp"
#include "framework/hardware/IosAppInfo.hpp"
#include "framework/hardware/IosDeviceInfo.hpp"
#include "framework/hardware/IosNetworkInfo.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Hardware {

namespace {
// Used by both registrations in RegisterHardwareTypes, so the installer's reflected type and the
// module's type list carry the same name.
constexpr const char* kModule = "Orlath.Hardware";
}

// Must go on making a StorageAnalyzer or a class derived from it: the binding in InstallBindings
// casts the result back without a check.
std::shared_ptr<IStorageAnalyzer> HardwareInstaller::CreateStorageAnalyzer(
    Dependency::IResolutionContainer&) const {
  return std::make_shared<StorageAnalyzer>(Settings.StorageAnalyzer);
}

// The IosAppInfo constructor already asks the native plug-in, so this call fails off iOS;
// InstallBindings uses it in the iOS branch only.
std::shared_ptr<IosAppInfo> HardwareInstaller::CreateIosAppInfo(Dependency::IResolutionContainer&) const {
  return std::make_shared<IosAppInfo>(Settings.IosAppStoreId);
}

// Each setting is tested on its own: with StoreId empty and AppShortVersion "1.2", only the
// version name is replaced.
void HardwareInstaller::SetupEngynAppInfo(Dependency::IResolutionContainer&, EngynAppInfo& appInfo) const {
  if (!Settings.StoreId.empty()) appInfo.SetStoreId(Settings.StoreId);
  if (!Settings.AppShortVersion.empty()) appInfo.SetShortVersion(Settings.AppShortVersion);
}

void HardwareInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  using Dependency::IResolutionContainer;
  // The lambdas capture this shared pointer instead of a bare this, so the installer and its
  // Settings live as long as any binding that uses them. The installer must itself be owned by a
  // shared_ptr before this call.
  auto self = std::dynamic_pointer_cast<HardwareInstaller>(shared_from_this());
  container.Bind<IStorageAnalyzer>().ToMethod<StorageAnalyzer>([self](IResolutionContainer& c) {
    return std::static_pointer_cast<StorageAnalyzer>(self->CreateStorageAnalyzer(c));
  });
  if (Engyn::App::Current().Platform() == Engyn::RuntimePlatform::Android) {
    container.Bind<INativeUtils>().ToSingle<AndroidNativeUtils>();
    container.Bind<IDeviceInfo>().ToSingle<AndroidDeviceInfo>();
    container.Bind<IMemoryInfo>().ToSingle<AndroidMemoryInfo>();
    container.Bind<IStorageInfo>().ToSingle<AndroidStorageInfo>();
    container.Bind<IAppInfo>().ToSingle<AndroidAppInfo>();
    container.Bind<INetworkInfo>().ToSingle<AndroidNetworkInfo>();
    // Without this return the engine's variants at the end would be bound to the same interfaces
    // as well.
    return;
  }
  if (Engyn::App::Current().Platform() == Engyn::RuntimePlatform::IPhonePlayer) {
    // The native plug-in's facts; the utilities have no iOS variant of their own.
    container.Bind<INativeUtils>().ToSingle<EngynNativeUtils>();
    container.Bind<IDeviceInfo>().ToSingle<IosDeviceInfo>();
    container.Bind<IMemoryInfo>().ToSingle<IosMemoryInfo>();
    container.Bind<IStorageInfo>().ToSingle<IosStorageInfo>();
    // The constructor needs the store id from the settings, hence a method here where the
    // neighbours use a plain ToSingle.
    container.Bind<IAppInfo>().ToMethod<IosAppInfo>(
        [self](IResolutionContainer& c) { return self->CreateIosAppInfo(c); });
    container.Bind<INetworkInfo>().ToSingle<IosNetworkInfo>();
    return;
  }
  container.Bind<INativeUtils>().ToSingle<EngynNativeUtils>();
  // The engine's device facts get their companions through setters. The lambda resolves them from
  // the container it is handed, not while binding, so it can name interfaces that are bound only
  // further down.
  container.Bind<IDeviceInfo>().ToSingle<EngynDeviceInfo>([](IResolutionContainer& c, const auto& device) {
    device->SetMemoryInfo(c.Resolve<IMemoryInfo>());
    device->SetStorageInfo(c.Resolve<IStorageInfo>());
    device->SetAppInfo(c.Resolve<IAppInfo>());
    device->SetNetworkInfo(c.Resolve<INetworkInfo>());
  });
  container.Bind<IMemoryInfo>().ToSingle<EngynMemoryInfo>();
  container.Bind<IStorageInfo>().ToSingle<EngynStorageInfo>();
  container.Bind<IAppInfo>().ToSingle<EngynAppInfo>(
      [self](IResolutionContainer& c, const auto& info) { self->SetupEngynAppInfo(c, *info); });
  container.Bind<INetworkInfo>().ToSingle<EngynNetworkInfo>();
}

void RegisterHardwareTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<HardwareInstaller>(registry, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<IDeviceInfo>()
      .Add<IMemoryInfo>()
      .Add<IStorageInfo>()
      .Add<IAppInfo>()
      .Add<INetworkInfo>()
      .Add<INativeUtils>()
      .Add<IStorageAnalyzer>()
      .Add<StorageAnalyzer>()
      .Add<HardwareInstaller>();
}

}  // namespace Lanternfold::Hardware
