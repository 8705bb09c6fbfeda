#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/network/IHttpClient.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::Hardware {
class INetworkInfo;
}

namespace Lanternfold::Network {

enum class HttpClientManagedType : int32_t { EngynWebRequest = 0, WebRequest = 1 };

struct HttpClientInstallerSettings {
  static constexpr const char* DefaultConfig = "basegame";

  std::string Config = DefaultConfig;
  bool EnableRetry = false;
  bool ForceManaged = false;
  HttpClientManagedType ManagedType = HttpClientManagedType::EngynWebRequest;
  // For debugging: the native transport on the desktop too, to try the phones' path here.
  bool ForceNative = false;
  // Largest answer body the transport takes in; a longer one fails the request.
  int64_t MaxBodySize = static_cast<int64_t>(Engyn::WebRequest::DefaultMaxBodySize);

  template <class V>
  void Fields(V& v) {
    v("Config", Config);
    v("EnableRetry", EnableRetry);
    v("ForceManaged", ForceManaged);
    v("ManagedType", ManagedType);
    v("ForceNative", ForceNative);
    v("MaxBodySize", MaxBodySize);
  }
};

// Binds the transport twice, as the default IHttpClient (inside the offline decorator, and the
// retry decorator when enabled) and, bare, under "unsafe"; both are disposed with the container.
// Every request either sends gets its proxy from the override, then the device's network facts.
class HttpClientInstaller : public Dependency::InstallerBase<HttpClientInstallerSettings,
                                                             Dependency::InstallerCoreCategoryAttribute>,
                            public Dependency::IInitializable {
  ENGYN_TYPE(HttpClientInstaller, (InstallerBase))
 public:
  using ManagedType = HttpClientManagedType;
  static constexpr const char* UnsafeTag = "unsafe";

  // The native transport is for phones and macOS; the desktop builds here take the engine's.
  static bool IsCurlSupported();
  // Whether these settings choose the native transport on this build.
  bool UsesNative() const;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // Fills an empty Proxy from the override, then from the device's network facts.
  void OnRequestSetup(HttpRequest& request);

  const std::optional<std::string>& ProxyOverride() const { return _proxyOverride; }

 private:
  void SetupHttpClient(IHttpClient& client);

  std::optional<std::string> _proxyOverride;
  std::shared_ptr<Hardware::INetworkInfo> _networkInfo;
};

}  // namespace Lanternfold::Network
